#include "cli/record_blocks.h"

namespace cli {

BlockCut CutBlock(std::string_view text, std::size_t least, std::size_t longest, bool whole,
                  bool upToLast) {
    BlockCut last;  // the last record end seen
    long lines = 0;
    bool quoted = false;
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size; ++i) {
        const char c = text[i];
        if (c == '"') {
            quoted = !quoted;  // a doubled quote turns it twice
            continue;
        }
        if (c != '\n' && c != '\r') {
            if (i - last.end > longest) return {i, lines};  // the reader stops within it
            continue;
        }
        std::size_t after = i + 1;
        if (c == '\r') {
            if (after == size && !whole) break;  // an LF may follow: not yet a line end
            if (after < size && text[after] == '\n') ++after;
        }
        ++lines;
        i = after - 1;
        if (quoted) continue;
        last = {after, lines};
        if (after >= least) return last;
    }
    if (whole) return {size, lines};
    return upToLast ? last : BlockCut{};
}

}  // namespace cli
