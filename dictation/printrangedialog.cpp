#include "printrangedialog.h"

#include "dictationstate.h"
#include "printsheet.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

PrintRangeDialog::PrintRangeDialog(DictationState &state, QWidget *parent)
    : QDialog(parent)
    , m_state(state)
{
    setWindowTitle(QStringLiteral("设置"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                   | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    countPrompt = new QLabel(QStringLiteral("你想打印多少个字？"), this);
    countEdit = new QLineEdit(QStringLiteral("20"), this);
    countEdit->setAccessibleName(countPrompt->text());
    startPrompt = new QLabel(QStringLiteral("你想从哪个编号的字开始？"), this);
    startEdit = new QLineEdit(QStringLiteral("6729"), this);
    startEdit->setAccessibleName(startPrompt->text());
    summaryLabel = new QLabel(this);
    summaryLabel->setAlignment(Qt::AlignCenter);
    summaryLabel->setStyleSheet(QStringLiteral("color: red;"));
    summaryLabel->setAccessibleDescription(QStringLiteral("要打印的字的编号范围"));
    okButton = new QPushButton(QStringLiteral("确定"), this);
    okButton->setDefault(true);

    auto *fields = new QGridLayout;
    fields->addWidget(countPrompt, 0, 0);
    fields->addWidget(countEdit, 0, 1);
    fields->addWidget(startPrompt, 1, 0);
    fields->addWidget(startEdit, 1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(summaryLabel);
    layout->addWidget(okButton, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    showSummary();
    connect(countEdit, &QLineEdit::textChanged, this, &PrintRangeDialog::showSummary);
    connect(startEdit, &QLineEdit::textChanged, this, &PrintRangeDialog::showSummary);
    connect(okButton, &QPushButton::clicked, this, &PrintRangeDialog::onOkClicked);
}

void PrintRangeDialog::showSummary()
{
    summaryLabel->setText(PrintSheet::rangeSummary(countEdit->text(), startEdit->text()));
}

void PrintRangeDialog::onOkClicked()
{
    const PrintSheet::Range range = PrintSheet::rangeFromFields(countEdit->text(), startEdit->text());
    m_state.printFrom = range.first;
    m_state.printTo = range.last;
    accept();
}
