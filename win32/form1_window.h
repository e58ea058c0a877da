#pragma once

// The calculator window on the Win32 API, made by walking the window's description. Its
// controls are the calculator's whole state; each click runs one shared command on them.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/numeric_text.h"
#include "form/message_box.h"
#include "form/platform.h"
#include "form/window_description.h"
#include "report/print_window.h"
#include "win32/about_window.h"
#include "win32/form1_layout.h"
#include "win32/gdi_printer.h"
#include "win32/list_field.h"
#include "win32/print_look.h"
#include "win32/result_field.h"
#include "win32/screen_reader.h"
#include "win32/tooltips.h"
#include "win32/win.h"
#include "win32/win32_controls.h"

namespace win32 {

class Form1Window : public PrintLookWindow {
  public:
    // Leave a service empty to get the real one.
    struct Services {
        std::shared_ptr<form::MessageBox> messages = nullptr;
        std::shared_ptr<const form::LocaleSource> locale = nullptr;
        std::shared_ptr<PagePrinter> printer = nullptr;
    };

    // Makes and shows the window; throws std::runtime_error when Windows refuses.
    Form1Window(HINSTANCE instance, Services services, int show);
    ~Form1Window();
    Form1Window(const Form1Window&) = delete;
    Form1Window& operator=(const Form1Window&) = delete;

    HWND Handle() const override { return hwnd_; }
    // True when the message was one of this window's (or its About box's) keyboard moves.
    bool Navigate(MSG& msg);
    // False once the program is to end.
    bool Running() const { return running_; }

    // For the print appearance.
    HWND Child(std::string_view name) const override;  // a control of the window's by its name
    using PrintLookWindow::Child;                      // and by its identity
    void SetBackground(HWND control, std::optional<COLORREF> colour) override;
    std::optional<COLORREF> FormBackground() const override { return formBackground_; }
    void SetFormBackground(std::optional<COLORREF> colour) override;
    int Dpi() const override { return layout_->Dpi(); }
    // The quantity and the results as the page shows them, until BackFromThePage: each from
    // its start, drawn smaller until it fits whole down to the legible size; one still wider
    // is drawn empty, for the page to set it in lines.
    void ReadyForThePage() override;
    void BackFromThePage() override;
    std::vector<FieldInLines> FieldsInLines() const override { return inLines_; }
    // What the control's tooltip says now.
    std::wstring TipOf(HWND control) {
        MakeTips();
        return tips_.Of(control);
    }

  private:
    // The window's smallest frame: its controls all in its client area.
    POINT SmallestFrame() const;
    void RunTheRuleTheWidth(int clientWidth);
    // The list a message's target belongs to (its combo box, the box's edit field or its
    // drop-down), or null.
    HWND ListOf(HWND target) const;
    // True when the target belongs to a list of the window that is open.
    bool InAnOpenList(HWND target) const;
    // Keeps the control with the focus, to give it back when the window is active again.
    void RememberFocus();
    bool GiveFocusBack();
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp);
    LRESULT Handle(UINT message, WPARAM wp, LPARAM lp);
    void Build();
    HWND AddControl(const form::ControlRow& row, int id);
    void Written(form::Control c, HWND control);  // after a command wrote its text
    void FitResult(HWND field);
    void SetTip(const form::ControlRow& row);
    void MakeTips();  // at the mouse's first visit: the tooltips cost the start-up nothing
    const form::ControlRow& RowOf(HWND control) const;
    std::string TextOf(std::string_view name) const;
    void Layout();  // every control, at a new DPI
    void DpiChanged(int dpi, const RECT& suggested);
    void Command(int id, int code);
    void Exit();

    HINSTANCE instance_;
    Services services_;
    calc::NumberFormat format_;
    HWND hwnd_ = nullptr;
    std::unique_ptr<Form1Layout> layout_;  // at the window's DPI
    std::map<HWND, bool> cut_;             // a result wider than its field even at the legible size
    Tooltips tips_;
    bool tipsMade_ = false;
    struct AsOnScreen {
        HWND field;
        HFONT font;
        std::wstring text;  // empty: the page showed it as it is
        DWORD selection;
    };
    std::vector<AsOnScreen> onScreen_;  // what ReadyForThePage changed
    std::vector<FieldInLines> inLines_;
    class Said : public SpokenTexts {
      public:
        explicit Said(Form1Window& w) : w_(w) {}
        std::wstring Name(HWND control) const override;
        std::optional<std::wstring> Value(HWND control) const override;
        std::wstring Description(HWND control) const override;

      private:
        Form1Window& w_;
    } said_{*this};
    std::unique_ptr<Win32Controls> controls_;
    std::unique_ptr<report::PrintWindow> printable_;
    AboutWindow about_;
    class Host;
    std::unique_ptr<Host> host_;
    bool running_ = true;
    HWND lastFocus_ = nullptr;    // the control that had the focus when the window went inactive
    bool altOpenedList_ = false;  // Alt+Down or Alt+Up went to a list; Alt is still down
    TypedTextKeeper typedText_;
    std::map<HWND, COLORREF> backgrounds_;
    std::map<HWND, std::vector<std::wstring>> longestEntries_;  // each list's, by length
    std::map<COLORREF, HBRUSH> brushes_;
    std::optional<COLORREF> formBackground_;
    HBRUSH Brush(COLORREF colour);
};

}  // namespace win32
