#include "win32/form1_window.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "form/command_table.h"
#include "form/layout_font.h"
#include "form/placement.h"
#include "form/spoken_texts.h"
#include "form/value_lists.h"
#include "form/window_description.h"
#include "report/print_command.h"
#include "win32/dialog_font.h"
#include "win32/ids.h"
#include "win32/keyboard.h"
#include "win32/list_field.h"
#include "win32/print_look.h"
#include "win32/resource.h"
#include "win32/wide_text.h"
#include "win32/win32_platform.h"
#include "win32/window_object.h"

namespace win32 {
namespace {

using form::ControlRow;
using form::Kind;

}  // namespace

// The commands' window: the form's commands on the controls, the front end's own here.
class Form1Window::Host : public form::CommandHost {
  public:
    explicit Host(Form1Window& w) : w_(w) {}
    form::Controls& CommandControls() override { return *w_.controls_; }
    form::MessageBox& Messages() override { return *w_.services_.messages; }
    const calc::NumberFormat& Format() const override { return w_.format_; }
    void Print() override {
        const HWND focus = GetFocus();
        report::PrintCommand(*w_.printable_, *w_.services_.messages);
        if (focus != nullptr && IsWindow(focus)) SetFocus(focus);
    }
    void ShowAbout() override { w_.about_.Show(w_.layout_->Dpi(), w_.layout_->Font()); }
    void Exit() override { w_.Exit(); }
    void CommandDone() override { w_.controls_->ShowResults(); }

  private:
    Form1Window& w_;
};

Form1Window::Form1Window(HINSTANCE instance, Services services, int show)
    : instance_(instance),
      services_(std::move(services)),
      about_(instance),
      host_(std::make_unique<Host>(*this)) {
    if (!services_.locale) services_.locale = std::make_shared<Win32LocaleSource>();
    if (!services_.printer) services_.printer = std::make_shared<GdiPrinter>();
    format_ = form::WindowFormatOf(*services_.locale);

    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &Form1Window::Proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = nullptr;  // painted in WM_ERASEBKGND: the print look changes it
    wc.lpszClassName = kForm1Class;
    wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(kAppIcon));
    RegisterClassExW(&wc);

    HMENU bar = CreateMenu();
    int id = kFirstMenuId;
    for (const form::MenuRow& menu : form::kForm1Menus) {
        HMENU popup = CreatePopupMenu();
        for (const form::MenuItemRow& item : menu.items) {
            AppendMenuW(popup, MF_STRING, static_cast<UINT_PTR>(id++), Wide(item.caption).c_str());
        }
        AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), Wide(menu.caption).c_str());
    }

    // A sizable window with a system menu, minimise and maximise buttons; the controls keep
    // their places whatever its size.
    const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    hwnd_ = CreateWindowExW(0, kForm1Class, Wide(form::kForm1Window.caption).c_str(), style,
                            CW_USEDEFAULT, CW_USEDEFAULT, 100, 100, nullptr, bar, instance, this);
    if (hwnd_ == nullptr) throw std::runtime_error("the window could not be made");
    if (!services_.messages) services_.messages = std::make_shared<Win32MessageBox>(hwnd_);
    const int dpi = static_cast<int>(GetDpiForWindow(hwnd_));
    layout_ = std::make_unique<Form1Layout>(hwnd_, dpi > 0 ? dpi : 96);

    // The client area where the table puts it on the screen, kept on the screen.
    const form::Twips& at = form::kForm1Window.place;
    RECT frame{0, 0, layout_->Scale(at.width), layout_->Scale(at.height)};
    AdjustWindowRectExForDpi(&frame, style, TRUE, 0, static_cast<UINT>(layout_->Dpi()));
    const int w = frame.right - frame.left, h = frame.bottom - frame.top;
    int x = layout_->Scale(at.left) + frame.left, y = layout_->Scale(at.top) + frame.top;
    const form::ScreenRect on = form::OnScreen({x, y, w, h}, WorkArea());
    x = on.left;
    y = on.top;
    SetWindowPos(hwnd_, nullptr, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);

    Build();
    // The program ends when its last window closes: the About box may outlive this one.
    about_.OnClosed([this] {
        if (running_ && hwnd_ != nullptr && !IsWindowVisible(hwnd_)) Exit();
    });
    controls_ = std::make_unique<Win32Controls>(
        hwnd_, [this](form::Control c, HWND control) { Written(c, control); });
    printable_ = std::make_unique<Win32PrintWindow>(*this, services_.printer);
    ShowWindow(hwnd_, show);
    UpdateWindow(hwnd_);
}

Form1Window::~Form1Window() {
    about_.Close();
    if (hwnd_ != nullptr) DestroyWindow(hwnd_);
    for (auto& [colour, brush] : brushes_) DeleteObject(brush);
}

HWND Form1Window::Child(std::string_view name) const {
    return GetDlgItem(hwnd_, ControlId(form::kForm1Controls, name));
}

HWND Form1Window::AddControl(const ControlRow& row, int id) {
    if (form::IsResult(row)) {
        const HWND field = MakeResultField(hwnd_, id, layout_->PlaceOf(row), instance_);
        if (field == nullptr) throw std::runtime_error("a control could not be made");
        SendMessageW(field, WM_SETFONT, reinterpret_cast<WPARAM>(layout_->Font()), FALSE);
        AnswerScreenReaders(field, said_);
        return field;
    }
    const wchar_t* cls = L"STATIC";
    DWORD style = WS_CHILD | (row.visible ? WS_VISIBLE : 0);
    // Each control with a tab stop is a group of its own, but for the options together.
    if (row.tabIndex >= 0 && row.kind != Kind::OptionButton) style |= WS_GROUP;
    DWORD exStyle = 0;
    const RECT place = layout_->PlaceOf(row);
    switch (row.kind) {
        case Kind::ShadowLine:
            style |= SS_GRAYRECT;
            break;
        case Kind::HighlightLine:
            style |= SS_WHITERECT;
            break;
        case Kind::Label:
            style |= SS_LEFT | SS_NOPREFIX;
            if (row.border == form::Border::FixedSingle) style |= WS_BORDER | SS_CENTERIMAGE;
            break;
        case Kind::TextBox:
            cls = L"EDIT";
            style |= WS_TABSTOP | ES_AUTOHSCROLL | ES_LEFT;
            exStyle |= WS_EX_CLIENTEDGE;
            break;
        case Kind::ComboBox:
            cls = L"COMBOBOX";
            style |= WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL;
            break;
        case Kind::CommandButton:
            cls = L"BUTTON";
            style |= WS_TABSTOP | BS_PUSHBUTTON;
            break;
        case Kind::OptionButton:
            // The options are one group and one stop of the Tab order, at the selected one
            // (kept so by OptionTabStops); the arrow keys move and select within it.
            cls = L"BUTTON";
            style |= static_cast<DWORD>(BS_RADIOBUTTON | (row.selected ? WS_TABSTOP : 0));
            if (row.id == form::Control::Option3) style |= WS_GROUP;
            break;
        case Kind::PictureBox:
            throw std::logic_error("Form1 has no picture box");
    }
    HWND child =
        CreateWindowExW(exStyle, cls, Wide(row.text).c_str(), style, place.left, place.top,
                        place.right - place.left, place.bottom - place.top, hwnd_,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance_, nullptr);
    if (child == nullptr) throw std::runtime_error("a control could not be made");
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(layout_->FontOf(row)), FALSE);
    if (row.kind == Kind::TextBox) SendMessageW(child, EM_SETLIMITTEXT, 0, 0);  // no limit
    if (row.kind == Kind::CommandButton) KeepPlain(child);
    if (row.kind == Kind::ComboBox) {
        SendMessageW(child, CB_LIMITTEXT, 0, 0);
        const form::StepList list = form::StepListOf(row.list);
        // 3750 densities: room made once, and no redraw until the list is whole.
        SendMessageW(child, WM_SETREDRAW, FALSE, 0);
        SendMessageW(child, CB_INITSTORAGE, static_cast<WPARAM>(list.count),
                     static_cast<LPARAM>(list.count) * 16);
        std::vector<std::wstring>& longest = longestEntries_[child];
        for (int k = 0; k < list.count; ++k) {
            std::wstring entry = Wide(form::EntryText(list, k, format_));
            SendMessageW(child, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
            if (!longest.empty() && entry.size() < longest.front().size()) continue;
            if (!longest.empty() && entry.size() > longest.front().size()) longest.clear();
            if (longest.size() < 16) longest.push_back(std::move(entry));
        }
        SendMessageW(child, WM_SETREDRAW, TRUE, 0);
        SetWindowTextUtf8(child, form::OpeningText(row, format_));
        WidenToLongestEntry(child, longest);
    }
    if (row.kind == Kind::OptionButton && row.selected) {
        SendMessageW(child, BM_SETCHECK, BST_CHECKED, 0);
    }
    if (row.kind == Kind::Label && row.sizesItself) SizeToCaption(child);
    if (row.kind == Kind::TextBox || row.kind == Kind::ComboBox) AnswerScreenReaders(child, said_);
    return child;
}

const ControlRow& Form1Window::RowOf(HWND control) const {
    const auto row = static_cast<std::size_t>(GetDlgCtrlID(control) - kFirstControlId);
    if (row >= form::kForm1Controls.size()) throw std::logic_error("not a control of Form1");
    return form::kForm1Controls[row];
}

std::string Form1Window::TextOf(std::string_view name) const { return WindowText(Child(name)); }

void Form1Window::MakeTips() {
    if (tipsMade_ || hwnd_ == nullptr) return;
    tipsMade_ = true;
    for (const ControlRow& row : form::kForm1Controls) {
        if (form::IsResult(row) || row.kind == Kind::TextBox || row.kind == Kind::ComboBox) {
            SetTip(row);
        }
    }
}

void Form1Window::SetTip(const ControlRow& row) {
    if (!tipsMade_) return;  // made with every text as it stands then
    std::string tip = form::TipText(row, [this](std::string_view name) { return TextOf(name); });
    const HWND control = Child(row.name);
    if (const auto cut = cut_.find(control); cut != cut_.end() && cut->second) {
        tip += "\n" + WindowText(control);  // the whole of a result cut at the legible size
    }
    tips_.Set(hwnd_, control, tip);
}

void Form1Window::Written(form::Control c, HWND control) {
    const ControlRow& row = RowOf(control);
    if (row.kind == Kind::Label && row.sizesItself) SizeToCaption(control);
    if (form::IsResult(row)) {
        FitResult(control);
        AnnounceValueChange(control);
    }
    if (const form::CaptionedField* named = form::CaptionedBy(c)) {
        SetTip(*form::FindRow(form::kForm1Controls, form::NameOf(named->field)));
    }
}

void Form1Window::FitResult(HWND field) {
    // A result wider than its field is drawn smaller until it fits, whole: a digit cut off
    // would be a wrong number. Below a legible size it is shown from its start, and whole
    // in its tooltip and to a screen reader.
    const std::wstring text = Wide(WindowText(field));
    const Form1Layout::FieldFont fitted = layout_->FitInField(field, text);
    if (reinterpret_cast<HFONT>(SendMessageW(field, WM_GETFONT, 0, 0)) != fitted.font) {
        SendMessageW(field, WM_SETFONT, reinterpret_cast<WPARAM>(fitted.font), TRUE);
    }
    if (!fitted.whole) ShowCut(field, text);
    bool& cut = cut_[field];
    if (cut || !fitted.whole) {
        cut = !fitted.whole;
        SetTip(RowOf(field));
    }
}

void Form1Window::ReadyForThePage() {
    BackFromThePage();
    for (const ControlRow& row : form::kForm1Controls) {
        if (!form::IsResult(row) && row.kind != Kind::TextBox) continue;
        const HWND field = Child(row.name);
        AsOnScreen kept{field,
                        reinterpret_cast<HFONT>(SendMessageW(field, WM_GETFONT, 0, 0)),
                        {},
                        static_cast<DWORD>(SendMessageW(field, EM_GETSEL, 0, 0))};
        const std::wstring text = Wide(WindowText(field));
        SendMessageW(field, EM_SETSEL, 0, 0);
        SendMessageW(field, EM_SCROLLCARET, 0, 0);
        const Form1Layout::FieldFont fitted = layout_->FitInField(field, text);
        if (fitted.font != kept.font) {
            SendMessageW(field, WM_SETFONT, reinterpret_cast<WPARAM>(fitted.font), TRUE);
        }
        if (!fitted.whole) {
            kept.text = text;
            SetWindowTextW(field, L"");
            inLines_.push_back({field, text});
        }
        onScreen_.push_back(std::move(kept));
    }
}

void Form1Window::BackFromThePage() {
    for (const AsOnScreen& kept : onScreen_) {
        if (!kept.text.empty()) SetWindowTextW(kept.field, kept.text.c_str());
        SendMessageW(kept.field, WM_SETFONT, reinterpret_cast<WPARAM>(kept.font), TRUE);
        SendMessageW(kept.field, EM_SETSEL, LOWORD(kept.selection), HIWORD(kept.selection));
        SendMessageW(kept.field, EM_SCROLLCARET, 0, 0);
        if (form::IsResult(RowOf(kept.field))) FitResult(kept.field);  // cut again, if it was
    }
    onScreen_.clear();
    inLines_.clear();
}

std::wstring Form1Window::Said::Name(HWND control) const {
    return Wide(form::SpokenName(form::kForm1Controls, w_.RowOf(control),
                                 [this](std::string_view name) { return w_.TextOf(name); }));
}

std::optional<std::wstring> Form1Window::Said::Value(HWND control) const {
    if (!form::IsResult(w_.RowOf(control))) return std::nullopt;
    return Wide(WindowText(control));  // the whole result, however it is drawn
}

std::wstring Form1Window::Said::Description(HWND control) const { return w_.TipOf(control); }

void Form1Window::Build() {
    // Controls without a tab stop first, in the table's order (later ones drawn above);
    // then the tab stops in the tab order, which is the order of the window's children.
    const std::span<const ControlRow> rows = form::kForm1Controls;
    auto idOf = [&rows](const ControlRow& row) {
        return kFirstControlId + static_cast<int>(&row - rows.data());
    };
    for (const ControlRow& row : rows) {
        if (row.tabIndex < 0) AddControl(row, idOf(row));
    }
    const std::vector<const ControlRow*> tabOrder = form::TabOrder(rows);
    for (const ControlRow* row : tabOrder) AddControl(*row, idOf(*row));

    layout_->PlaceDegreeMarks(hwnd_);
    // The print-only labels lie under their lists, out of sight until the print look.
    for (const auto& [list, label] : form::kPrintLabels) {
        SetWindowPos(Child(label), HWND_BOTTOM, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_HIDEWINDOW);
    }
    SetFocus(Child(tabOrder.front()->name));
}

void Form1Window::Layout() {
    // Every control where the twips put it at the window's DPI, in the fonts made for that
    // DPI; self-sizing captions fitted; the degree marks after their captions.
    for (const ControlRow& row : form::kForm1Controls) {
        const HWND w = Child(row.name);
        SendMessageW(w, WM_SETFONT, reinterpret_cast<WPARAM>(layout_->FontOf(row)), FALSE);
        const RECT place = layout_->PlaceOf(row);
        SetWindowPos(w, nullptr, place.left, place.top, place.right - place.left,
                     place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
        if (row.kind == Kind::Label && row.sizesItself) SizeToCaption(w);
        if (row.kind == Kind::ComboBox) WidenToLongestEntry(w, longestEntries_[w]);
        if (form::IsResult(row)) FitResult(w);
    }
    layout_->PlaceDegreeMarks(hwnd_);
    RECT client{};
    GetClientRect(hwnd_, &client);
    RunTheRuleTheWidth(client.right);
    InvalidateRect(hwnd_, nullptr, TRUE);
}

POINT Form1Window::SmallestFrame() const {
    RECT needed{0, 0, 0, 0};
    for (const ControlRow& row : form::kForm1Controls) {
        RECT place = layout_->PlaceOf(row);
        if (row.kind == Kind::ComboBox) place.bottom = place.top + layout_->Scale(row.place.height);
        if (row.kind == Kind::ShadowLine || row.kind == Kind::HighlightLine) {
            place.right = place.left + layout_->Scale(row.place.width);
        }
        UnionRect(&needed, &needed, &place);
    }
    RECT frame{0, 0, needed.right, needed.bottom};
    AdjustWindowRectExForDpi(&frame, static_cast<DWORD>(GetWindowLongPtrW(hwnd_, GWL_STYLE)), TRUE,
                             0, static_cast<UINT>(layout_->Dpi()));
    return {frame.right - frame.left, frame.bottom - frame.top};
}

void Form1Window::RunTheRuleTheWidth(int clientWidth) {
    // The rule under the menu bar runs the window's width at any size, a maximised one
    // too: as much short of its right edge as the layout draws it.
    const int designed = layout_->Scale(form::kForm1Window.place.width);
    for (const ControlRow& row : form::kForm1Controls) {
        if ((row.kind != Kind::ShadowLine && row.kind != Kind::HighlightLine) ||
            row.place.left != 0) {
            continue;
        }
        const RECT place = layout_->PlaceOf(row);
        const int width = place.right - place.left;
        SetWindowPos(Child(row.name), nullptr, 0, 0,
                     std::max(width, clientWidth - (designed - width)), place.bottom - place.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void Form1Window::DpiChanged(int dpi, const RECT& suggested) {
    // Moved to a screen of another scale: the fonts made anew, every control placed again,
    // the window where Windows suggests, at its new size.
    const std::unique_ptr<Form1Layout> old = std::move(layout_);
    layout_ = std::make_unique<Form1Layout>(hwnd_, dpi);
    Layout();  // the old fonts go with the old layout, now that no control uses them
    SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form1Window::SetBackground(HWND control, std::optional<COLORREF> colour) {
    if (colour) {
        backgrounds_[control] = *colour;
    } else {
        backgrounds_.erase(control);
    }
    RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}

void Form1Window::SetFormBackground(std::optional<COLORREF> colour) {
    formBackground_ = colour;
    InvalidateRect(hwnd_, nullptr, TRUE);
}

HBRUSH Form1Window::Brush(COLORREF colour) {
    auto [it, made] = brushes_.emplace(colour, nullptr);
    if (made) it->second = CreateSolidBrush(colour);
    return it->second;
}

void Form1Window::Exit() {
    // Every window goes at once; nothing asks, nothing is saved.
    about_.Close();
    running_ = false;
    PostQuitMessage(0);
}

HWND Form1Window::ListOf(HWND target) const {
    for (const form::Control c :
         {form::Control::Combo1, form::Control::Combo2, form::Control::Combo3}) {
        const HWND combo = Child(c);
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        if (combo == nullptr || !GetComboBoxInfo(combo, &info)) continue;
        if (target == combo || target == info.hwndItem || target == info.hwndList) return combo;
    }
    return nullptr;
}

bool Form1Window::InAnOpenList(HWND target) const {
    const HWND combo = ListOf(target);
    return combo != nullptr && SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0) != 0;
}

void Form1Window::RememberFocus() {
    const HWND focus = GetFocus();
    if (focus != nullptr && IsChild(hwnd_, focus)) lastFocus_ = focus;
}

bool Form1Window::GiveFocusBack() {
    if (lastFocus_ == nullptr || !IsWindow(lastFocus_) || !IsWindowVisible(lastFocus_) ||
        IsIconic(hwnd_)) {
        return false;
    }
    SetFocus(lastFocus_);
    return true;
}

bool Form1Window::Navigate(MSG& msg) {
    if (about_.Handle() != nullptr && IsDialogMessageW(about_.Handle(), &msg)) return true;
    if (hwnd_ == nullptr) return false;
    // The window has no default button: Enter runs no command, whichever control has the
    // focus. In a list that is open it chooses the highlighted entry, as a combo box does.
    const bool enter =
        (msg.message == WM_KEYDOWN || msg.message == WM_KEYUP || msg.message == WM_CHAR) &&
        msg.wParam == VK_RETURN;
    if (enter && InAnOpenList(msg.hwnd)) return false;
    if (enter && (msg.hwnd == hwnd_ || IsChild(hwnd_, msg.hwnd))) return true;
    // Alt+Down and Alt+Up in a list open and close it and nothing else: the list takes the
    // arrow, so the Alt release after it would put the menu bar in menu mode.
    if (msg.message == WM_SYSKEYDOWN) {
        altOpenedList_ = (msg.wParam == VK_DOWN || msg.wParam == VK_UP) && ListOf(msg.hwnd);
    } else if ((msg.message == WM_SYSKEYUP || msg.message == WM_KEYUP) && msg.wParam == VK_MENU &&
               altOpenedList_) {
        altOpenedList_ = false;
        return true;
    }
    const HWND vacuum = Child(form::Control::Option3), air = Child(form::Control::Option4);
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_TAB) OptionTabStops(vacuum, air);
    if (msg.message == WM_KEYDOWN && MoveWithinTheOptions(msg, vacuum, air)) return true;
    return IsDialogMessageW(hwnd_, &msg);
}

void Form1Window::Command(int id, int code) {
    if (code == CBN_DROPDOWN || code == CBN_SELENDOK || code == CBN_CLOSEUP) {
        typedText_.Notified(GetDlgItem(hwnd_, id), code);
        return;
    }
    if (code == EN_KILLFOCUS) {
        // A text field that is not being edited shows its text from its first character.
        const HWND edit = GetDlgItem(hwnd_, id);
        if (RowOf(edit).kind == Kind::TextBox) {
            SendMessageW(edit, EM_SETSEL, 0, 0);
            SendMessageW(edit, EM_SCROLLCARET, 0, 0);
        }
        return;
    }
    // A menu entry's command, or a control's when it is clicked (both come as code 0).
    if (code != BN_CLICKED) return;
    const std::string_view source = NameOfId(id);
    const std::optional<form::Command> command = form::CommandOf(source);
    if (!command) return;
    if (*command == form::Command::SelectVacuum || *command == form::Command::SelectAir) {
        // An option runs its command when it becomes the selected one; a click on the
        // selected one does nothing.
        const bool vacuum = *command == form::Command::SelectVacuum;
        const HWND clicked = Child(vacuum ? form::Control::Option3 : form::Control::Option4);
        if (SendMessageW(clicked, BM_GETCHECK, 0, 0) == BST_CHECKED) return;
        SendMessageW(clicked, BM_SETCHECK, BST_CHECKED, 0);
        SendMessageW(Child(vacuum ? form::Control::Option4 : form::Control::Option3), BM_SETCHECK,
                     BST_UNCHECKED, 0);
        OptionTabStops(Child(form::Control::Option3), Child(form::Control::Option4));
    }
    form::RunCommand(*command, *host_);
}

LRESULT CALLBACK Form1Window::Proc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
    auto* self = WindowObject<Form1Window>(hwnd, message, lp);
    if (self == nullptr) return DefWindowProcW(hwnd, message, wp, lp);
    if (message == WM_NCCREATE) self->hwnd_ = hwnd;
    return self->Handle(message, wp, lp);
}

LRESULT Form1Window::Handle(UINT message, WPARAM wp, LPARAM lp) {
    const HWND hwnd = hwnd_;
    switch (message) {
        case WM_COMMAND:
            if (controls_ != nullptr) Command(LOWORD(wp), HIWORD(wp));
            return 0;
        case WM_ERASEBKGND: {
            RECT client{};
            GetClientRect(hwnd, &client);
            FillRect(reinterpret_cast<HDC>(wp), &client,
                     formBackground_ ? Brush(*formBackground_) : GetSysColorBrush(COLOR_BTNFACE));
            return 1;
        }
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN: {
            const auto it = backgrounds_.find(reinterpret_cast<HWND>(lp));
            if (it == backgrounds_.end()) break;
            SetBkColor(reinterpret_cast<HDC>(wp), it->second);
            SetTextColor(reinterpret_cast<HDC>(wp), InkColour());
            return reinterpret_cast<LRESULT>(Brush(it->second));
        }
        case WM_ACTIVATE:
            // Back from a message box, the About box or a minimise: the focus where it was.
            if (LOWORD(wp) == WA_INACTIVE) {
                RememberFocus();
            } else if (GiveFocusBack()) {
                return 0;
            }
            break;
        case WM_SYSCOMMAND:
            // A minimise takes the focus away before the window goes inactive.
            if ((wp & 0xFFF0) == SC_MINIMIZE) RememberFocus();
            break;
        case WM_SETFOCUS:
            // The window itself is given the focus (activated while minimised, then
            // restored): its control gets it.
            if (GiveFocusBack()) return 0;
            break;
        case WM_SETCURSOR:
            MakeTips();  // the mouse is over the window: its tooltips are wanted now
            break;
        case WM_DPICHANGED:
            DpiChanged(HIWORD(wp), *reinterpret_cast<const RECT*>(lp));
            return 0;
        case WM_GETMINMAXINFO:
            if (layout_ == nullptr) break;
            // Never smaller than the controls need: none is clipped.
            reinterpret_cast<MINMAXINFO*>(lp)->ptMinTrackSize = SmallestFrame();
            return 0;
        case WM_SIZE:
            if (layout_ != nullptr && wp != SIZE_MINIMIZED) RunTheRuleTheWidth(LOWORD(lp));
            if (wp == SIZE_MINIMIZED) {
                RememberFocus();
            } else if (GetFocus() == hwnd && GetActiveWindow() == hwnd) {
                GiveFocusBack();
            }
            break;
        case WM_CLOSE:
            // The program goes on while the About box is open.
            ShowWindow(hwnd, SW_HIDE);
            if (about_.Handle() == nullptr) Exit();
            return 0;
        case WM_NCDESTROY:
            hwnd_ = nullptr;
            break;
        default:
            break;
    }
    return DefWindowProcW(hwnd, message, wp, lp);
}

}  // namespace win32
