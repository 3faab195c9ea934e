/*
 * Builds a collapsible panel: a checkable tool button whose toggled state shows or hides a
 * rich-text label of links and turns its arrow. setLinks rebuilds the label's HTML from the list
 * each time it is called.
 */
#include "ui/links_panel.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/qt_text.h"

namespace cf::ui {

LinksPanel::LinksPanel(QWidget* parent) : QWidget(parent) {
    setObjectName("pnlLinks");
    heading_ = new QToolButton(this);
    heading_->setObjectName("btnLinks");
    heading_->setText(QStringLiteral("论坛热点推荐"));
    heading_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    heading_->setAutoRaise(true);
    heading_->setCheckable(true);
    heading_->setChecked(true);
    heading_->setArrowType(Qt::DownArrow);
    links_ = new QLabel(this);
    links_->setObjectName("lblLinks");
    links_->setOpenExternalLinks(true);
    links_->setTextFormat(Qt::RichText);
    links_->setWordWrap(true);
    // The button starts checked, so the panel starts open with a down arrow.
    connect(heading_, &QToolButton::toggled, this, [this](bool open) {
        heading_->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        links_->setVisible(open);
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(heading_);
    layout->addWidget(links_);
    // Shows the placeholder text before any links arrive.
    setLinks({});
}

void LinksPanel::setLinks(const std::vector<app::HotLink>& links) {
    QString html;
    for (const auto& link : links) {
        // URL and caption are both HTML-escaped, so quotes or angle brackets in them cannot break
        // the anchor markup.
        html += QStringLiteral("<a href=\"%1\">%2</a><br>")
                    .arg(qs(link.url).toHtmlEscaped(), qs(link.caption).toHtmlEscaped());
    }
    links_->setText(html.isEmpty() ? QStringLiteral("暂无推荐") : html);
}

}  // namespace cf::ui
