/*
 * Runs the browser that sorts characters into lists by stroke count. The constructor builds the
 * controls, then fills the lists and reads the word list, which stays in memory for all later
 * look-ups. A picked character goes to showCharacter, which sets the pinyin, the six typefaces and
 * the word row and ends in speak. A click on a word goes straight to speak, and a double click on
 * a word or a character goes to search.
 */
#include "form1.h"

#include "appdir.h"
#include "buttonbar.h"
#include "characterlist.h"
#include "desktop.h"
#include "dictationstate.h"
#include "fillwordrow.h"
#include "fontmap.h"
#include "lexicon.h"
#include "lookupurls.h"
#include "platform.h"
#include "speakorreport.h"
#include "speechvoice.h"
#include "strokeboard.h"
#include "strokelists.h"
#include "twips.h"
#include "wordrow.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {
// Geometry in twips. The window is wide enough for 13 lists side by side.
constexpr int WindowWidth = 14775;
constexpr int WindowHeight = 9900;
constexpr int BarHeight = 450;
constexpr int BarButtonWidth = 1695;
constexpr int FrameLeft = 60;
// Frame1 starts here, and everything from Margin to BoardRowPitch is measured inside the frame,
// not the window.
constexpr int FrameTop = BarHeight + 60;
constexpr int Margin = 120;
constexpr int CharacterTop = 300;
constexpr int CharacterWidth = 1350;
constexpr int CharacterHeight = 1500;
constexpr int RowTop = CharacterTop + CharacterHeight + 90;
constexpr int RowHeight = 300;
// A twip is a twentieth of a point, so a 12-point character takes 240; the cell adds 15.
constexpr int CellWidth = 255;
constexpr int BoardTop = RowTop + RowHeight + 180;
// Leaves 60 between lists. The thirteenth ends at 120 + 12 * 1110 + 1050 = 14490, inside the
// frame's 14655, so a wider pitch soon needs a wider window.
constexpr int ListPitch = 1110;
constexpr int ListWidth = 1050;
constexpr int CaptionHeight = 270;
constexpr int ListHeight = 3000;
// Comes to 3420. The lower row then ends at 2370 + 3420 + 270 + 3000 = 9060, within the frame's
// height of 9330.
constexpr int BoardRowPitch = CaptionHeight + ListHeight + 150;

// The order is that of the large characters from left to right, since Label3 takes its face by the
// same index.
const std::array<QString, Form1::TypefaceCount> Typefaces = {
    QStringLiteral("宋体"), QStringLiteral("隶书"), QStringLiteral("楷体_GB2312"),
    QStringLiteral("黑体"), QStringLiteral("幼圆"), QStringLiteral("仿宋_GB2312"),
};
} // namespace

Form1::Form1(Platform &platform, const AppDir &appDir, const DictationState &dictation, QWidget *parent)
    : QWidget(parent)
    , m_platform(platform)
    , m_dictation(dictation)
{
    setWindowTitle(QStringLiteral("青简V10.0"));
    // Captions of frames, buttons and options in the program's own face.
    setFont(FontMap::Font(QStringLiteral("宋体"), 10.5));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Has to come before the lists are filled, as it creates them.
    buildControls();

    m_voice = m_platform.CreateVoice();
    const QStringList lists = StrokeLists::BuiltIn();
    // value gives an empty string for an index beyond the end, so a stroke count without data
    // leaves its list empty.
    for (int k = 0; k < ListCount; ++k) {
        QStringList characters;
        // Splits by code point, so that a character stored as a surrogate pair stays one row.
        for (const char32_t c : lists.value(k).toUcs4())
            characters.append(QString::fromUcs4(&c, 1));
        List1[k]->setCharacters(characters);
    }
    WordsText = appDir.ReadTextFile(Lexicon::WordsFile);
}

Form1::~Form1() = default;

void Form1::buildControls()
{
    setFixedSize(Twips::Size(WindowWidth, WindowHeight));
    // Centring uses the window's own rectangle, so the size must be fixed first. With no primary
    // screen the window is not moved.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    Command1 = new ButtonBar({
        {QStringLiteral("笔画分类"), Destination::StrokeBrowser, false},
        {QStringLiteral("词频分类"), Destination::FrequencyBrowser},
        {QStringLiteral("听写汉字"), Destination::Dictation},
        {QStringLiteral("关于"), Destination::About},
    }, this);
    Command1->setButtonWidth(Twips::ToPixels(BarButtonWidth));
    Command1->setButtonHeight(Twips::ToPixels(BarHeight));
    Command1->setButtonFont(FontMap::Font(QStringLiteral("宋体"), 11.25));
    Command1->setGeometry(Twips::Rect(0, 0, WindowWidth, BarHeight));
    connect(Command1, &ButtonBar::requested, this, &Form1::navigate);

    Frame1 = new QGroupBox(QStringLiteral("笔画分类"), this);
    Frame1->setGeometry(Twips::Rect(FrameLeft, FrameTop, WindowWidth - 2 * FrameLeft,
                                    WindowHeight - FrameTop - FrameLeft));

    for (int i = 0; i < TypefaceCount; ++i) {
        Label3[i] = new QLabel(Frame1);
        Label3[i]->setObjectName(QStringLiteral("Label3(%1)").arg(i));
        Label3[i]->setFont(FontMap::Font(Typefaces[i], 54.75));
        Label3[i]->setAlignment(Qt::AlignCenter);
        // The characters stand edge to edge: the third starts at 120 + 2 * 1350 = 2820.
        Label3[i]->setGeometry(Twips::Rect(Margin + i * CharacterWidth, CharacterTop, CharacterWidth, CharacterHeight));
        Label3[i]->setAccessibleName(Typefaces[i]);
        Label3[i]->setAccessibleDescription(QStringLiteral("汉字"));
    }

    Label5 = new QLabel(Frame1);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setFont(FontMap::Font(QStringLiteral("黑体"), 72));
    Label5->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Starts 240 past the last typeface, at 120 + 6 * 1350 + 240 = 8460. The pinyin gets the rest
    // of the frame less the margin, 6075 wide.
    const int pinyinLeft = Margin + TypefaceCount * CharacterWidth + 240;
    Label5->setGeometry(Twips::Rect(pinyinLeft, CharacterTop - 150, WindowWidth - 2 * FrameLeft - pinyinLeft - Margin,
                                    CharacterHeight + 150));
    Label5->setAccessibleDescription(QStringLiteral("拼音"));

    // Stays hidden and serves as a ruler: its width in pixels is the character cell for the word
    // row, both here and in showCharacter. It must be sized before Label1 takes its first label.
    Label2 = new QLabel(Frame1);
    Label2->setGeometry(Twips::Rect(0, 0, CellWidth, RowHeight));
    Label2->hide();

    Label1 = new WordRow(Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(FontMap::Font(QStringLiteral("宋体"), 12));
    Label1->setLabelBackground(palette().color(QPalette::Window));
    Label1->setGeometry(Twips::Rect(Margin, RowTop, WindowWidth - 2 * FrameLeft - 2 * Margin, RowHeight));
    // Gives label 0 a width and a text before any character is picked. FillWordRow relies on that
    // width when a character has no words.
    Label1->setLabel(0, QStringLiteral("得"), Label2->width());
    Label1->setAccessibleDescription(QStringLiteral("词组"));
    // The label's text is read at the click, so the index refers to the words then on show.
    connect(Label1, &WordRow::labelClicked, this, [this](int i) { speak(Label1->text(i)); });
    connect(Label1, &WordRow::labelDoubleClicked, this, [this](int i) { search(Label1->text(i)); });

    for (int k = 0; k < ListCount; ++k) {
        // List 13, for 14 strokes, falls in row 1, column 2 * 13 - 1 - 13 = 12, directly below
        // list 12.
        const StrokeBoard::Cell cell = StrokeBoard::CellOf(k);
        const int left = Margin + cell.column * ListPitch;
        const int top = BoardTop + cell.row * BoardRowPitch;
        Label4[k] = new QLabel(StrokeLists::Caption(k), Frame1);
        Label4[k]->setFont(FontMap::Font(QStringLiteral("宋体"), 12));
        Label4[k]->setGeometry(Twips::Rect(left, top, ListWidth, CaptionHeight));

        List1[k] = new CharacterList(Frame1);
        List1[k]->setObjectName(QStringLiteral("List1(%1)").arg(k));
        List1[k]->setFont(FontMap::Font(QStringLiteral("宋体-方正超大字符集"), 21.75));
        List1[k]->setGeometry(Twips::Rect(left, top + CaptionHeight, ListWidth, ListHeight));
        List1[k]->setAccessibleName(StrokeLists::Caption(k));
        Label4[k]->setBuddy(List1[k]);
        // Each connection keeps its own k, so one handler body serves all the lists.
        connect(List1[k], &CharacterList::picked, this, [this, k](int row) {
            showCharacter(List1[k]->item(row)->text());
        });
        connect(List1[k], &CharacterList::pickedTwice, this, [this, k](int row) {
            search(List1[k]->item(row)->text());
        });
    }
}

// Speaking comes last, after the character, its pinyin and its words have been set, so the
// controls already agree when the voice is called.
void Form1::showCharacter(const QString &character)
{
    Label5->setText(m_dictation.str1str.PinyinOf(character));
    for (QLabel *label : Label3)
        label->setText(character);
    FillWordRow(*Label1, WordsText, character, Label2->width());
    speak(character);
}

void Form1::speak(const QString &text)
{
    SpeakOrReport(*m_voice, m_platform.prompter(), text);
}

void Form1::search(const QString &term)
{
    // The address is worked out from the settings at each search instead of being stored in the
    // window.
    m_platform.desktop().OpenExternal(LookupUrls::SearchDesktop(m_platform.settings(), term));
}
