#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
struct DictationState;

// "设置": the range of the range worksheet, a count and a start number. The range
// is kept only on "确定"; the close box keeps the range chosen before.
class Form6 : public QDialog
{
    Q_OBJECT
public:
    explicit Form6(DictationState &state, QWidget *parent = nullptr);

    QLabel *Label1;
    QLineEdit *Text1;
    QLabel *Label2;
    QLineEdit *Text2;
    QLabel *Label3;
    QPushButton *Command1;

private:
    void showSummary();
    void Command1_Click();

    DictationState &m_state;
};
