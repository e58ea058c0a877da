#pragma once

#include <QFont>
#include <QPalette>
#include <QPointer>
#include <array>
#include <memory>
#include <vector>

#include "report/print_window.h"
#include "window/print/window_printer.h"

class QWidget;

namespace window {

// The print command's seam over the calculator window's widgets. Form1 is the client area:
// the page shows it without the menu bar, which is left alone.
//
// System colours on Qt: 15 (button face) is the look each control opens with, its own or
// inherited palette and fill as they were, so going back restores exactly that; 9
// (title-bar text) is the platform palette's HighlightedText, the light text of a
// highlighted title bar (white in the standard scheme), set on both the Window and the
// Button role and filled in, since option buttons fill from Button and labels from Window.
class PrintableWindow : public report::PrintWindow {
  public:
    // Finds each control among client's children by name; a missing one is a fault of the
    // window's construction (std::logic_error). The controls the command leaves alone
    // (Combo3, Label27) keep their normal look when the window's background changes.
    PrintableWindow(QWidget& client, std::shared_ptr<report::WindowPrinter> printer);

    void SetBackground(report::PrintControl c, report::SystemColour colour) override;
    void SetVisible(report::PrintControl c, bool visible) override;
    void SetBorder(report::PrintControl c, report::Border border) override;
    void SetCaption(report::PrintControl c, std::string_view caption) override;
    std::string ShownText(report::PrintControl c) const override;
    void PrintImage() override;

  private:
    // The palettes while the window's image is taken: dark ink on the print background,
    // for the window and for each control with a palette of its own; under a style sheet,
    // a sheet of black on white.
    class InkOnPaper {
      public:
        explicit InkOnPaper(QWidget& client);
        ~InkOnPaper();
        InkOnPaper(const InkOnPaper&) = delete;
        InkOnPaper& operator=(const InkOnPaper&) = delete;

      private:
        struct Saved {
            QPointer<QWidget> widget;
            QPalette palette;
            bool own;
        };
        void Ink(QWidget& w);
        void RestoreFonts();
        std::vector<Saved> saved_;
        QPointer<QWidget> sheeted_;  // the client, under the application's style sheet
        QString sheet_;              // the client's own sheet before
        struct SavedFont {
            QPointer<QWidget> widget;
            QFont font;
        };
        std::vector<SavedFont> fonts_;
    };

    struct Normal {
        QPointer<QWidget> widget;
        QPalette palette;
        bool ownPalette = false;
        bool autoFill = false;
    };
    QWidget& At(report::PrintControl c) const;

    QWidget& client_;
    std::shared_ptr<report::WindowPrinter> printer_;
    std::array<Normal, form::kControlCount> normal_{};
};

}  // namespace window
