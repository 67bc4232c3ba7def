/*
 * Runs the dialog that turns one source into a printable sheet. The radio buttons and the answer
 * key box are the only record of the choice: sheet() and fileName() read them anew at each call,
 * so opening, saving and printing follow what is chosen at that moment. Opening and saving both go
 * through writePdf, which reports its own failures, while printing paints straight onto the
 * printer. The web page kind makes no sheet here; it only sets a flag and closes the dialog for
 * the caller to act on.
 */
#include "worksheetdialog.h"

#include "atomicfile.h"
#include "changinglabel.h"
#include "desktop.h"
#include "dictationsheet.h"
#include "objectnames.h"
#include "platform.h"
#include "practicesheet.h"
#include "printing.h"
#include "prompter.h"
#include "sheetpainter.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

// The platform and the stroke data are kept by reference and must outlive the dialog. The paper is
// read from the settings once, so the label, the layout and the printer's page size agree for as
// long as the dialog is open.
WorksheetDialog::WorksheetDialog(Platform &platform, const AppDir &dir, const StrokeDataFile &strokes,
                                 WorksheetSource source, Offer offer, QWidget *parent)
    : QDialog(parent)
    , m_platform(platform)
    , m_dir(dir)
    , m_source(std::move(source))
    , m_paper(Paper::named(platform.settings().sheetPaperSize))
    , m_strokes(strokes)
{
    setWindowTitle(QStringLiteral("打印练习纸"));
    setModal(true);
    askSavePath = [this](const QString &suggested) {
        return QFileDialog::getSaveFileName(this, QStringLiteral("另存为"), suggested, QStringLiteral("PDF (*.pdf)"));
    };
    buildControls(offer);
    layOut();
    // Connected only after the controls have their first values; otherwise ticking the answer key
    // box from the settings would write the setting back. No toggle has been handled by then, so
    // onKindChosen is called once by hand to set what is enabled.
    wire();
    onKindChosen();
}

void WorksheetDialog::buildControls(Offer offer)
{
    sourceLabel = named(new QLabel(m_source.summary(), this), QStringLiteral("sourceLabel"));
    sourceLabel->setWordWrap(true);
    dictationKindButton = named(new QRadioButton(DictationSheet::Title, this), QStringLiteral("dictationKindButton"));
    practiceKindButton = named(new QRadioButton(PracticeSheet::Title, this), QStringLiteral("practiceKindButton"));
    // Stays null when not offered, so each use of this button tests it first.
    if (offer == Offer::PdfOrWebPage)
        webPageKindButton = named(new QRadioButton(QStringLiteral("网页 print.htm（在浏览器里打印）"), this),
                                  QStringLiteral("webPageKindButton"));
    dictationKindButton->setChecked(true);
    answerKeyCheckBox = named(new QCheckBox(QStringLiteral("附答案"), this), QStringLiteral("answerKeyCheckBox"));
    answerKeyCheckBox->setChecked(Settings::load(m_dir).sheetAnswerKey);
    paperLabel =
        named(new QLabel(QStringLiteral("纸张：%1").arg(Paper::name(m_paper)), this), QStringLiteral("paperLabel"));
    openButton = named(new QPushButton(QStringLiteral("打开"), this), QStringLiteral("openButton"));
    openButton->setDefault(true);
    saveAsButton = named(new QPushButton(QStringLiteral("另存为…"), this), QStringLiteral("saveAsButton"));
    printButton = named(new QPushButton(QStringLiteral("打印…"), this), QStringLiteral("printButton"));
    closeButton = named(new QPushButton(QStringLiteral("关闭"), this), QStringLiteral("closeButton"));
    savedLabel = named(new ChangingLabel(QStringLiteral("练习纸保存的位置"), this), QStringLiteral("savedLabel"));
    savedLabel->setWordWrap(true);
    savedLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The open button is enabled or disabled only here, so with an empty source it stays off for
    // every kind, the web page included. The other two are decided again in onKindChosen.
    const bool anything = !m_source.entries.isEmpty();
    for (QPushButton *button : {openButton, saveAsButton, printButton})
        button->setEnabled(anything);
}

void WorksheetDialog::layOut()
{
    auto *kinds = new QGroupBox(QStringLiteral("练习纸的种类"), this);
    auto *kindColumn = new QVBoxLayout(kinds);
    for (QRadioButton *button : {dictationKindButton, practiceKindButton, webPageKindButton}) {
        if (button)
            kindColumn->addWidget(button);
        if (button == dictationKindButton) {
            // Indented under its kind, which alone has a key.
            auto *keyRow = new QHBoxLayout;
            keyRow->addSpacing(style()->pixelMetric(QStyle::PM_IndicatorWidth) * 2);
            keyRow->addWidget(answerKeyCheckBox);
            kindColumn->addLayout(keyRow);
        }
    }
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(openButton);
    buttons->addWidget(saveAsButton);
    buttons->addWidget(printButton);
    buttons->addStretch(1);
    buttons->addWidget(closeButton);

    auto *column = new QVBoxLayout(this);
    column->addWidget(sourceLabel);
    column->addWidget(kinds);
    column->addWidget(paperLabel);
    column->addLayout(buttons);
    column->addWidget(savedLabel);
    setMinimumWidth(460);
}

void WorksheetDialog::wire()
{
    // One change of kind toggles two buttons, the old one off and the new one on, so the slot runs
    // twice. That does no harm, as it works everything out from the buttons' present state.
    for (QRadioButton *button : {dictationKindButton, practiceKindButton, webPageKindButton}) {
        if (button)
            connect(button, &QRadioButton::toggled, this, &WorksheetDialog::onKindChosen);
    }
    connect(answerKeyCheckBox, &QCheckBox::toggled, this, &WorksheetDialog::onAnswerKeyToggled);
    connect(openButton, &QPushButton::clicked, this, &WorksheetDialog::onOpenClicked);
    connect(saveAsButton, &QPushButton::clicked, this, &WorksheetDialog::onSaveAsClicked);
    connect(printButton, &QPushButton::clicked, this, &WorksheetDialog::onPrintClicked);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
}

void WorksheetDialog::onKindChosen()
{
    // The web page is written and printed by the caller's browser, never here.
    const bool pdf = !(webPageKindButton && webPageKindButton->isChecked()) && !m_source.entries.isEmpty();
    saveAsButton->setEnabled(pdf);
    printButton->setEnabled(pdf);
    paperLabel->setEnabled(pdf);
    // Disabling keeps the tick: going to the practice sheet and back brings the learner's choice
    // back unchanged.
    answerKeyCheckBox->setEnabled(dictationKindButton->isChecked() && !m_source.entries.isEmpty());
}

// The choice is the learner's own: the next sheet, in this session or the next,
// starts from it.
void WorksheetDialog::onAnswerKeyToggled(bool included)
{
    Settings::remember(m_dir, QStringLiteral("Sheets/AnswerKey"), included);
}

// Any kind but practice falls through to dictation, the web page too. The handlers keep that from
// showing: opening returns early for the web page, and saving and printing are disabled.
SheetLayout WorksheetDialog::sheet()
{
    if (practiceKindButton->isChecked())
        return PracticeSheet::layOut(m_source.title, PracticeSheet::characters(m_source, m_strokes), m_paper);
    return DictationSheet::layOut(m_source, m_paper,
                                  answerKeyCheckBox->isChecked() ? DictationSheet::AnswerKey::Included
                                                                 : DictationSheet::AnswerKey::Left);
}

// Must choose by the same test as sheet(), or a sheet would be saved under the other kind's title.
// The name depends on the kind alone, so the next sheet of that kind is given the same path in the
// learner's folder.
QString WorksheetDialog::fileName() const
{
    return (practiceKindButton->isChecked() ? PracticeSheet::Title : DictationSheet::Title) + QStringLiteral(".pdf");
}

// notDone is the clause of the message that tells which action failed. The result is true only
// when the file was written.
bool WorksheetDialog::writePdf(const QString &path, const QString &notDone)
{
    QString error;
    if (!writeFileAtomically(path, SheetPainter::pdf(sheet()), &error)) {
        // An earlier sheet's place would read as this one's.
        savedLabel->setText(QString());
        const QFileInfo file(path);
        // All four values go into one arg() call, which fills the places in a single pass; chained
        // calls would also replace a "%2" that happened to stand in a file name.
        m_platform.prompter().inform(
            QStringLiteral("无法保存“%1”，%2\n文件夹：%3\n原因：%4")
                .arg(file.fileName(), notDone, QDir::toNativeSeparators(file.absolutePath()), error));
        return false;
    }
    savedLabel->setText(QStringLiteral("已保存到 %1").arg(QDir::toNativeSeparators(path)));
    return true;
}

// "打开": the sheet goes to the learner's folder and opens in the desktop's viewer;
// without one the learner is told where the file is.
void WorksheetDialog::onOpenClicked()
{
    if (webPageKindButton && webPageKindButton->isChecked()) {
        // Set before accept(), so the caller finds it as soon as the dialog has closed.
        m_webPageChosen = true;
        accept();
        return;
    }
    const QString path = m_dir.learnerFilePath(fileName());
    // The viewer is tried only after a successful write, and a failed write has already been
    // reported, so the learner gets one message at most.
    if (writePdf(path, QStringLiteral("练习纸没有打开！")) && !m_platform.desktop().openExternal(path))
        m_platform.prompter().inform(
            QStringLiteral("没有找到能打开PDF文件的程序。练习纸保存在：\n%1").arg(QDir::toNativeSeparators(path)));
}

void WorksheetDialog::onSaveAsClicked()
{
    const QString path = askSavePath(m_dir.learnerFilePath(fileName()));
    if (!path.isEmpty())
        writePdf(path, QStringLiteral("练习纸没有保存！"));
}

void WorksheetDialog::onPrintClicked()
{
    // The sheet is laid out when the callback runs, not when it is passed, so the dialog must
    // still exist then. The page size comes from the same m_paper as the layout, as paint()
    // requires. No file is written here and savedLabel keeps its text.
    m_platform.printing().print(SheetPainter::pageSize(m_paper), fileName(), this,
                                [this](QPagedPaintDevice &printer) { SheetPainter::paint(sheet(), printer); });
}
