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
class Form5 : public QDialog
{
    Q_OBJECT
public:
    Form5(DictationState &state, Prompter &prompter, QWidget *parent = nullptr);

    QLabel *Label1;
    std::array<QRadioButton *, 13> Option1;
    QLabel *Label2;
    QLineEdit *Text1;
    QLabel *Label3;
    QCheckBox *Check1;
    QLabel *Label4;
    QPushButton *Command1;

private:
    void Command1_Click();

    DictationState &m_state;
    Prompter &m_prompter;
};
