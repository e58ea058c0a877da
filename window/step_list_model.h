#pragma once

#include <QAbstractListModel>

#include "calc/numeric_text.h"
#include "form/value_lists.h"

namespace window {

// A fixed list whose entries are written when the view asks for them: a long list costs
// nothing to build and opens at once.
class StepListModel : public QAbstractListModel {
  public:
    StepListModel(form::StepList list, calc::NumberFormat format, QObject* parent)
        : QAbstractListModel(parent), list_(list), format_(std::move(format)) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  private:
    form::StepList list_;
    calc::NumberFormat format_;
};

}  // namespace window
