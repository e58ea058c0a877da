#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace report {

// A sheet and the margins the page keeps on it, in millimetres; media is its PWG name, as a
// print job's "media" option names it.
struct Paper {
    std::string media;
    double width = 0, length = 0;
    double left = 0, top = 0, right = 0, bottom = 0;
};

// What a queue reports as its default paper: its PWG name (possibly a borderless variant)
// and the printable area's margins in hundredths of a millimetre.
struct QueueMedia {
    std::string name;
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The narrowest margin the page keeps, whatever the printer could print.
inline constexpr double kMinimumMarginMm = 10.0;

// The paper for the page: the queue's default paper, never its borderless variant; else the
// machine's paper (the text of /etc/papersize, e.g. "a4"); else the locale's (Letter where
// it measures in US units); else A4. Margins: the queue's printable area, and never less
// than kMinimumMarginMm on any side.
Paper ChoosePaper(const std::optional<QueueMedia>& queue, std::string_view papersize,
                  bool usLocale);

}  // namespace report
