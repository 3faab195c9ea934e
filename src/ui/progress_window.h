#pragma once
// TfrmProgress: the shared progress window "进度条" of long operations. While
// shown it is modal, so the only input the program honours is its "取消".

#include <QDialog>

#include "app/progress.h"

class QLabel;
class QProgressBar;

namespace cf::ui {

class TfrmProgress : public QDialog, public app::Progress {
    Q_OBJECT
public:
    explicit TfrmProgress(QWidget* parent = nullptr);

    void setMaximum(int maximum) override;
    void setText(std::string_view text) override;
    void setPosition(int position) override;
    bool cancelled() const override { return cancelled_; }
    void pump() override;
    void hide() override;

protected:
    // A window of the same make with its own caption, object name and
    // cancel text (the download window); not modal.
    TfrmProgress(const char* objectName, const QString& caption, const QString& cancelText, QWidget* parent);
    QLabel* textLabel() const { return lblText_; }

    // Escape and the window's close box cancel like the button; the
    // operation hides the window when it stops.
    void reject() override;

private:
    QLabel* lblText_ = nullptr;
    QProgressBar* bar_ = nullptr;
    bool cancelled_ = false;
};

}  // namespace cf::ui
