#pragma once

// The Win32 ids of the controls and menu entries, fixed by the window's description: a
// control's id is kFirstControlId plus its row, a menu entry's kFirstMenuId plus its place
// among all entries. A driver outside the program finds controls and commands by them.

#include <string_view>

#include "form/window_description.h"

namespace win32 {

inline constexpr int kFirstControlId = 1000;
inline constexpr int kFirstMenuId = 100;

inline int ControlId(std::span<const form::ControlRow> rows, std::string_view name) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].name == name) return kFirstControlId + static_cast<int>(i);
    }
    return 0;
}

inline int MenuId(std::string_view item) {
    int id = kFirstMenuId;
    for (const form::MenuRow& menu : form::kForm1Menus) {
        for (const form::MenuItemRow& entry : menu.items) {
            if (entry.name == item) return id;
            ++id;
        }
    }
    return 0;
}

// The name of the Form1 control or menu entry of an id; empty for an id of neither.
inline std::string_view NameOfId(int id) {
    const int row = id - kFirstControlId;
    if (row >= 0 && static_cast<std::size_t>(row) < form::kForm1Controls.size()) {
        return form::kForm1Controls[static_cast<std::size_t>(row)].name;
    }
    int menuId = kFirstMenuId;
    for (const form::MenuRow& menu : form::kForm1Menus) {
        for (const form::MenuItemRow& entry : menu.items) {
            if (menuId++ == id) return entry.name;
        }
    }
    return {};
}

// The window classes, for FindWindow.
inline constexpr wchar_t kForm1Class[] = L"Table54B.Form1";
inline constexpr wchar_t kAboutClass[] = L"Table54B.frmAbout";

}  // namespace win32
