#pragma once

class QWidget;

namespace window {

// A screen reader finds among the container's children only those on the screen: a field
// kept hidden (the print labels under the lists, a result the window never shows) is not in
// its tree.
void ListOnlyShownChildren(QWidget& container);

}  // namespace window
