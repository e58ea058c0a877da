#pragma once

#include <QIcon>

namespace window {

// The application's icon, shared by the calculator window and the About box.
QIcon AppIcon();

}  // namespace window
