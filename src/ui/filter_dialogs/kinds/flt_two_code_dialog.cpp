/*
 * Sets up the 二码过滤 editor: a pair-type combo stores a mode digit from "0" to "3", and the pairs
 * grid is rebuilt from that digit.
 */
#include "ui/filter_dialogs/kinds/flt_two_code_dialog.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace cf::ui {

std::vector<std::string> TfrmFltTwoCode::pairsOf(std::string_view mode) {
    const bool box = mode == "3";
    std::vector<std::string> pairs;
    // In box mode the second digit starts one above the first. With first '0' it gives "01" to
    // "09", 9 pairs; with first '8' only "89"; with first '9' it starts past '9' and gives none,
    // for 9+8+…+1 = 45 in all. Other modes give all 100.
    for (char first = '0'; first <= '9'; ++first)
        for (char second = box ? first + 1 : '0'; second <= '9'; ++second) pairs.push_back({first, second});
    return pairs;
}

TfrmFltTwoCode::TfrmFltTwoCode(const app::FilterDialogContext& context, QWidget* parent)
    : KeyValueDialog(context, 455, "二码过滤", ownChoice(QStringLiteral("③过滤操作"), false, QStringLiteral("滤除　符合以上条件的投注")),
                     parent) {
    addComboPart("cbxTwoCodeType", QStringLiteral("①二码类型"),
                 {{QStringLiteral("百、十位二码"), "0"},
                  {QStringLiteral("十、个位二码"), "1"},
                  {QStringLiteral("百、个位二码"), "2"},
                  {QStringLiteral("组选二码"), "3"}});
    // The value list depends only on key[0], the mode digit of the type combo.
    addValues(QStringLiteral("②选择二码"), TfraValSel::Mode::Character, 10,
              [](const std::vector<std::string>& key) { return pairsOf(key[0]); });
    // The answer is not used.
    addRangeAssistant([this](const std::vector<std::string>& key) { return key[0] + ":" + values()->text(); }, {},
                      "0表示不包含二码\r\n1表示包含二码");
    // Only the first assistant button is enabled.
    setAssistantButtons(true, false);
}

}  // namespace cf::ui
