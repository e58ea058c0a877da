/*
 * Puts the window into its print appearance, prints it and restores it, each action being a step
 * of one StepRunner. A step that throws a std::exception is reported and retried or skipped there,
 * so the restoring steps still run when the page fails. The retry is shared by the whole run: if
 * hiding a button fails once, a later failure of PrintImage is skipped at once.
 */
#include "report/print_command.h"

#include "report/step_runner.h"

namespace report {
namespace {

constexpr PrintControl kButtons[] = {PrintControl::Command1, PrintControl::Command2,
                                     PrintControl::Command3};
// Nothing is saved before the change: these controls come back as FixedSingle whatever border they
// had.
constexpr PrintControl kBordered[] = {PrintControl::Label10, PrintControl::Label13,
                                      PrintControl::Label14, PrintControl::Text1};

}  // namespace

void PrintCommand(PrintWindow& w, form::MessageBox& alert) {
    // 1. a new count, and the handler armed for every step below
    StepRunner step([&alert] { alert.Show(kPrintErrorTitle, kPrintErrorPrompt); });
    constexpr SystemColour kPrint = SystemColour::TitleBarText;
    constexpr SystemColour kNormal = SystemColour::ButtonFace;

    // 2-8. the print appearance
    step([&] { w.SetBackground(PrintControl::Form1, kPrint); });
    for (PrintControl b : kButtons) step([&] { w.SetVisible(b, false); });
    for (PrintControl c : kBordered) step([&] { w.SetBorder(c, Border::None); });
    // The combo's text is copied to its label before the combo is hidden, so the page still shows
    // the choice.
    step([&] { w.SetCaption(PrintControl::Label20, w.ShownText(PrintControl::Combo2)); });
    step([&] { w.SetVisible(PrintControl::Combo2, false); });
    step([&] { w.SetCaption(PrintControl::Label21, w.ShownText(PrintControl::Combo1)); });
    step([&] { w.SetVisible(PrintControl::Combo1, false); });
    for (PrintControl c : kRecolouredSet) step([&] { w.SetBackground(c, kPrint); });
    step([&] { w.SetBorder(PrintControl::Label26, Border::None); });

    // 9. the page
    step([&] { w.PrintImage(); });

    // 10-15. back to normal
    step([&] { w.SetBackground(PrintControl::Form1, kNormal); });
    for (PrintControl b : kButtons) step([&] { w.SetVisible(b, true); });
    for (PrintControl c : kBordered) step([&] { w.SetBorder(c, Border::FixedSingle); });
    step([&] { w.SetVisible(PrintControl::Combo2, true); });
    step([&] { w.SetVisible(PrintControl::Combo1, true); });
    for (PrintControl c : kRecolouredSet) step([&] { w.SetBackground(c, kNormal); });
    step([&] { w.SetBorder(PrintControl::Label26, Border::FixedSingle); });
}

}  // namespace report
