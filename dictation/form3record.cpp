// The dictation window's record of right and wrong, its new-character box, test
// mode, worksheets and character lookup: the window's side of the rules in
// record.h, newcharacterbox.h, testpick.h, printsheet.h and characterlookup.h.

#include "form3.h"

#include "appdir.h"
#include "characterinventory.h"
#include "characterlookup.h"
#include "desktop.h"
#include "dictationstate.h"
#include "form5.h"
#include "form6.h"
#include "newcharacterbox.h"
#include "platform.h"
#include "printsheet.h"
#include "prompter.h"
#include "record.h"
#include "testpick.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

void Form3::wireRecordCommands()
{
    connect(Command2, &QPushButton::clicked, this, &Form3::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form3::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form3::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form3::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &Form3::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &Form3::Command7_Click);
    connect(Command8, &QPushButton::clicked, this,
            [this] { clearTierMarks(Record::ClearRedQuestion, MarkRed); });
    connect(Command9, &QPushButton::clicked, this,
            [this] { clearTierMarks(Record::ClearGreenQuestion, MarkGreen); });
    connect(Command16, &QPushButton::clicked, this, &Form3::Command16_Click);
    connect(Command17, &QPushButton::clicked, this, &Form3::Command17_Click);
    connect(Command18, &QPushButton::clicked, this, &Form3::Command18_Click);
}

void Form3::fillNewCharacterBox()
{
    m_board.setItems(TierBoard::BoxIndex,
                     NewCharacterBox::ItemsFromFileText(m_dir.ReadTextFile(NewCharacterBox::FileName)));
}

QString Form3::readRecordString()
{
    m_record = Record::FromFileText(m_dir.ReadTextFile(Record::FileName));
    return m_record;
}

void Form3::closingStep()
{
    Record::ClearBlue(m_board, m_state.TestList);
    // Each write replaces its file whole or leaves the old one untouched; a failed
    // write does not keep the next one from being tried.
    m_dir.WriteTextFile(NewCharacterBox::FileName,
                        NewCharacterBox::FileText(m_board.items(TierBoard::BoxIndex)));
    m_dir.WriteTextFile(Record::FileName, Record::Digits(m_board, m_record));
}

void Form3::appendTextbookEntries(const QString &characters, const QString &words)
{
    NewCharacterBox::AppendTextbookEntries(m_board, characters, words);
}

// "开始": the options, then the pick, however the options window was closed.
void Form3::Command2_Click()
{
    Form5 options(m_state, m_platform.prompter(), this);
    options.exec();
    const std::optional<int> onlyLeft = TestPick::Pick(m_board, m_state.TestList, m_state.TestNum,
                                                       m_state.GreenSelect, m_platform.random());
    if (onlyLeft)
        m_platform.prompter().Inform(TestPick::OnlyLeftMessage(*onlyLeft));
}

// "提交记录": mark the current item, then reveal it as a double click does.
void Form3::Command3_Click()
{
    if (!Record::Submit(m_board, m_state.CurrentListIndex, Option1[0]->isChecked()))
        return;
    RevealCurrentEntry();
    tihuan();
}

// "移入生字"
void Form3::Command4_Click()
{
    if (!NewCharacterBox::CopyIn(m_board, m_state.CurrentListIndex))
        m_platform.prompter().Inform(NewCharacterBox::AlreadyInBox);
}

// "删除生字"
void Form3::Command5_Click()
{
    m_board.remove(TierBoard::BoxIndex, m_board.selectedRow(TierBoard::BoxIndex));
}

// "清空生字"
void Form3::Command6_Click()
{
    m_board.clear(TierBoard::BoxIndex);
}

// "删蓝"
void Form3::Command7_Click()
{
    Record::ClearBlue(m_board, m_state.TestList);
}

// "删红" and "删绿"
void Form3::clearTierMarks(const QString &question, Mark mark)
{
    if (m_platform.prompter().Ask(question))
        Record::ClearTierMarks(m_board, mark);
}

// "查字"
void Form3::Command16_Click()
{
    if (const std::optional<QString> number = CharacterLookup::LookUp(m_board, Text1->text()))
        m_platform.prompter().Inform(CharacterLookup::FoundMessage(*number));
}

// "打印" of the test mode: the test tier's blue characters.
void Form3::Command17_Click()
{
    openWorksheet(PrintSheet::PageFor(PrintSheet::TestSheetCharacters(m_board, m_state.TestList),
                                      m_state.str1str, m_wordsText));
}

// "打印" of the record frame: a range of numbers chosen in the range window.
void Form3::Command18_Click()
{
    Form6 range(m_state, this);
    range.exec();
    const CharacterInventory inventory = CharacterInventory::FromText(m_inventoryLines.join(QStringLiteral("\r\n")));
    openWorksheet(PrintSheet::PageFor(
        PrintSheet::RangeSheetCharacters(inventory, m_state.PrintHao1, m_state.PrintHao2),
        m_state.str1str, m_wordsText));
}

void Form3::openWorksheet(const QString &page)
{
    // An old sheet left from an earlier printout is not opened in place of this one.
    if (m_dir.WriteTextFile(PrintSheet::FileName, page))
        m_platform.desktop().OpenExternal(m_dir.filePath(PrintSheet::FileName));
}
