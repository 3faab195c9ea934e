#pragma once
// TfrmDownLoad: the "文件下载" window of a file download. It stays on top of
// its owner without blocking it, shows the notice and a bar following the
// received bytes, and "取消(&C)" (or Escape) stops the transfer.

#include "ui/progress_window.h"

namespace cf::ui {

class TfrmDownLoad : public TfrmProgress {
    Q_OBJECT
public:
    explicit TfrmDownLoad(QWidget* parent = nullptr);

    // Position 0 also centres the window on its owner and paints it at once.
    void setPosition(int position) override;
};

}  // namespace cf::ui
