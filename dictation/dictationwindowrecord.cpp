// The dictation window's commands of the record, the new-character box, test mode,
// the worksheets and character lookup: each asks what the learner must confirm or
// choose, then hands the change to the session.

#include "dictationwindow.h"

#include "lookuppadbutton.h"
#include "pinyinlookup.h"

#include "appdir.h"
#include "desktop.h"
#include "incomingtext.h"
#include "newcharacterbox.h"
#include "platform.h"
#include "printrangedialog.h"
#include "printsheet.h"
#include "prompter.h"
#include "record.h"
#include "testoptionsdialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

void DictationWindow::wireRecordCommands()
{
    connect(startTestButton, &QPushButton::clicked, this, &DictationWindow::onStartTestClicked);
    // "提交记录": mark the current item, then reveal it as a double click does.
    connect(submitButton, &QPushButton::clicked, this, [this] { m_session->submit(); });
    connect(moveToBoxButton, &QPushButton::clicked, this, [this] { m_session->moveToBox(); });
    connect(removeFromBoxButton, &QPushButton::clicked, this, &DictationWindow::onRemoveFromBoxClicked);
    connect(clearBoxButton, &QPushButton::clicked, this, [this] {
        if (m_platform.prompter().confirmDeletion(NewCharacterBox::ClearQuestion))
            m_session->clearBox();
    });
    connect(clearBlueButton, &QPushButton::clicked, this, [this] {
        if (m_platform.prompter().confirmDeletion(Record::ClearBlueQuestion))
            m_session->clearTestPick();
    });
    connect(clearRedButton, &QPushButton::clicked, this, [this] { clearTierMarks(Record::ClearRedQuestion, MarkRed); });
    connect(clearGreenButton, &QPushButton::clicked, this,
            [this] { clearTierMarks(Record::ClearGreenQuestion, MarkGreen); });
    connect(lookupButton, &QPushButton::clicked, this, &DictationWindow::onLookupClicked);
    connect(printTestButton, &QPushButton::clicked, this, &DictationWindow::onPrintTestClicked);
    connect(printRangeButton, &QPushButton::clicked, this, &DictationWindow::onPrintRangeClicked);
}

void DictationWindow::appendTextbookEntries(const QString &characters, const QString &words)
{
    m_session->appendToBox(characters, words);
}

// "开始": the options, then the pick, however the options window was closed.
void DictationWindow::onStartTestClicked()
{
    TestOptionsDialog options(m_session->testOptions().count, m_platform.prompter(), this);
    options.exec();
    m_session->pickTest(options.options(), m_platform.random());
}

// "删除生字", or in 今日复习 "重置此字": the current character starts afresh.
void DictationWindow::onRemoveFromBoxClicked()
{
    if (!m_session->reviewing()) {
        m_session->removeFromBox();
        return;
    }
    const QString &entry = m_session->currentEntry();
    if (!entry.isEmpty()
        && m_platform.prompter().confirmDeletion(
            QStringLiteral("要把“%1”的复习记录清除，当作新字重新学习吗？").arg(entry)))
        m_session->resetCurrent();
}

// "删红" and "删绿"
void DictationWindow::clearTierMarks(const QString &question, Mark mark)
{
    if (m_platform.prompter().confirmDeletion(question))
        m_session->clearTierMarks(mark);
}

// "查字"
void DictationWindow::onLookupClicked()
{
    const QString typed = replaceLoneSurrogates(lookupEdit->text());
    if (PinyinLookup::isPinyin(typed)) {
        handwritingButton->showPad(true);
        handwritingButton->pad()->lookUpPinyin(typed);
        return;
    }
    m_session->lookUp(typed);
}

// "打印" of the record frame: a range of numbers chosen in the range window.
void DictationWindow::onPrintRangeClicked()
{
    PrintRangeDialog range(m_session->printRange(), this);
    range.exec();
    if (chooseWorksheet(m_session->rangeWorksheet(range.range()), WorksheetDialog::Offer::PdfOrWebPage))
        openWorksheet(m_session->rangeSheet(range.range()));
}

// "打印" of the mode frame: the test tier's picks.
void DictationWindow::onPrintTestClicked()
{
    if (chooseWorksheet(m_session->testWorksheet(), WorksheetDialog::Offer::PdfOrWebPage))
        openWorksheet(m_session->testSheet());
}

bool DictationWindow::chooseWorksheet(const WorksheetSource &source, WorksheetDialog::Offer offer)
{
    // Tests and the window without a pad have no stroke data: the practice sheet
    // then has the model characters and empty boxes.
    const StrokeDataFile noStrokes{QString()};
    WorksheetDialog sheet(m_platform, m_dir, m_strokes ? *m_strokes : noStrokes, source, offer, this);
    sheet.exec();
    return sheet.webPageChosen();
}

void DictationWindow::openWorksheet(const QString &page)
{
    // An old sheet left from an earlier printout is not opened in place of this one.
    if (m_dir.writeTextFile(PrintSheet::FileName, page))
        m_platform.desktop().openExternal(m_dir.filePath(PrintSheet::FileName));
    else
        m_platform.prompter().inform(QStringLiteral("无法保存“%1”，打印页没有打开！").arg(PrintSheet::FileName));
}
