#pragma once
// TfrmCheckSelectChip ("27注校验选注"): the own tolerance and the two
// conditions of the 27-bet check; "开始校验选注" checks the main window's bets
// against the working bet result file and rewrites the working files. The
// settings text lives in the INI file between openings.

#include <array>
#include <optional>

#include "app/check27_run.h"
#include "ui/filter_dialogs/tolerance_dialog.h"

class QCheckBox;
class QSpinBox;

namespace cf::ui {

inline constexpr const char* kCheckSelectChipSection = "27注校验选注";
inline constexpr const char* kCheckSelectChipKey = "frmCheckSelectChip";

class TfrmCheckSelectChip : public TFltBaseSupForm {
    Q_OBJECT
public:
    // `context` gives the message boxes and the INI file; `bets` are the main
    // window's bets, checked in their order.
    TfrmCheckSelectChip(const app::FilterDialogContext& context, app::Progress& progress,
                        const bets::WorkingFiles& files, bets::CodeList bets, QWidget* parent = nullptr);

    std::vector<std::string> GetConditionLines() const override;
    void SetConditionLines(const std::vector<std::string>& lines) override;

    // The outcome of the last "开始校验选注" that rewrote the working files:
    // its kept bets are the new bet set. Nothing when no check ran through.
    const std::optional<app::Check27Result>& Result() const { return result_; }

    void done(int result) override;

private:
    struct Condition {
        int positions = 0;
        QCheckBox* tick = nullptr;
        QSpinBox* min = nullptr;
        QSpinBox* max = nullptr;
    };
    Condition createCondition(int positions, int top, const QString& label);
    void startCheck();

    app::Progress& progress_;
    const bets::WorkingFiles& files_;
    bets::CodeList bets_;
    std::array<Condition, 2> conditions_;
    std::optional<app::Check27Result> result_;
};

}  // namespace cf::ui
