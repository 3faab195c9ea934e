/*
 * Serves a vector of draws to a combo box as a flat list; the display text is formatted only for
 * the rows a view asks for, and two user roles give the raw issue and result.
 */
#include "ui/filter_dialogs/issue_list_model.h"

#include "data/lot_func.h"
#include "ui/qt_text.h"

namespace cf::ui {

IssueListModel::IssueListModel(std::vector<number::Draw> draws, QObject* parent)
    : QAbstractListModel(parent), draws_(std::move(draws)) {}

int IssueListModel::rowCount(const QModelIndex& parent) const {
    // Flat list: a valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(draws_.size());
}

QVariant IssueListModel::data(const QModelIndex& index, int role) const {
    // An invalid index or a row out of range gives an empty QVariant.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const number::Draw& draw = draws_[static_cast<size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    // The conversion runs only when a view asks for a row, not when the model is built.
    case Qt::EditRole: return qs(data::T3DLotFunc::ConvertIssue(draw.issue));
    case kIssueRole: return qs(draw.issue);
    case kResultRole: return qs(draw.result);
    default: return {};
    }
}

}  // namespace cf::ui
