/*
 * A bordered label that shows, for a chosen name, the digit-class text built from the indicator
 * context it keeps by reference.
 */
#include "ui/filter_dialogs/digit_class_panel.h"

#include "app/filter_dialogs/digit_class_text.h"
#include "ui/qt_text.h"

namespace cf::ui {

DigitClassPanel::DigitClassPanel(const number::IndicatorContext& indicators, QWidget* parent)
    : QLabel(parent), indicators_(indicators) {
    setObjectName(QStringLiteral("lblDigitClasses"));
    setFrameShape(QFrame::StyledPanel);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for three lines of text plus 12 pixels for the frame and padding.
    setMinimumHeight(fontMetrics().height() * 3 + 12);
}

void DigitClassPanel::showClassesOf(std::string_view name) {
    // CRLF line ends are turned into LF so the label does not show extra breaks.
    setText(qs(app::DigitClassText(name, indicators_)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

}  // namespace cf::ui
