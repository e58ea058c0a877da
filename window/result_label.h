#pragma once

#include <QLabel>

namespace window {

// A result's field: a label whose text, too wide for its field even at the legible size,
// is drawn as its start with "…" after it, so that no cut number reads as another on the
// screen; its text (the tooltip's, a screen reader's, the selection that Copy takes) stays
// whole. A text set in lines (the page's) is drawn as it is.
class ResultLabel : public QLabel {
  public:
    using QLabel::QLabel;

    // What the field draws.
    QString ShownText() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int Room() const;
};

}  // namespace window
