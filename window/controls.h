#pragma once

#include <string>
#include <string_view>

namespace window {

// The calculator's state is its controls. Commands read and write it through this seam,
// by control name ("Text1", "Combo2", "Label22", …): the text of a text box or combo box,
// the caption of a label. The Qt window implements it; tests use a plain map.
class Controls {
  public:
    virtual ~Controls() = default;

    virtual std::string Text(std::string_view name) const = 0;
    virtual void SetText(std::string_view name, std::string_view text) = 0;
    // DensityBasis: Vacuum when Option3 is selected, Air otherwise.
    virtual bool IsVacuumSelected() const = 0;
};

}  // namespace window
