#pragma once
// TfrmMsnTip: the server's messages one after another at the bottom right of
// the screen, above every other window. "关闭" (or a click on the text or the
// link, which opens the link first) fades the message out; the next one
// follows after the interval, and after the last the window frees itself.

#include <QWidget>

#include <chrono>

#include "app/tip_sequence.h"

class QLabel;
class QPushButton;

namespace cf::ui {

class TfrmMsnTip : public QWidget {
    Q_OBJECT
public:
    explicit TfrmMsnTip(online::MessageList messages, std::chrono::milliseconds interval = app::kTipInterval);

    // Slides the first message in.
    void start() { showCurrent(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showCurrent();
    void openLink();
    void closeTip();

    app::TipSequence sequence_;
    std::chrono::milliseconds interval_;
    QLabel* caption_ = nullptr;
    QLabel* text_ = nullptr;
    QPushButton* link_ = nullptr;
    bool fading_ = false;
};

}  // namespace cf::ui
