#pragma once
// TfrmBroadcast: the maker's broadcast page in a borderless window with
// rounded corners. Dragging its picture moves it; a click on the picture opens
// the maker's home page. Not modal; closing frees it.

#include <QPoint>
#include <QWidget>

#include <string>

#include "app/broadcast_rule.h"
#include "app/broadcast_service.h"

class QLabel;
class QTextBrowser;

namespace cf::ui {

class TfrmBroadcast : public QWidget {
    Q_OBJECT
public:
    explicit TfrmBroadcast(std::string homePage, QWidget* parent = nullptr);

    // Shows the page and brings the window to the front.
    void open(const app::BroadcastPage& page);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::string homePage_;
    QLabel* picture_ = nullptr;
    QTextBrowser* browser_ = nullptr;
    QPoint pressedAt_;
};

}  // namespace cf::ui
