// betplanner: the betting plan calculator on its own.

#include <QApplication>
#include <QScreen>

#include "app/invest_form.h"
#include "ui/invest_dialog.h"
#include "ui/qt_text.h"
#include "ui/translations.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    cf::ui::installQtTranslations(app);
    const QString caption = cf::ui::qs(cf::app::kPlannerCaption);
    QApplication::setApplicationName(caption);

    cf::ui::TfrmInvest window(caption);
    const QRect screen = window.screen()->availableGeometry();
    window.move(screen.center() - window.rect().center());
    window.show();
    return app.exec();
}
