#pragma once

// What the print command needs of the calculator window, as a seam of its own: the window
// implements it over its widgets, tests over a plain record.

#include <array>
#include <string>
#include <string_view>

#include "form/window_description.h"

namespace report {

// Desktop system colours by their index in the system colour table.
enum class SystemColour {
    TitleBarText = 9,  // the print background: white in the standard scheme
    ButtonFace = 15,   // the background the window and its controls open with
};

using form::Border;  // the description's borders

// The print command knows the window and its controls by their one identity; Form1 is the
// window itself (its client area).
using PrintControl = form::Control;

// The controls whose background follows the window's into the print appearance and back,
// always visited in this order.
inline constexpr std::array<PrintControl, 27> kRecolouredSet = {
    PrintControl::Label1,  PrintControl::Label2,  PrintControl::Label3,  PrintControl::Label4,
    PrintControl::Label5,  PrintControl::Label6,  PrintControl::Label7,  PrintControl::Label8,
    PrintControl::Label9,  PrintControl::Label10, PrintControl::Label11, PrintControl::Label12,
    PrintControl::Label13, PrintControl::Label14, PrintControl::Label15, PrintControl::Labul16,
    PrintControl::Label17, PrintControl::Label18, PrintControl::Label19, PrintControl::Label20,
    PrintControl::Label21, PrintControl::Label23, PrintControl::Label24, PrintControl::Label25,
    PrintControl::Label26, PrintControl::Option3, PrintControl::Option4};

// Each call is one step of the print command; any of them may fail by throwing.
class PrintWindow {
  public:
    virtual ~PrintWindow() = default;

    virtual void SetBackground(PrintControl c, SystemColour colour) = 0;
    virtual void SetVisible(PrintControl c, bool visible) = 0;
    virtual void SetBorder(PrintControl c, Border border) = 0;
    virtual void SetCaption(PrintControl c, std::string_view caption) = 0;
    // The text a combo box shows in its edit field, picked or typed.
    virtual std::string ShownText(PrintControl c) const = 0;
    // Prints the window's image as it now looks, one page on the default printer.
    virtual void PrintImage() = 0;
};

}  // namespace report
