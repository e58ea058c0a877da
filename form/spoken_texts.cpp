#include "form/spoken_texts.h"

namespace form {
namespace {

std::string Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kBlanks);
    return std::string(text.substr(first, last - first + 1));
}

const CaptionedField* CaptionOf(std::string_view field) {
    for (const CaptionedField& f : kCaptionedFields) {
        if (NameOf(f.field) == field) return &f;
    }
    return nullptr;
}

}  // namespace

const CaptionedField* CaptionedBy(Control caption) {
    for (const CaptionedField& f : kCaptionedFields) {
        if (f.caption == caption || f.unit == caption) return &f;
    }
    return nullptr;
}

std::string SpokenName(std::span<const ControlRow> rows, const ControlRow& row,
                       const TextOf& textOf) {
    if (!row.accessibleName.empty()) return std::string(row.accessibleName);
    if (const CaptionedField* f = CaptionOf(row.name)) return Trimmed(textOf(NameOf(f->caption)));
    for (const ControlRow& caption : rows) {
        if (caption.captionFor == row.name) return Trimmed(textOf(caption.name));
    }
    std::string said;
    for (const char c : row.text) {
        if (c != '&') said += c;
    }
    return said;
}

std::string TipText(const ControlRow& row, const TextOf& textOf) {
    if (!row.tip.empty()) return std::string(row.tip);
    if (const CaptionedField* f = CaptionOf(row.name)) {
        return Trimmed(textOf(NameOf(f->caption))) + ", " + Trimmed(textOf(NameOf(f->unit)));
    }
    return {};
}

}  // namespace form
