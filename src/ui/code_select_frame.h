#pragma once
// TfraCodeSelect: a three-digit code picked with one drop-down list of the
// digits 0-9 per position (百位, 十位, 个位).

#include <QWidget>

#include <array>
#include <string>
#include <string_view>

class QComboBox;

namespace cf::ui {

class TfraCodeSelect : public QWidget {
    Q_OBJECT
public:
    explicit TfraCodeSelect(QWidget* parent = nullptr);

    // The three selected digits, hundreds first.
    std::string code() const;
    // Selects the digits of the text position by position; a position without
    // a digit keeps its selection, so an empty text changes nothing.
    void setCode(std::string_view code);

private:
    std::array<QComboBox*, 3> digits_{};
};

}  // namespace cf::ui
