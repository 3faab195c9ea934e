#pragma once
// TfrmFltShotNum: the dialog of 匹配过滤. "不定位匹配": one set of digits
// for all positions; "定位匹配": a set per position. With the match counts
// ("[匹配个数]"): "M:" counts "|" digits, or "|" hundreds "," tens "," ones.

#include <array>

#include "ui/filter_dialogs/keep_remove_dialog.h"

namespace cf::ui {

class TFramSelNum;
class TfraValSel;

class TfrmFltShotNum : public TFltSupBaseForm {
    Q_OBJECT
public:
    TfrmFltShotNum(const app::FilterDialogContext& context, QWidget* parent = nullptr);

protected:
    std::optional<filters::BodyFields> conditionFields() override;
    void showConditionFields(const filters::BodyFields& fields) override;

private:
    QWidget* createAnyPosition();
    QWidget* createPositions();
    QWidget* fillButtons(const char* allName, const char* clearName, std::vector<TFramSelNum*> frames);
    void emptyFrames();

    QRadioButton* rdbAnyPos_ = nullptr;
    QRadioButton* rdbPosition_ = nullptr;
    QWidget* anyButtons_ = nullptr;
    QWidget* positionButtons_ = nullptr;
    TFramSelNum* all_ = nullptr;
    std::array<TFramSelNum*, 3> positions_{};
    TfraValSel* counts_ = nullptr;
};

}  // namespace cf::ui
