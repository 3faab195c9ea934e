#pragma once
// TfrmInput: the typed-entry dialog "输入" of "录入". Its one edit box takes
// the hundreds, tens and ones digits separated by ","; the rules of Enter
// and of confirming are those of core/bets/typed_entry.h.

#include <QDialog>

#include <memory>
#include <optional>
#include <string>

#include "app/dialogs.h"

class QLineEdit;

namespace cf::ui {

class TfrmInput : public QDialog {
    Q_OBJECT
public:
    // `dialogs` shows the refusals: Qt's message boxes when null.
    explicit TfrmInput(QWidget* parent = nullptr, app::Dialogs* dialogs = nullptr);
    ~TfrmInput() override;

    // The accepted text once the dialog was confirmed.
    const std::string& accepted() const { return accepted_; }

    // Runs the dialog: the accepted text, or nothing when cancelled.
    static std::optional<std::string> ask(QWidget* parent, app::Dialogs* dialogs = nullptr);

    // Confirms the entry as typed: accepts, or shows why not and stays open.
    void confirm();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enterPressed();

    std::unique_ptr<app::Dialogs> ownDialogs_;
    app::Dialogs* dialogs_ = nullptr;
    QLineEdit* edit_ = nullptr;
    std::string accepted_;
};

}  // namespace cf::ui
