#pragma once
// The bet list of "③ 投注结果": number and the three digits per row. Only
// Ctrl+C (copy), Ctrl+A (select all) and Ctrl+X (delete rows) act on it.

#include <QTableWidget>

#include <string>
#include <vector>

namespace cf::ui {

class BetListView : public QTableWidget {
    Q_OBJECT
public:
    explicit BetListView(QWidget* parent = nullptr);

    void showCodes(const std::vector<std::string>& codes);
    // The selected rows, from the last up.
    std::vector<int> selectedRows() const;
    // The selected rows as shown ("1 2 3"), from the last selected up.
    std::vector<std::string> selectedTexts() const;
    // What Ctrl+C puts on the clipboard.
    QString copyText() const;
    void copySelection() const;

signals:
    void deleteRequested();

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

// "1 2 3" for the code "123" (the digits of a tagged line).
std::string displayDigits(const std::string& line);

}  // namespace cf::ui
