#include "ui/filter_dialogs/kinds/flt_odd_even_dialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/filter_dialogs/pattern_all_lines.h"
#include "ui/qt_text.h"

namespace cf::ui {

namespace {

// The size and route dialogs offer the same items.
std::vector<std::string_view> sizeItems() {
    return {"百位数", "十位数", "个位数", "合值", "跨度值", "平均值", "最大数", "中间数", "最小数"};
}

const ClassDialogKind& oddEvenKind() {
    static const ClassDialogKind kind{
        .filterName = "奇偶过滤",
        .helpContext = 458,
        .items = {"百位数", "十位数", "个位数", "和数值", "跨度值", "码距值", "位积和", "平均值", "最大数", "中间数",
                  "最小数"},
        .choiceTitle = QStringLiteral("奇偶选择"),
        .choices = {{QStringLiteral("奇数"), "1"}, {QStringLiteral("偶数"), "0"}},
        .otherValueChoice = 1,
        .note = QStringLiteral("注：1为奇数，0为偶数　")};
    return kind;
}

const ClassDialogKind& bigSmallKind() {
    static const ClassDialogKind kind{.filterName = "大小过滤",
                                      .helpContext = 471,
                                      .items = sizeItems(),
                                      .choiceTitle = QStringLiteral("大小选择"),
                                      .choices = {{QStringLiteral("大数"), "1"}, {QStringLiteral("小数"), "0"}},
                                      .otherValueChoice = 1,
                                      .note = QStringLiteral("注：1为大数，0为小数　")};
    return kind;
}

const ClassDialogKind& lu012Kind() {
    static const ClassDialogKind kind{
        .filterName = "012路过滤",
        .helpContext = 472,
        .items = sizeItems(),
        .choiceTitle = QStringLiteral("012路选择"),
        .choices = {{QStringLiteral("０ 路"), "0"}, {QStringLiteral("１ 路"), "1"}, {QStringLiteral("２ 路"), "2"}},
        .otherValueChoice = -1,
        .note = QString()};
    return kind;
}

}  // namespace

TfrmFltOddEven::TfrmFltOddEven(const app::FilterDialogContext& context, QWidget* parent)
    : TfrmFltOddEven(context, oddEvenKind(), parent) {}

TfrmFltOddEven::TfrmFltOddEven(const app::FilterDialogContext& context, const ClassDialogKind& kind, QWidget* parent)
    : TFltSupBaseForm(context, kind.helpContext, ownChoice(QStringLiteral("过滤操作")), parent), kind_(kind) {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    cbxType_ = new QComboBox(row);
    cbxType_->setObjectName(QStringLiteral("cbxType"));
    for (std::string_view item : kind.items) cbxType_->addItem(qs(item));
    layout->addWidget(new QLabel(QStringLiteral("类型选择"), row));
    layout->addWidget(cbxType_, 1);
    editorLayout()->addWidget(row);
    editorLayout()->addWidget(createChoices());
    auto* note = new QLabel(kind.note, this);
    note->setObjectName(QStringLiteral("lblClassNote"));
    note->setVisible(!kind.note.isEmpty());
    editorLayout()->addWidget(note);
    editorLayout()->addWidget(addLaterButton("btnAssistant", QStringLiteral("过滤助手"), this));
    editorLayout()->addStretch();
    addAllButton([this] { return app::ClassValueLines(kind_.filterName, kind_.items, this->context().indicators); });
    setAssistantButtons(true, true);
}

QWidget* TfrmFltOddEven::createChoices() {
    auto* group = new QGroupBox(kind_.choiceTitle, this);
    group->setObjectName(QStringLiteral("grpClassValue"));
    auto* row = new QHBoxLayout(group);
    for (const Choice& choice : kind_.choices) {
        auto* button = new QRadioButton(choice.shown, group);
        button->setObjectName(QStringLiteral("rdbClassValue") + qs(choice.stored));
        row->addWidget(button);
        rdbValues_.push_back(button);
    }
    rdbValues_.front()->setChecked(true);
    return group;
}

std::string TfrmFltOddEven::BuildConditionBody() {
    std::string value;
    for (size_t i = 0; i < rdbValues_.size(); ++i)
        if (rdbValues_[i]->isChecked()) value = kind_.choices[i].stored;
    return utf8(cbxType_->currentText()) + ":" + value;
}

void TfrmFltOddEven::ShowConditionBody(const std::string& body) {
    const size_t colon = body.find(':');
    cbxType_->setCurrentIndex(cbxType_->findText(qs(body.substr(0, colon))));
    const std::string value = colon == std::string::npos ? std::string() : body.substr(colon + 1);
    int chosen = kind_.otherValueChoice;
    for (size_t i = 0; i < kind_.choices.size(); ++i)
        if (kind_.choices[i].stored == value) chosen = static_cast<int>(i);
    if (chosen >= 0) rdbValues_[static_cast<size_t>(chosen)]->setChecked(true);
}

TfrmFltBigSmall::TfrmFltBigSmall(const app::FilterDialogContext& context, QWidget* parent)
    : TfrmFltOddEven(context, bigSmallKind(), parent) {}

TfrmFltBigSmall::TfrmFltBigSmall(const app::FilterDialogContext& context, const ClassDialogKind& kind, QWidget* parent)
    : TfrmFltOddEven(context, kind, parent) {}

TfrmFlt012Lu::TfrmFlt012Lu(const app::FilterDialogContext& context, QWidget* parent)
    : TfrmFltBigSmall(context, lu012Kind(), parent) {}

}  // namespace cf::ui
