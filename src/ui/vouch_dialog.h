#pragma once
// TfrmVouch ("智能荐号"): the user ticks recommendation bases, "推荐" lists
// the recommended codes; rows can be deleted, the result saved or generated
// in batch per basis, and "投 注" closes the dialog (Accepted) handing the
// codes to the main window.

#include <QDialog>

#include <array>
#include <filesystem>
#include <string>

#include "app/dialogs.h"
#include "base/ext_ini_file.h"
#include "core/number/indicator_context.h"
#include "tools/smart_vouch.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace cf::ui {

inline constexpr int kVouchHelpPage = 508;

// What the dialog works with; the context (selected issue, reference
// result, history) and the configuration must outlive it.
struct VouchInputs {
    const number::IndicatorContext& context;
    app::Dialogs& dialogs;
    base::TExtIniFile& config;
    std::filesystem::path programFolder;
    std::filesystem::path userFolder;  // where "保 存" starts
    std::string lotteryName;           // LotteryName of the current game
};

class TfrmVouch : public QDialog {
    Q_OBJECT
public:
    explicit TfrmVouch(VouchInputs inputs, QWidget* parent = nullptr);

    // The result codes in result order.
    const bets::CodeList& codes() const { return vouch_.Result(); }
    // After "投 注" closed the dialog: the codes joined by CR LF; empty when
    // it was closed any other way.
    std::string chipText() const;

private:
    void recommend();
    void deleteSelected();
    void clearResult();
    void save();
    void generateBatch();
    void toggleAll();
    void chip();
    void copyTicks();
    void untickAll();
    void showResult();

    VouchInputs in_;
    tools::TSmartVouch vouch_;
    std::array<QCheckBox*, tools::kVouchBasisCount> boxes_{};
    QTableWidget* lstResult_ = nullptr;
    QLabel* lblCount_ = nullptr;
    QPushButton* btnSel_ = nullptr;
};

}  // namespace cf::ui
