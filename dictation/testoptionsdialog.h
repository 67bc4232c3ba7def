#pragma once

#include "testpick.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class Prompter;

// "测试选项": the tier, the count and the green choice of the next test pick. It
// opens on tier 0 with green characters left out; the count only changes once "确定"
// accepts it, so closing by the close box keeps the count of the last pick.
class TestOptionsDialog : public QDialog
{
    Q_OBJECT
public:
    TestOptionsDialog(int lastCount, Prompter &prompter, QWidget *parent = nullptr);

    // The choices as they stand, however the window was closed.
    const TestPick::Options &options() const { return m_options; }

private:
    void onOkClicked();

    Prompter &m_prompter;
    TestPick::Options m_options;
    QLineEdit *countEdit = nullptr;
};
