#pragma once
// The collapsible "论坛热点推荐" panel under the bet list: its heading opens
// and closes it; its links open in the desktop's browser.

#include <QWidget>

#include <vector>

#include "app/hot_links.h"

class QLabel;
class QToolButton;

namespace cf::ui {

class LinksPanel : public QWidget {
    Q_OBJECT
public:
    explicit LinksPanel(QWidget* parent = nullptr);

    void setLinks(const std::vector<app::HotLink>& links);

private:
    QToolButton* heading_ = nullptr;
    QLabel* links_ = nullptr;
};

}  // namespace cf::ui
