#include "window/print/cups_paper.h"

#include <cups/cups.h>

#include <algorithm>
#include <cctype>

namespace report {
namespace {

constexpr std::string_view kBorderless = "_borderless";

std::optional<Paper> Sheet(const pwg_media_t* media) {
    if (media == nullptr || media->width <= 0 || media->length <= 0) return std::nullopt;
    Paper paper;
    paper.media = media->pwg;
    paper.width = media->width / 100.0;
    paper.length = media->length / 100.0;
    return paper;
}

// The first word of /etc/papersize, ignoring comment lines.
std::string PaperName(std::string_view text) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string_view::npos || line[start] == '#') continue;
        line.remove_prefix(start);
        return std::string(line.substr(0, line.find_first_of(" \t\r")));
    }
    return "";
}

// /etc/papersize names a sheet in lower case ("a4", "letter"); libcups knows those names
// in the case PPDs use ("A4", "Letter").
std::optional<Paper> MachineSheet(std::string name) {
    if (auto paper = Sheet(pwgMediaForLegacy(name.c_str()))) return paper;
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (auto paper = Sheet(pwgMediaForPPD(name.c_str()))) return paper;
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return Sheet(pwgMediaForPPD(name.c_str()));
}

double Margin(int hundredths) { return std::max(kMinimumMarginMm, hundredths / 100.0); }

}  // namespace

Paper ChoosePaper(const std::optional<QueueMedia>& queue, std::string_view papersize,
                  bool usLocale) {
    std::optional<Paper> paper;
    if (queue) {
        std::string name = queue->name;
        if (name.size() > kBorderless.size() && name.ends_with(kBorderless)) {
            name.erase(name.size() - kBorderless.size());
        }
        paper = Sheet(pwgMediaForPWG(name.c_str()));
        if (paper) {
            paper->left = Margin(queue->left);
            paper->top = Margin(queue->top);
            paper->right = Margin(queue->right);
            paper->bottom = Margin(queue->bottom);
            return *paper;
        }
    }
    const std::string machine = PaperName(papersize);
    if (!machine.empty()) paper = MachineSheet(machine);
    if (!paper) paper = Sheet(pwgMediaForPWG(usLocale ? "na_letter_8.5x11in" : "iso_a4_210x297mm"));
    paper->left = paper->top = paper->right = paper->bottom = kMinimumMarginMm;
    return *paper;
}

}  // namespace report
