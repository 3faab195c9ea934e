#pragma once
// TfrmFltBase: the frame of every filter editing dialog ("高级过滤"): the
// page tabFilter, "确 定", "关 闭" and the help button. Only "关 闭" (and
// Escape) cancels; closing the window any other way keeps the edits.

#include <QDialog>

#include <string>

#include "app/filter_dialogs/filter_dialog_context.h"

class QHBoxLayout;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace cf::ui {

class TfrmFltBase : public QDialog {
    Q_OBJECT
public:
    TfrmFltBase(const app::FilterDialogContext& context, int helpContext, QWidget* parent = nullptr);

    virtual void SetSettingsText(const std::string& text) = 0;
    virtual std::string GetSettingsText() const = 0;

    // The help page the help button opens.
    int HelpContext() const { return helpContext_; }

    // Left with "关 闭" or Escape.
    bool Cancelled = false;

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

    QVBoxLayout* pageLayout() const { return pageLayout_; }
    QHBoxLayout* buttonRow() const { return buttonRow_; }
    const app::FilterDialogContext& context() const { return context_; }

private:
    const app::FilterDialogContext& context_;
    int helpContext_;
    QTabWidget* tabs_ = nullptr;
    QVBoxLayout* pageLayout_ = nullptr;
    QHBoxLayout* buttonRow_ = nullptr;
};

// A push button with the object name `name` (tests and styles find it so).
QPushButton* namedButton(const char* name, const QString& text, QWidget* parent);

}  // namespace cf::ui
