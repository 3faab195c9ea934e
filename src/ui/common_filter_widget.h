#pragma once
// TfrmCommFlt: the common filter frame on "常用过滤": 17 rows of
// [tick] ≤ item ≤ [min] [max] [tolerance tick] over the frame model.
// Clicking a row's label asks the owner's assistant about its item and
// selects the range it answers.

#include <QWidget>

#include <array>
#include <functional>
#include <string>

#include "app/common_filter_frame.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;

namespace cf::ui {

class TfrmCommFlt : public QWidget {
    Q_OBJECT
public:
    TfrmCommFlt(app::CommonFilterFrame& model, QWidget* parent = nullptr);

    // Shows the model again (after loading a plan or settings file).
    void refresh();
    // `open` asks the range assistant about an item and gives its answer
    // (empty when the user took none). Without it the labels do nothing.
    void setAssistant(std::function<std::string(const std::string& item)> open);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct RowWidgets {
        QCheckBox* use;
        QComboBox* min;
        QComboBox* max;
        QCheckBox* tolerance;
        QLabel* label;
    };
    void buildRow(int row, QGridLayout* grid);
    void storeRow(int row);
    void askAssistant(int row);

    app::CommonFilterFrame& model_;
    std::array<RowWidgets, app::kCommonRowCount> rows_{};
    std::function<std::string(const std::string& item)> assistant_;
    bool refreshing_ = false;
};

}  // namespace cf::ui
