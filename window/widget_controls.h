#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <array>

#include "form/controls.h"

namespace window {

// Draws a result's caption in a smaller font where it is wider than its fixed field, down
// to a legible size; a caption that does not fit even then is whole in the tooltip.
void FitCaption(QLabel& label);

// A result's tooltip: what the field holds, then its whole text where the field shows only
// its start.
void SetResultTip(QLabel& label, const QString& tip);

// The dynamic properties a result label keeps them in.
inline constexpr char kBaseTip[] = "table54bTip";
inline constexpr char kCut[] = "table54bCut";

// The Controls seam over real widgets.
class WidgetControls : public form::Controls {
  public:
    // Finds each control among root's children by its object name; a missing one is a fault
    // of the window's construction (std::logic_error). Self-sizing labels fit themselves to
    // each new caption, keeping their place.
    WidgetControls(const QWidget& root, QRadioButton* vacuumOption);

    std::string Text(form::Control c) const override;
    void SetText(form::Control c, std::string_view text) override;
    form::DensityBasis Basis() const override;

    // Shows each result written since the last call, in a font that fits its field. A
    // command writes a result more than once (the full number, then its rounded text): the
    // window calls this as each command ends, so that only the text shown is given to the
    // label, measured, and told to a screen reader (once).
    void FitResults();

    // Names the quantity and the last result by the captions that change with the mode:
    // Text1 after Label1, Label14 after Label6, with their units in their tooltips. Kept up
    // to date by SetText.
    void NameByCaptions();

  private:
    struct Entry {
        QLineEdit* edit = nullptr;
        QComboBox* combo = nullptr;
        QLabel* label = nullptr;
        bool sizesItself = false;
        bool fitsItsField = false;  // a result in a fixed, bordered field
        bool toFit = false;         // written since the last FitResults
        QString pending;            // a result's text, shown at the end of the command
    };
    std::array<Entry, form::kTextControlCount> entries_{};
    QRadioButton* vacuum_;
};

}  // namespace window
