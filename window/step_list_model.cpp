#include "window/step_list_model.h"

namespace window {

int StepListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : list_.count;
}

QVariant StepListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= list_.count) return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    return QString::fromStdString(form::EntryText(list_, index.row(), format_));
}

}  // namespace window
