#pragma once
// TfrmBatchFltValidate: "批量方案过滤校验", validation of a list of plan files
// under the batch tolerance, opened by the batch filter window.

#include "ui/flt_validate_base.h"

namespace cf::ui {

class TfrmBatchFltValidate : public TfrmFltValidateBase {
    Q_OBJECT
public:
    TfrmBatchFltValidate(std::vector<analysis::TFltProjectSet> plans, analysis::BatchTolerance tolerance,
                         ValidationServices services, QWidget* parent = nullptr);

protected:
    analysis::ReportResult buildReport(const std::vector<std::string>& lines, bool showAll) override;

private:
    std::vector<analysis::TFltProjectSet> plans_;
    analysis::BatchTolerance tolerance_;
};

}  // namespace cf::ui
