#pragma once
// A fresh program folder with the objects the workflows of the main window
// share: configuration, fake dialogs, the file chooser and the bet settings.

#include <gtest/gtest.h>

#include "app/file_chooser.h"
#include "core/bets/chip_in.h"
#include "support/fake_dialogs.h"
#include "support/temp_dir.h"

namespace cf::test {

class WorkspaceFixture : public ::testing::Test {
protected:
    using Shown = FakeDialogs::Shown;

    TempDir dir_;
    base::ProgramFolder folder_{dir_.path()};
    base::TExtIniFile config_{folder_.path("sschmx.ini")};
    FakeDialogs dialogs_;
    app::FileChooser chooser_{dialogs_, config_};
    bets::TChipIn chip_{bets::WorkingFiles::in(folder_), "2009-01-20"};

    // The next open or save dialog answers with `file`.
    void chooseFile(const std::filesystem::path& file) { dialogs_.files.push_back(app::FileDialogAnswer{file, 0}); }
};

}  // namespace cf::test
