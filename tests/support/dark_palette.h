#pragma once

// A dark desktop theme's colours (light text on dark grounds), as Qt's GTK 3 theme gives
// them under Adwaita dark (QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark, read from
// QApplication::palette()), for the tests of the printed page. Its title-bar text, the
// print background's colour, is a light grey, not white.

#include <QColor>
#include <QPalette>

namespace window::testing {

inline QPalette DarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x32, 0x32, 0x32));
    dark.setColor(QPalette::WindowText, QColor(0xf0, 0xf0, 0xf0));
    dark.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    dark.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
    dark.setColor(QPalette::Button, QColor(0x32, 0x32, 0x32));
    dark.setColor(QPalette::ButtonText, QColor(0xf0, 0xf0, 0xf0));
    dark.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    dark.setColor(QPalette::HighlightedText, QColor(0xf0, 0xf0, 0xf0));
    return dark;
}

}  // namespace window::testing
