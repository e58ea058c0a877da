#pragma once

#include <QPointer>
#include <vector>

class QLineEdit;
class QWidget;

namespace window {

// Keeps a window's focus and its line edits' cursors and selections across a command that
// hides controls or takes the focus away, and puts them back when it goes out of scope.
class KeptFocus {
  public:
    explicit KeptFocus(QWidget& window);
    ~KeptFocus();
    KeptFocus(const KeptFocus&) = delete;
    KeptFocus& operator=(const KeptFocus&) = delete;

  private:
    struct Edit {
        QPointer<QLineEdit> edit;
        int cursor;
        int selectionStart;
        int selectionLength;
    };
    QPointer<QWidget> focus_;
    std::vector<Edit> edits_;
};

}  // namespace window
