#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace form {

// The calculator window and each of its controls, by their names in the window: the one
// identity every front end, the commands and the print look know a control by. The window's
// description (form/window_description.h) gives each its row and its name.
enum class Control {
    // The controls whose texts the commands read and write.
    Text1,
    Combo1,
    Combo2,
    Combo3,
    Label1,
    Label6,
    Label7,
    Label10,
    Label12,
    Label13,
    Label14,
    Label20,
    Label21,
    Label22,
    Label26,
    // The window itself (its client area), and the controls only the print look and the front
    // ends touch.
    Form1,
    Command1,
    Command2,
    Command3,
    Option3,
    Option4,
    Label2,
    Label3,
    Label4,
    Label5,
    Label8,
    Label9,
    Label11,
    Label15,
    Labul16,
    Label17,
    Label18,
    Label19,
    Label23,
    Label24,
    Label25,
    Label27,
    Line1_0,
    Line1_1,
};
inline constexpr std::size_t kControlCount = static_cast<std::size_t>(Control::Line1_1) + 1;
// The controls with texts the commands read and write: those before Form1.
inline constexpr std::size_t kTextControlCount = static_cast<std::size_t>(Control::Form1);

// The density basis the option group selects: the density in vacuum (Option3) or in air
// (Option4), less the correction.
enum class DensityBasis { Vacuum, Air };

// The calculator's state is its controls. Commands read and write it through this seam:
// the text of a text box or combo box, the caption of a label (of the controls before Form1). The
// Qt window implements it; tests use a plain table.
class Controls {
  public:
    virtual ~Controls() = default;

    virtual std::string Text(Control c) const = 0;
    virtual void SetText(Control c, std::string_view text) = 0;
    // Vacuum when Option3 is selected, Air otherwise.
    virtual DensityBasis Basis() const = 0;
};

}  // namespace form
