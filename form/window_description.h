#pragma once

// The calculator's two windows as data: one row per control, in the order the controls are
// made (later rows are drawn above earlier ones), and the menus. Every front end builds its
// windows by walking these tables; the command-line program and the tests take the opening
// texts from them.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calc/numeric_text.h"
#include "form/command.h"
#include "form/controls.h"
#include "form/value_lists.h"

namespace form {

enum class Kind {
    ShadowLine,     // the dark half of an etched rule
    HighlightLine,  // its light half
    Label,
    TextBox,
    ComboBox,  // editable, with a fixed list of values
    CommandButton,
    OptionButton,
    PictureBox,  // the About box's icon, sunken
};

enum class Border { None, FixedSingle };

enum class Font {
    Dialog,      // the window's font
    DegreeMark,  // small, so that a raised "o" reads as a degree mark
};

enum class Align { Left, Center };

// What a control of the About box does beyond its row: the texts its Load step fills, the
// buttons' work.
enum class AboutRole { None, Title, Version, Close, SystemInfo };

// The fixed list a combo box offers (value_lists.h).
enum class ListOf { Nothing, Temperatures, Densities, Corrections };

struct Twips {
    int left, top, width, height;
};

// The smallest text a window draws a result in: 4.5 points, a font of 6 px at 96 dpi, so that
// it grows with the screen's scale and is the same size on paper. A result still wider than
// its field is shown from its start, and whole in its tooltip and to a screen reader.
inline constexpr int kLegibleTenthsOfAPoint = 45;

// Twips as device-independent pixels: 15 twips a pixel at 96 dpi, rounded to nearest.
// Each front end scales those to its screen.
constexpr int Px(int twips) { return (twips + 7) / 15; }

struct ControlRow {
    std::string_view name;
    std::optional<Control> id =
        std::nullopt;  // a control of Form1: the identity the program knows it by
    Kind kind;
    std::string_view text;  // caption, or opening text (numbers with a point)
    Twips place;
    int tabIndex = -1;  // place in the tab order; -1: no tab stop of its own
    bool visible = true;
    Border border = Border::None;
    bool sizesItself = false;  // a label that takes the size of its caption
    Font font = Font::Dialog;
    std::string_view accessibleName = {};  // said by a screen reader; empty: the caption
    std::string_view captionFor = {};      // the input this caption names
    std::string_view tip = {};             // what the field holds, its unit and range, as a tooltip
    ListOf list = ListOf::Nothing;
    bool selected = false;   // the option selected as the window opens
    bool isDefault = false;  // the button Enter presses
    Align align = Align::Left;
    bool blackText = false;                         // drawn in black whatever the theme
    bool wraps = false;                             // a caption broken over its lines
    std::optional<Command> command = std::nullopt;  // run by a click; an option's: when selected
    AboutRole role = AboutRole::None;
};

struct WindowRow {
    std::string_view name;
    std::string_view caption;
    Twips place;  // the client area, on the screen
};

struct MenuItemRow {
    std::string_view name;
    std::string_view caption;
    Command command;
};

struct MenuRow {
    std::string_view name;
    std::string_view caption;
    std::span<const MenuItemRow> items;
};

extern const WindowRow kForm1Window;
extern const std::span<const ControlRow> kForm1Controls;
extern const std::span<const MenuRow> kForm1Menus;

extern const WindowRow kAboutWindow;
extern const std::span<const ControlRow> kAboutControls;

// Form1's degree marks: a small raised "o" and a "C" after the caption they complete. A
// front end moves both right where its font makes the caption wider than drawn.
struct DegreeMarkRow {
    std::string_view o, c, caption;
};
extern const std::span<const DegreeMarkRow> kForm1DegreeMarks;

// The labels that carry a list's text on the page, each under its list: seen (and in the
// accessibility tree) only while the list is hidden for the print look.
struct PrintLabelRow {
    Control list, label;
};
inline constexpr std::array<PrintLabelRow, 2> kPrintLabels = {
    {{Control::Combo2, Control::Label20}, {Control::Combo1, Control::Label21}}};

// The row of a control by its name; nullptr when the window has none.
const ControlRow* FindRow(std::span<const ControlRow> rows, std::string_view name);
// A control of Form1's row (not Form1's own: it has none), and the name of either.
const ControlRow& RowOf(Control c);
std::string_view NameOf(Control c);
// The About box's control of that role.
const ControlRow& AboutRowOf(AboutRole role);

// The text a control holds as its window opens, numbers written with the locale's decimal
// separator.
std::string OpeningText(const ControlRow& row, const calc::NumberFormat& format);
std::string OpeningText(Control c, const calc::NumberFormat& format);  // of Form1

// The list a combo box's row names.
StepList StepListOf(ListOf list);

}  // namespace form
