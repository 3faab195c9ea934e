#pragma once
// TfrmDownLoad: the "文件下载" window of a file download. It stays on top of
// its owner without blocking it and shows the notice and a bar following the
// received bytes; "取消(&C)" (or Escape) asks to stop the transfer.

#include "ui/progress_window.h"

namespace cf::ui {

class TfrmDownLoad : public TfrmProgress {
    Q_OBJECT
public:
    explicit TfrmDownLoad(QWidget* parent = nullptr);

    // Position 0 also centres the window on its owner and paints it at once.
    void setPosition(int position) override;

signals:
    // The transfer runs on a worker, which nobody polls: the download is
    // stopped through this signal.
    void cancelRequested();

protected:
    void reject() override;
};

}  // namespace cf::ui
