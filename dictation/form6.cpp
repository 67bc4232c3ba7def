/*
 * Turns a count and a start number into the first and last number of a worksheet range. Each edit
 * of either field refreshes a summary line, while the shared DictationState is written only when
 * the button is pressed. Form3 runs the dialog modally and then prints from PrintHao1 and
 * PrintHao2.
 */
#include "form6.h"

#include "dictationstate.h"
#include "printsheet.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Form6::Form6(DictationState &state, QWidget *parent)
    : QDialog(parent)
    , m_state(state)
{
    setWindowTitle(QStringLiteral("设置"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                   | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    Label1 = new QLabel(QStringLiteral("你想打印多少个字？"), this);
    Text1 = new QLineEdit(QStringLiteral("20"), this);
    Text1->setAccessibleName(Label1->text());
    Label2 = new QLabel(QStringLiteral("你想从哪个编号的字开始？"), this);
    Text2 = new QLineEdit(QStringLiteral("6729"), this);
    Text2->setAccessibleName(Label2->text());
    Label3 = new QLabel(this);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setStyleSheet(QStringLiteral("color: red;"));
    Label3->setAccessibleDescription(QStringLiteral("要打印的字的编号范围"));
    Command1 = new QPushButton(QStringLiteral("确定"), this);
    Command1->setDefault(true);

    auto *fields = new QGridLayout;
    fields->addWidget(Label1, 0, 0);
    fields->addWidget(Text1, 0, 1);
    fields->addWidget(Label2, 1, 0);
    fields->addWidget(Text2, 1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(Label3);
    layout->addWidget(Command1, 0, Qt::AlignHCenter);
    // The dialog keeps to its size hint, so it resizes itself when the summary text changes
    // length.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // textChanged reports later edits only, so the summary of the initial values needs this call.
    showSummary();
    connect(Text1, &QLineEdit::textChanged, this, &Form6::showSummary);
    connect(Text2, &QLineEdit::textChanged, this, &Form6::showSummary);
    connect(Command1, &QPushButton::clicked, this, &Form6::Command1_Click);
}

void Form6::showSummary()
{
    Label3->setText(PrintSheet::RangeSummary(Text1->text(), Text2->text()));
}

// There is no refusal here: whatever RangeFromFields returns is stored and the dialog closes. Both
// helpers take the count first, then the start number.
void Form6::Command1_Click()
{
    const PrintSheet::Range range = PrintSheet::RangeFromFields(Text1->text(), Text2->text());
    m_state.PrintHao1 = range.first;
    m_state.PrintHao2 = range.last;
    accept();
}
