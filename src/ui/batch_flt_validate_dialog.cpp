/*
 * Validates a list of plans under a batch tolerance, both fixed at construction. The base class
 * supplies the lines and the validation run, and buildReport passes them with the plans and
 * tolerance to buildBatchReport, ignoring showAll.
 */
#include "ui/batch_flt_validate_dialog.h"

namespace cf::ui {

TfrmBatchFltValidate::TfrmBatchFltValidate(std::vector<analysis::TFltProjectSet> plans,
                                           analysis::BatchTolerance tolerance, ValidationServices services,
                                           QWidget* parent)
    : TfrmFltValidateBase("frmBatchFltValidate", std::move(services), parent),
      plans_(std::move(plans)),
      tolerance_(tolerance) {
    setWindowTitle(QStringLiteral("批量方案过滤校验"));
}

analysis::ReportResult TfrmBatchFltValidate::buildReport(const std::vector<std::string>& lines, bool) {
    return analysis::buildBatchReport(plans_, tolerance_, lines, validationRun());
}

}  // namespace cf::ui
