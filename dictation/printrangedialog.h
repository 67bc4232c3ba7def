#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
struct DictationState;

// "设置": the range of the range worksheet, a count and a start number. The range
// is kept only on "确定"; the close box keeps the range chosen before.
class PrintRangeDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PrintRangeDialog(DictationState &state, QWidget *parent = nullptr);

    QLabel *countPrompt;
    QLineEdit *countEdit;
    QLabel *startPrompt;
    QLineEdit *startEdit;
    QLabel *summaryLabel;
    QPushButton *okButton;

private:
    void showSummary();
    void onOkClicked();

    DictationState &m_state;
};
