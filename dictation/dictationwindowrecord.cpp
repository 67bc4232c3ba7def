// The dictation window's record of right and wrong, its new-character box, test
// mode, worksheets and character lookup: the window's side of the rules in
// record.h, newcharacterbox.h, testpick.h, printsheet.h and characterlookup.h.

#include "dictationwindow.h"

#include "appdir.h"
#include "characterinventory.h"
#include "characterlookup.h"
#include "desktop.h"
#include "dictationstate.h"
#include "incomingtext.h"
#include "testoptionsdialog.h"
#include "printrangedialog.h"
#include "newcharacterbox.h"
#include "platform.h"
#include "printsheet.h"
#include "prompter.h"
#include "record.h"
#include "testpick.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

void DictationWindow::wireRecordCommands()
{
    connect(startTestButton, &QPushButton::clicked, this, &DictationWindow::onStartTestClicked);
    connect(submitButton, &QPushButton::clicked, this, &DictationWindow::onSubmitClicked);
    connect(moveToBoxButton, &QPushButton::clicked, this, &DictationWindow::onMoveToBoxClicked);
    connect(removeFromBoxButton, &QPushButton::clicked, this, &DictationWindow::onRemoveFromBoxClicked);
    connect(clearBoxButton, &QPushButton::clicked, this, &DictationWindow::onClearBoxClicked);
    connect(clearBlueButton, &QPushButton::clicked, this, &DictationWindow::onClearBlueClicked);
    connect(clearRedButton, &QPushButton::clicked, this,
            [this] { clearTierMarks(Record::ClearRedQuestion, MarkRed); });
    connect(clearGreenButton, &QPushButton::clicked, this,
            [this] { clearTierMarks(Record::ClearGreenQuestion, MarkGreen); });
    connect(lookupButton, &QPushButton::clicked, this, &DictationWindow::onLookupClicked);
    connect(printTestButton, &QPushButton::clicked, this, &DictationWindow::onPrintTestClicked);
    connect(printRangeButton, &QPushButton::clicked, this, &DictationWindow::onPrintRangeClicked);
}

void DictationWindow::appendTextbookEntries(const QString &characters, const QString &words)
{
    m_session.appendToBox(characters, words);
}

// "开始": the options, then the pick, however the options window was closed.
void DictationWindow::onStartTestClicked()
{
    TestOptionsDialog options(m_state, m_platform.prompter(), this);
    options.exec();
    const std::optional<int> onlyLeft = TestPick::pick(m_session.board(), m_state.testTier, m_state.testCount,
                                                       m_state.skipKnown, m_platform.random());
    if (onlyLeft)
        m_platform.prompter().inform(TestPick::onlyLeftMessage(*onlyLeft));
}

// "提交记录": mark the current item, then reveal it as a double click does.
void DictationWindow::onSubmitClicked()
{
    m_session.submit(markOptions[0]->isChecked());
}

// "移入生字"
void DictationWindow::onMoveToBoxClicked()
{
    if (!NewCharacterBox::copyIn(m_session.board(), m_state.currentList))
        m_platform.prompter().inform(NewCharacterBox::AlreadyInBox);
}

// "删除生字", or in 今日复习 "重置此字": the current character starts afresh.
void DictationWindow::onRemoveFromBoxClicked()
{
    if (m_session.reviewing()) {
        const QString question = QStringLiteral("要把“%1”的复习记录清除，当作新字重新学习吗？").arg(m_session.currentEntry());
        if (!m_session.currentEntry().isEmpty() && m_platform.prompter().ask(question))
            m_session.resetCurrent();
        return;
    }
    m_session.board().remove(TierBoard::BoxIndex, m_session.board().selectedRow(TierBoard::BoxIndex));
}

// "清空生字"
void DictationWindow::onClearBoxClicked()
{
    m_session.board().clear(TierBoard::BoxIndex);
}

// "删蓝"
void DictationWindow::onClearBlueClicked()
{
    Record::clearBlue(m_session.board(), m_state.testTier);
}

// "删红" and "删绿"
void DictationWindow::clearTierMarks(const QString &question, Mark mark)
{
    if (m_platform.prompter().ask(question))
        Record::clearTierMarks(m_session.board(), mark);
}

// "查字"
void DictationWindow::onLookupClicked()
{
    const QString typed = replaceLoneSurrogates(lookupEdit->text());
    if (const std::optional<QString> number = CharacterLookup::lookUp(m_session.board(), typed))
        m_platform.prompter().inform(CharacterLookup::foundMessage(*number));
}

// "打印" of the test mode: the test tier's blue characters.
void DictationWindow::onPrintTestClicked()
{
    openWorksheet(PrintSheet::pageFor(PrintSheet::testSheetCharacters(m_session.board(), m_state.testTier),
                                      m_session.pinyin(), m_session.wordsText()));
}

// "打印" of the record frame: a range of numbers chosen in the range window.
void DictationWindow::onPrintRangeClicked()
{
    PrintRangeDialog range(m_state, this);
    range.exec();
    const CharacterInventory inventory = CharacterInventory::fromText(m_session.inventoryLines().join(QStringLiteral("\r\n")));
    openWorksheet(PrintSheet::pageFor(
        PrintSheet::rangeSheetCharacters(inventory, m_state.printFrom, m_state.printTo),
        m_session.pinyin(), m_session.wordsText()));
}

void DictationWindow::openWorksheet(const QString &page)
{
    // An old sheet left from an earlier printout is not opened in place of this one.
    if (m_dir.writeTextFile(PrintSheet::FileName, page))
        m_platform.desktop().openExternal(m_dir.filePath(PrintSheet::FileName));
    else
        m_platform.prompter().inform(QStringLiteral("无法保存“%1”，打印页没有打开！").arg(PrintSheet::FileName));
}
