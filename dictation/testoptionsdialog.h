#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Prompter;
struct DictationState;

// "测试选项": the tier, the count and the green choice of the next test pick. The
// choices take effect as they are made; the count only once "确定" accepts it, so
// closing by the close box leaves the count as it was.
class TestOptionsDialog : public QDialog
{
    Q_OBJECT
public:
    TestOptionsDialog(DictationState &state, Prompter &prompter, QWidget *parent = nullptr);

    QLabel *tierPrompt;
    std::array<QRadioButton *, 13> tierOptions;
    QLabel *countPrompt;
    QLineEdit *countEdit;
    QLabel *countRangeNote;
    QCheckBox *skipKnownCheck;
    QLabel *pickNote;
    QPushButton *okButton;

private:
    void onOkClicked();

    DictationState &m_state;
    Prompter &m_prompter;
};
