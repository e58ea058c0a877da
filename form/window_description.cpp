#include "form/window_description.h"

#include <array>
#include <stdexcept>

#include "form/limits.h"

namespace form {
namespace {

using enum Kind;

constexpr auto kDensityTip =
    calc::Joined({"Density (vac.) at 15 \u00B0C, kg/l, from ", kDensityRangeText.view()});

// clang-format off
constexpr std::array kForm1Rows = {
    ControlRow{.name = "Line1_1", .id = Control::Line1_1, .kind = ShadowLine, .text = "", .place = {0, 0, 5310, 15}},
    ControlRow{.name = "Line1_0", .id = Control::Line1_0, .kind = HighlightLine, .text = "", .place = {0, 15, 5295, 15}},
    // Hidden and print-only labels first: every combo box is drawn above them.
    ControlRow{.name = "Label22", .id = Control::Label22, .kind = Label, .text = "", .place = {960, 2160, 45, 195}, .visible = false},
    ControlRow{.name = "Label20", .id = Control::Label20, .kind = Label, .text = "Label20", .place = {2160, 720, 855, 255}},
    ControlRow{.name = "Label21", .id = Control::Label21, .kind = Label, .text = "Label21", .place = {2160, 1200, 975, 255}},
    // Captions and units.
    ControlRow{.name = "Label1", .id = Control::Label1, .kind = Label, .text = "Volume at observed temp.", .place = {120, 240, 1845, 195}, .sizesItself = true, .captionFor = "Text1"},
    ControlRow{.name = "Label7", .id = Control::Label7, .kind = Label, .text = "m3", .place = {3240, 240, 210, 195}, .sizesItself = true},
    ControlRow{.name = "Label2", .id = Control::Label2, .kind = Label, .text = "Temperature", .place = {120, 720, 900, 195}, .sizesItself = true, .captionFor = "Combo2"},
    ControlRow{.name = "Label3", .id = Control::Label3, .kind = Label, .text = "Density (vac.) at 15", .place = {120, 1200, 1380, 195}, .sizesItself = true, .captionFor = "Combo1"},
    ControlRow{.name = "Label9", .id = Control::Label9, .kind = Label, .text = "kg/lit", .place = {3240, 1200, 360, 195}, .sizesItself = true},
    ControlRow{.name = "Label23", .id = Control::Label23, .kind = Label, .text = "Density (air)  at  15", .place = {120, 1800, 1320, 195}, .sizesItself = true},
    ControlRow{.name = "Label4", .id = Control::Label4, .kind = Label, .text = "V.C.F.", .place = {120, 2280, 435, 195}, .sizesItself = true},
    ControlRow{.name = "Label27", .id = Control::Label27, .kind = Label, .text = "Coeff. of expantion", .place = {3840, 2160, 1335, 195}, .sizesItself = true, .captionFor = "Combo3"},
    ControlRow{.name = "Label5", .id = Control::Label5, .kind = Label, .text = "Volume at 15", .place = {120, 2760, 930, 195}, .sizesItself = true},
    ControlRow{.name = "Label11", .id = Control::Label11, .kind = Label, .text = "m3", .place = {3240, 2640, 210, 195}, .sizesItself = true},
    ControlRow{.name = "Label6", .id = Control::Label6, .kind = Label, .text = "Tonnes ", .place = {120, 3240, 585, 195}, .sizesItself = true},
    ControlRow{.name = "Label12", .id = Control::Label12, .kind = Label, .text = "mt", .place = {3240, 3120, 165, 195}, .sizesItself = true},
    // The degree marks: a small raised "o" and a "C".
    ControlRow{.name = "Label15", .id = Control::Label15, .kind = Label, .text = "o", .place = {1560, 1080, 75, 150}, .sizesItself = true, .font = Font::DegreeMark},
    ControlRow{.name = "Labul16", .id = Control::Labul16, .kind = Label, .text = "C", .place = {1680, 1200, 105, 195}, .sizesItself = true},
    ControlRow{.name = "Label8", .id = Control::Label8, .kind = Label, .text = "o", .place = {3240, 720, 75, 150}, .sizesItself = true, .font = Font::DegreeMark},
    ControlRow{.name = "Label17", .id = Control::Label17, .kind = Label, .text = "C", .place = {3360, 840, 105, 195}, .sizesItself = true},
    ControlRow{.name = "Label19", .id = Control::Label19, .kind = Label, .text = "o", .place = {1080, 2640, 75, 150}, .sizesItself = true, .font = Font::DegreeMark},
    ControlRow{.name = "Label18", .id = Control::Label18, .kind = Label, .text = "C", .place = {1200, 2760, 105, 195}, .sizesItself = true},
    ControlRow{.name = "Label25", .id = Control::Label25, .kind = Label, .text = "o", .place = {1560, 1680, 75, 150}, .sizesItself = true, .font = Font::DegreeMark},
    ControlRow{.name = "Label24", .id = Control::Label24, .kind = Label, .text = "C", .place = {1680, 1800, 105, 195}, .sizesItself = true},
    // Results: bordered, fixed size, empty.
    ControlRow{.name = "Label26", .id = Control::Label26, .kind = Label, .text = "", .place = {2160, 1680, 975, 375}, .border = Border::FixedSingle, .accessibleName = "Density (air) at 15 \u00B0C", .tip = "Density (air) at 15 \u00B0C, kg/l"},
    ControlRow{.name = "Label10", .id = Control::Label10, .kind = Label, .text = "", .place = {2160, 2160, 975, 375}, .border = Border::FixedSingle, .accessibleName = "V.C.F.", .tip = "V.C.F., the volume correction factor to 15 \u00B0C"},
    ControlRow{.name = "Label13", .id = Control::Label13, .kind = Label, .text = "", .place = {2160, 2640, 975, 375}, .border = Border::FixedSingle, .accessibleName = "Volume at 15 \u00B0C", .tip = "Volume at 15 \u00B0C, m3"},
    ControlRow{.name = "Label14", .id = Control::Label14, .kind = Label, .text = "", .place = {2160, 3120, 975, 375}, .border = Border::FixedSingle},
    // Inputs and commands.
    ControlRow{.name = "Command1", .id = Control::Command1, .kind = CommandButton, .text = "mt to m3", .place = {4080, 240, 1095, 375}, .tabIndex = 0, .command = Command::SwitchToMass},
    ControlRow{.name = "Text1", .id = Control::Text1, .kind = TextBox, .text = "", .place = {2160, 240, 975, 375}, .tabIndex = 1, .border = Border::FixedSingle},
    ControlRow{.name = "Combo2", .id = Control::Combo2, .kind = ComboBox, .text = "", .place = {2160, 720, 975, 315}, .tabIndex = 2, .accessibleName = "Temperature", .tip = "Temperature, \u00B0C, from -18 to 95", .list = ListOf::Temperatures},
    ControlRow{.name = "Combo1", .id = Control::Combo1, .kind = ComboBox, .text = "", .place = {2160, 1200, 975, 315}, .tabIndex = 3, .accessibleName = "Density (vac.) at 15 \u00B0C", .tip = kDensityTip.view(), .list = ListOf::Densities},
    ControlRow{.name = "Command3", .id = Control::Command3, .kind = CommandButton, .text = "CALCULATE", .place = {4080, 3120, 1095, 375}, .tabIndex = 4, .command = Command::Calculate},
    ControlRow{.name = "Command2", .id = Control::Command2, .kind = CommandButton, .text = "m3 to mt", .place = {4080, 720, 1095, 375}, .tabIndex = 5, .command = Command::SwitchToVolume},
    ControlRow{.name = "Option3", .id = Control::Option3, .kind = OptionButton, .text = "Vacuum", .place = {4080, 1320, 1095, 255}, .tabIndex = 6, .selected = true, .command = Command::SelectVacuum},
    ControlRow{.name = "Option4", .id = Control::Option4, .kind = OptionButton, .text = "Air", .place = {4080, 1680, 1095, 255}, .tabIndex = 7, .command = Command::SelectAir},
    ControlRow{.name = "Combo3", .id = Control::Combo3, .kind = ComboBox, .text = kOpeningCorrection, .place = {4080, 2400, 975, 315}, .tabIndex = 8, .accessibleName = "Coeff. of expantion", .tip = "Coeff. of expantion, kg/l, taken from the density for the Air basis", .list = ListOf::Corrections},
};

constexpr WindowRow kForm1WindowRow{"Form1", "TABLE 54B   Generalized Products", {4950, 3765, 5400, 3705}};

constexpr std::size_t IndexOf(Control c) { return static_cast<std::size_t>(c); }

// Where each control's row stands; Form1, the window, has none.
constexpr std::size_t kNoRow = kForm1Rows.size();
constexpr std::array<std::size_t, kControlCount> kRowAt = [] {
    std::array<std::size_t, kControlCount> at{};
    at.fill(kNoRow);
    for (std::size_t i = 0; i < kForm1Rows.size(); ++i) at[IndexOf(*kForm1Rows[i].id)] = i;
    return at;
}();
static_assert([] {
    for (std::size_t c = 0; c < kControlCount; ++c) {
        if ((kRowAt[c] == kNoRow) != (c == IndexOf(Control::Form1))) return false;
    }
    return true;
}(), "every control of Form1 has one row, the window none");

constexpr std::array kDegreeMarks = {
    DegreeMarkRow{"Label15", "Labul16", "Label3"},
    DegreeMarkRow{"Label19", "Label18", "Label5"},
    DegreeMarkRow{"Label25", "Label24", "Label23"},
};

constexpr std::array kFileItems = {
    MenuItemRow{"mnuCalculateItem", "Calculate", Command::CalculateFromMenu},
    MenuItemRow{"mnuPintItem", "Print", Command::Print},
    MenuItemRow{"mnuClearItem", "Clear", Command::Clear},
    MenuItemRow{"mnuExitItem", "Exit", Command::Exit},
};
constexpr std::array kConvertItems = {
    MenuItemRow{"frmMttocmItem", "metric tonns to cubic meters", Command::SwitchToMass},
    MenuItemRow{"frmCmtomtItem", "cubic meters to metric tonnes", Command::SwitchToVolume},
};
constexpr std::array kHelpItems = {
    MenuItemRow{"frmAboutItem", "About", Command::ShowAbout},
};
constexpr std::array kMenus = {
    MenuRow{"frmFile", "File", kFileItems},
    MenuRow{"frmConvert", "Convert", kConvertItems},
    MenuRow{"frmHelp", "Help", kHelpItems},
};

constexpr std::array kAboutRows = {
    ControlRow{.name = "Label3", .kind = Label, .text = "Author", .place = {120, 360, 1215, 255}, .align = Align::Center},
    ControlRow{.name = "picIcon", .kind = PictureBox, .text = "", .place = {120, 600, 0, 0}, .tabIndex = 1, .accessibleName = "TABLE 54B icon"},
    ControlRow{.name = "lblTitle", .kind = Label, .text = "", .place = {2835, 480, 855, 195}, .sizesItself = true, .align = Align::Center, .blackText = true, .role = AboutRole::Title},
    ControlRow{.name = "lblVersion", .kind = Label, .text = "", .place = {2880, 840, 540, 195}, .sizesItself = true, .role = AboutRole::Version},
    ControlRow{.name = "lblDescription", .kind = Label, .text = "All calculations in program based on Table 54B-", .place = {1410, 1320, 3885, 330}, .align = Align::Center, .blackText = true},
    ControlRow{.name = "Label2", .kind = Label, .text = "GENERALIZED PRODUCTS CORRECTION OF VOLUME TO 15 C AGAINST DENSITY AT 15 C.", .place = {1320, 1680, 4095, 495}, .align = Align::Center, .wraps = true},
    ControlRow{.name = "Line1_1", .kind = ShadowLine, .text = "", .place = {120, 2565, 5160, 15}},
    ControlRow{.name = "Line1_0", .kind = HighlightLine, .text = "", .place = {120, 2580, 5160, 30}},
    ControlRow{.name = "cmdOK", .kind = CommandButton, .text = "OK", .place = {3960, 2760, 1260, 345}, .tabIndex = 0, .accessibleName = "OK", .isDefault = true, .role = AboutRole::Close},
    ControlRow{.name = "lblDisclaimer", .kind = Label, .text = "Contact point is:", .place = {1545, 3000, 1140, 195}, .sizesItself = true, .align = Align::Center, .blackText = true},
    ControlRow{.name = "Label1", .kind = Label, .text = "E-mail: table54b@example.org", .place = {1320, 3240, 1665, 195}, .sizesItself = true, .align = Align::Center},
    ControlRow{.name = "cmdSysInfo", .kind = CommandButton, .text = "&System Info...", .place = {3960, 3240, 1245, 345}, .tabIndex = 2, .accessibleName = "System Info...", .role = AboutRole::SystemInfo},
    ControlRow{.name = "Label4", .kind = Label, .text = "Copyright (C) 2026 The TABLE 54B authors. MIT licence.", .place = {120, 3720, 4095, 195}, .sizesItself = true, .align = Align::Center},
};
// clang-format on

}  // namespace

const WindowRow kForm1Window = kForm1WindowRow;
const std::span<const ControlRow> kForm1Controls = kForm1Rows;
const std::span<const MenuRow> kForm1Menus = kMenus;
const std::span<const DegreeMarkRow> kForm1DegreeMarks = kDegreeMarks;

StepList StepListOf(ListOf list) {
    switch (list) {
        case ListOf::Temperatures:
            return kTemperatureList;
        case ListOf::Densities:
            return kDensityList;
        case ListOf::Corrections:
            return kCorrectionList;
        case ListOf::Nothing:
            break;
    }
    return {0, 0, 0};
}

const WindowRow kAboutWindow{"frmAbout", "About TABLE 54B", {4920, 3465, 5445, 4035}};
const std::span<const ControlRow> kAboutControls = kAboutRows;

const ControlRow& RowOf(Control c) {
    const std::size_t at = kRowAt[IndexOf(c)];
    if (at == kNoRow) throw std::logic_error("Form1 is the window, not a control");
    return kForm1Rows[at];
}

std::string_view NameOf(Control c) {
    return c == Control::Form1 ? kForm1WindowRow.name : kForm1Rows[kRowAt[IndexOf(c)]].name;
}

const ControlRow& AboutRowOf(AboutRole role) {
    for (const ControlRow& row : kAboutRows) {
        if (row.role == role) return row;
    }
    throw std::logic_error("the About box has no control of that role");
}

const ControlRow* FindRow(std::span<const ControlRow> rows, std::string_view name) {
    for (const ControlRow& row : rows) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

std::string OpeningText(Control c, const calc::NumberFormat& format) {
    return c == Control::Form1 ? std::string() : OpeningText(RowOf(c), format);
}

std::string OpeningText(const ControlRow& row, const calc::NumberFormat& format) {
    std::string text(row.text);
    if (row.kind == Kind::ComboBox) {
        const std::string_view separator = calc::DecimalSeparatorOf(format);
        if (const std::size_t point = text.find('.'); point != std::string::npos) {
            text.replace(point, 1, separator);
        }
    }
    return text;
}

}  // namespace form
