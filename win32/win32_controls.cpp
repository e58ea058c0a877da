#include "win32/win32_controls.h"

#include <stdexcept>
#include <string>

#include "form/spoken_texts.h"
#include "form/window_description.h"
#include "win32/ids.h"
#include "win32/wide_text.h"

namespace win32 {

Win32Controls::Win32Controls(HWND window, std::function<void(form::Control, HWND)> written)
    : window_(window), written_(std::move(written)) {
    for (std::size_t i = 0; i < form::kTextControlCount; ++i) {
        const auto name = form::NameOf(static_cast<form::Control>(i));
        if (Child(name) == nullptr) {
            throw std::logic_error("the window has no control " + std::string(name));
        }
    }
}

HWND Win32Controls::Child(std::string_view name) const {
    return GetDlgItem(window_, ControlId(form::kForm1Controls, name));
}

std::string Win32Controls::Text(form::Control c) const {
    if (const auto& pending = pending_[static_cast<std::size_t>(c)]) return *pending;
    return WindowText(Child(form::NameOf(c)));
}

void Win32Controls::SetText(form::Control c, std::string_view text) {
    if (form::IsResult(form::RowOf(c))) {
        pending_[static_cast<std::size_t>(c)] = std::string(text);
        return;
    }
    const HWND child = Child(form::NameOf(c));
    SetWindowTextUtf8(child, text);
    written_(c, child);
}

void Win32Controls::ShowResults() {
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        std::optional<std::string> text = std::move(pending_[i]);
        pending_[i].reset();
        if (!text) continue;
        const auto c = static_cast<form::Control>(i);
        const HWND child = Child(form::NameOf(c));
        if (WindowText(child) == *text) continue;  // no change, nothing to tell
        SetWindowTextUtf8(child, *text);
        written_(c, child);
    }
}

form::DensityBasis Win32Controls::Basis() const {
    return SendMessageW(Child(form::NameOf(form::Control::Option3)), BM_GETCHECK, 0, 0) ==
                   BST_CHECKED
               ? form::DensityBasis::Vacuum
               : form::DensityBasis::Air;
}

}  // namespace win32
