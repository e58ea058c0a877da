#pragma once

// Where CSV text may be cut into blocks that a reader takes alone: only where a record ends
// outside quotes (a quoted field may hold line ends, delimiters and doubled quotes), so that
// each block starts a record. A block's lines are counted by the reader that takes it.

#include <cstddef>
#include <string_view>

namespace cli {

struct BlockCut {
    std::size_t end = 0;    // bytes of the block; 0: no cut in the text yet
    bool overlong = false;  // cut inside a run longer than `longest`: the reader stops in it
};

// The first cut at or past `least` bytes of `text`, which starts a record. Where the text
// ends before one: with `whole` (nothing follows the text) the whole text; with `upToLast`
// the last record end in it (0 if none); else none. A run of more than `longest` bytes with
// no record end is cut where it passes that: the reader stops at a record that long anyway.
// A CR at the text's very end is no record end unless the text is whole: an LF may follow.
BlockCut CutBlock(std::string_view text, std::size_t least, std::size_t longest, bool whole,
                  bool upToLast = false);

}  // namespace cli
