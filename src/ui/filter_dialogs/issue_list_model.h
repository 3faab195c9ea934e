#pragma once
// The past draws a dialog's issue list offers, newest first, as a model:
// the issues are shown as 70120-012 only when a row is drawn on screen, so
// a history of many thousand draws fills the list at once.

#include <QAbstractListModel>

#include <vector>

#include "core/number/draw.h"

namespace cf::ui {

class IssueListModel : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int kIssueRole = Qt::UserRole;
    static constexpr int kResultRole = Qt::UserRole + 1;

    IssueListModel(std::vector<number::Draw> draws, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<number::Draw> draws_;
};

}  // namespace cf::ui
