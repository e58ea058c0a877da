#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace form {

// The controls whose texts the commands read and write, by their names in the window.
enum class Control {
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
};
inline constexpr std::size_t kControlCount = static_cast<std::size_t>(Control::Label26) + 1;

constexpr std::string_view NameOf(Control c) {
    constexpr std::array<std::string_view, kControlCount> names = {
        "Text1",   "Combo1",  "Combo2",  "Combo3",  "Label1",  "Label6",  "Label7", "Label10",
        "Label12", "Label13", "Label14", "Label20", "Label21", "Label22", "Label26"};
    return names[static_cast<std::size_t>(c)];
}

// The density basis the option group selects: the density in vacuum (Option3) or in air
// (Option4), less the correction.
enum class DensityBasis { Vacuum, Air };

// The calculator's state is its controls. Commands read and write it through this seam:
// the text of a text box or combo box, the caption of a label. The Qt window implements
// it; tests use a plain table.
class Controls {
  public:
    virtual ~Controls() = default;

    virtual std::string Text(Control c) const = 0;
    virtual void SetText(Control c, std::string_view text) = 0;
    // Vacuum when Option3 is selected, Air otherwise.
    virtual DensityBasis Basis() const = 0;
};

}  // namespace form
