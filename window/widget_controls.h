#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <string>
#include <unordered_map>

#include "window/controls.h"

namespace window {

// The Controls seam over real widgets, addressed by their object names.
class WidgetControls : public Controls {
  public:
    void Add(QLineEdit* edit);
    void Add(QComboBox* combo);
    // A self-sizing label fits itself to each new caption, keeping its place.
    void Add(QLabel* label, bool sizesItself);
    void SetVacuumOption(QRadioButton* option) { vacuum_ = option; }

    std::string Text(std::string_view name) const override;
    void SetText(std::string_view name, std::string_view text) override;
    bool IsVacuumSelected() const override;

  private:
    struct Entry {
        QLineEdit* edit = nullptr;
        QComboBox* combo = nullptr;
        QLabel* label = nullptr;
        bool sizesItself = false;
    };
    const Entry& Find(std::string_view name) const;

    std::unordered_map<std::string, Entry> entries_;
    QRadioButton* vacuum_ = nullptr;
};

}  // namespace window
