#pragma once

#include <QLabel>

namespace window {

// A result's field: a label whose text, too wide for its field even at the legible size,
// is drawn as its start with "…" after it, so that no cut number reads as another on the
// screen; its text (the tooltip's, a screen reader's, the selection that Copy takes) stays
// whole. A text set in lines (the page's) is drawn as it is.
//
// Its text can be selected with the mouse (and copied from its menu) while the mouse is
// over it, or while a selection lasts: only then does the label keep the toolkit's text
// control, which tells a screen reader of every new text twice more (a whole replacement,
// then a format change), over the one announcement the window makes itself.
class ResultLabel : public QLabel {
  public:
    using QLabel::QLabel;

    // What the field draws.
    QString ShownText() const;

  protected:
    // The toolkit's text control while the mouse selects in it; never the focus.
    void Selectable(bool selectable);
    bool event(QEvent* event) override;
    // Copy and Select All, on a cut result too: Copy takes the selection where one is drawn,
    // else the whole number.
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace window
