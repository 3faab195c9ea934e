#pragma once
// What the betting plan dialog (TfrmInvest) does, without widgets: "计 算"
// rebuilds the table from the form, "保 存" saves it in the chosen format.

#include <functional>
#include <vector>

#include "app/dialogs.h"
#include "app/invest_form.h"
#include "app/invest_table.h"

namespace cf::app {

class InvestWorkflow {
public:
    // `tableChanged` runs after every rebuild, before any message about it.
    explicit InvestWorkflow(Dialogs& dialogs, std::function<void()> tableChanged = {});

    // A form that cannot be read shows why and leaves the table as it was; a
    // plan that does not fit keeps the rows of the issues before the failing
    // one and says so.
    void compute(const InvestForm& form);

    // Asks for the file and its type; cancel does nothing. Says where the
    // plan went, or why it could not be written.
    void save();

    const std::vector<InvestRow>& rows() const { return rows_; }

private:
    Dialogs& dialogs_;
    std::function<void()> tableChanged_;
    std::vector<InvestRow> rows_;
};

}  // namespace cf::app
