#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QString>
#include <memory>
#include <vector>

class QLabel;
class QLayout;
class QLineEdit;
class QWidget;

namespace window {

// While the page's image is taken: the quantity and every result whole and from its first
// character. Each is drawn smaller until it fits its field, by the screen's rule, measured at
// the page's resolution too; one that does not fit at the legible minimum is set in as many
// lines as it needs, its field growing downwards and what lies below moving down with the
// window's bottom. A quantity that needs lines is drawn by a label in its place. The fields
// share the window's font whatever a style sheet gives them, and a result shows no selection.
// Everything goes back as it was when this goes out of scope.
class WholeOnPage {
  public:
    explicit WholeOnPage(QWidget& client);
    ~WholeOnPage();
    WholeOnPage(const WholeOnPage&) = delete;
    WholeOnPage& operator=(const WholeOnPage&) = delete;

  private:
    struct Saved {
        QPointer<QWidget> widget;
        QFont font;
        bool ownFont = false;
        QRect geometry;
        QSize minimum, maximum;
        QString text;
        int cursor = 0;
        bool readOnly = false;
        bool autoFill = false;
        QString sheet;  // its own style sheet
        Qt::TextInteractionFlags interaction;
        int selectionStart = -1;  // a label's selection, if any
        int selectionLength = 0;
        QPointer<QWidget> above;  // the sibling drawn above it, for the stacking order
    };
    Saved Save(QWidget& w);
    // Under a style sheet, which wins over a font set on a widget, the field's own sheet
    // gives it the font.
    void SetFont(QWidget& w, const QFont& font);
    void InTheWindowsFont(QWidget& w);
    void Fit(QLabel& label);
    void Fit(QLineEdit& edit);
    // Sets the text in lines and grows the field to hold them.
    void InLines(QLabel& label, const QFont& font, double room);
    void MakeRoomBelowGrownFields();

    struct Grown {
        QLabel* field;
        int by;
    };

    QWidget& client_;
    QSize clientSize_;
    std::vector<Saved> saved_;
    std::vector<Grown> grown_;
    std::unique_ptr<QLabel> standIn_;
    QPointer<QLineEdit> hiddenEdit_;
    QPointer<QLayout> layout_;  // the window's, held still while the client is taller
    bool layoutEnabled_ = true;
};

}  // namespace window
