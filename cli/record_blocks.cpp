#include "cli/record_blocks.h"

#include <algorithm>
#include <optional>

namespace cli {

namespace {

// The common file: no quote and no CR before a line end at or past `least`, found with the
// library's fast searches; nothing where the byte by byte walk is needed.
std::optional<BlockCut> PlainCut(std::string_view text, std::size_t least, std::size_t longest) {
    if (least == 0 || least > text.size()) return std::nullopt;
    const std::size_t lf = text.find('\n', least - 1);
    if (lf == std::string_view::npos) return std::nullopt;
    const std::string_view block = text.substr(0, lf + 1);
    // Two searches of one byte each: each a memchr, where a search for either is a loop.
    if (block.find('"') != std::string_view::npos || block.find('\r') != std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t before = block.rfind('\n', lf == 0 ? 0 : lf - 1);
    const std::size_t lastEnd = before == std::string_view::npos ? 0 : before + 1;
    if (lf - lastEnd > longest) return std::nullopt;  // the walk finds where to cut it
    return BlockCut{lf + 1};
}

}  // namespace

BlockCut CutBlock(std::string_view text, std::size_t least, std::size_t longest, bool whole,
                  bool upToLast) {
    if (const std::optional<BlockCut> plain = PlainCut(text, least, longest)) return *plain;
    BlockCut last;  // the last record end seen
    bool quoted = false;
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size; ++i) {
        const char c = text[i];
        if (c == '"') {
            quoted = !quoted;  // a doubled quote turns it twice
            continue;
        }
        if (c != '\n' && c != '\r') {
            if (i - last.end > longest) return {i, true};  // the reader stops within it
            continue;
        }
        std::size_t after = i + 1;
        if (c == '\r') {
            if (after == size && !whole) break;  // an LF may follow: not yet a line end
            if (after < size && text[after] == '\n') ++after;
        }
        i = after - 1;
        if (quoted) continue;
        last = {after};
        if (after >= least) return last;
    }
    if (whole) return {size};
    return upToLast ? last : BlockCut{};
}

}  // namespace cli
