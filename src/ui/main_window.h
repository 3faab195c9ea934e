#pragma once
// TfrmMainBase: the main window, arranged as the three numbered steps.

#include <QMainWindow>

class QGroupBox;

namespace cf::ui {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(const QString& caption, QWidget* parent = nullptr);

    QGroupBox* betStep() const { return betStep_; }
    QGroupBox* filterStep() const { return filterStep_; }
    QGroupBox* resultStep() const { return resultStep_; }

private:
    QGroupBox* betStep_;
    QGroupBox* filterStep_;
    QGroupBox* resultStep_;
};

}  // namespace cf::ui
