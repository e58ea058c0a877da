#pragma once

#include <QProxyStyle>

namespace qt {

// The application's style, its standard icons made when first drawn or measured instead of
// when asked for. A menu bar asks at once for the icon of its overflow button, which it
// shows only in a window too narrow for its menus; reading that icon's file shows it to
// every image plugin the system has, each loaded for it, before the window's first frame.
// Everything else is the base style's (the platform's own when none is given).
class DeferredIconStyle : public QProxyStyle {
  public:
    explicit DeferredIconStyle(QStyle* base = nullptr) : QProxyStyle(base) {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

// Puts that style over the application's own: the platform's, or the one asked for with
// -style or QT_STYLE_OVERRIDE. Call after the application is made, before any window.
void UseDeferredIconStyle();

}  // namespace qt
