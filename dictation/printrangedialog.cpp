/*
 * Asks for a count and a start number and turns them into the range to print. Every edit of either
 * field refreshes the red summary, while m_range stays at the range passed in until 确定 replaces
 * it. The caller can therefore read range() after exec() without checking how the window was
 * closed.
 */
#include "printrangedialog.h"

#include "objectnames.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

PrintRangeDialog::PrintRangeDialog(const PrintSheet::Range &chosenBefore, QWidget *parent)
    : QDialog(parent)
    , m_range(chosenBefore)
{
    setWindowTitle(QStringLiteral("设置"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);

    auto *countPrompt = new QLabel(QStringLiteral("你想打印多少个字？"), this);
    // Both fields open with fixed texts, not with chosenBefore, which lives on only in m_range.
    countEdit = named(new QLineEdit(QStringLiteral("20"), this), QStringLiteral("countEdit"));
    countEdit->setAccessibleName(countPrompt->text());
    auto *startPrompt = new QLabel(QStringLiteral("你想从哪个编号的字开始？"), this);
    startEdit = named(new QLineEdit(QStringLiteral("6729"), this), QStringLiteral("startEdit"));
    startEdit->setAccessibleName(startPrompt->text());
    summaryLabel = named(new QLabel(this), QStringLiteral("summaryLabel"));
    summaryLabel->setAlignment(Qt::AlignCenter);
    summaryLabel->setStyleSheet(QStringLiteral("color: red;"));
    summaryLabel->setAccessibleDescription(QStringLiteral("要打印的字的编号范围"));
    auto *okButton = named(new QPushButton(QStringLiteral("确定"), this), QStringLiteral("okButton"));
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
    // Ties the window to its layout's size hint, so it grows and shrinks with the summary text.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The initial texts were set before the connections below, so the first summary has to be
    // filled in by hand.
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
    // Stored before accept() ends exec(), so the caller finds the new range when exec() returns.
    m_range = PrintSheet::rangeFromFields(countEdit->text(), startEdit->text());
    accept();
}
