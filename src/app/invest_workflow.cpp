/*
 * Runs the betting plan dialog's two commands through a Dialogs interface. compute reads the form,
 * builds the plan and keeps its table rows, and save asks for a file, picks an export format and
 * writes those kept rows. save always writes rows_ as the last compute left them, which is empty
 * before any compute.
 */
#include "app/invest_workflow.h"

#include "app/invest_export.h"
#include "base/ascii_case.h"

namespace cf::app {

namespace {

// The format named by the typed extension, else the chosen type.
const InvestFileFormat& formatFor(const FileDialogAnswer& answer) {
    // An extension typed into the name that matches a format's own extension wins over the type
    // chosen in the dialog; the comparison uses the lower-cased extension.
    const auto& formats = investFileFormats();
    const std::string extension = base::lowerExtension(answer.file);
    for (const auto& format : formats) {
        if (extension == "." + format.extension) return format;
    }
    // A type index out of range, including -1, falls back to the first format.
    const bool known = answer.typeIndex >= 0 && answer.typeIndex < static_cast<int>(formats.size());
    return formats[known ? answer.typeIndex : 0];
}

FileDialogRequest saveRequest() {
    FileDialogRequest request{std::string(kInvestSaveTitle), {}, std::string(kInvestProposedName), {}, 0};
    for (const auto& format : investFileFormats()) request.types.push_back(format.type);
    return request;
}

}  // namespace

InvestWorkflow::InvestWorkflow(Dialogs& dialogs, std::function<void()> tableChanged)
    : dialogs_(dialogs), tableChanged_(std::move(tableChanged)) {}

void InvestWorkflow::compute(const InvestForm& form) {
    tools::PlanInputs inputs;
    try {
        // A form that cannot be read returns before rows_ is touched, so the previous table stays.
        inputs = readPlanInputs(form);
    } catch (const InvestInputError& e) {
        dialogs_.error(e.what());
        return;
    }
    const tools::Plan plan = tools::computePlan(inputs);
    // A plan that does not fit still replaces the rows, and tableChanged_ runs before the message,
    // so the table is already redrawn when the user reads it.
    rows_ = investRows(plan);
    if (tableChanged_) tableChanged_();
    if (!plan.fits) dialogs_.information(kPlanDoesNotFit);
}

void InvestWorkflow::save() {
    const auto answer = dialogs_.saveFile(saveRequest());
    if (!answer) return;
    const InvestFileFormat& format = formatFor(*answer);
    std::filesystem::path file = answer->file;
    // Only a name without any extension gets the format's extension. A name with an unknown
    // extension keeps it: "plan.dat" with type index 0 is written in the first format under that
    // name.
    if (!file.has_extension()) file += "." + format.extension;
    if (const base::Status saved = format.write(file, rows_); !saved)
        dialogs_.error(saved.message());
    else
        dialogs_.information(investSavedMessage(file));
}

}  // namespace cf::app
