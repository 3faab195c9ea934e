#pragma once
// Starts the external printing programs as detached processes, with their
// arguments as a list (no shell between).

#include <QProcess>
#include <QStringList>

#include "app/print_programs.h"
#include "ui/qt_text.h"

namespace cf::ui {

class DetachedProgramStarter : public app::ProgramStarter {
public:
    bool start(const std::string& program, const std::vector<std::string>& arguments) override {
        QStringList list;
        for (const auto& a : arguments) list << qs(a);
        return QProcess::startDetached(qs(program), list);
    }
};

}  // namespace cf::ui
