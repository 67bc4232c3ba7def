/*
 * Builds a fixed-size window of character lists and shows what belongs to the character picked in
 * one of them. buildControls() has to run first, because the constructor then fills the lists,
 * loads the word, idiom and poem texts and opens the start page through widgets made there. A
 * click in a list runs selectCharacter(), a click in one of the three rows runs lookUpLabel(), and
 * a double click in either place opens a desktop search. The Row enum ties the rows together: it
 * indexes both RowTops and m_rows.
 */
#include "form2.h"

#include "appdir.h"
#include "browserpane.h"
#include "buttonbar.h"
#include "characterinventory.h"
#include "characterlist.h"
#include "desktop.h"
#include "dictationstate.h"
#include "fillwordrow.h"
#include "fontmap.h"
#include "frequencylists.h"
#include "lexicon.h"
#include "lookupurls.h"
#include "platform.h"
#include "speakorreport.h"
#include "speechvoice.h"
#include "twips.h"
#include "wordrow.h"
#include "writinggrid.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {
// Geometry in twips.
constexpr int WindowWidth = 14775;
constexpr int WindowHeight = 10760;
constexpr int BarHeight = 450;
constexpr int BarButtonWidth = 1695;
constexpr int HintTop = BarHeight + 30;
constexpr int HintHeight = 300;
constexpr int FrameLeft = 60;
constexpr int FrameTop = HintTop + HintHeight + 30;
constexpr int FrameWidth = WindowWidth - 2 * FrameLeft;
// Leaves the same 60 twips below the frame as at its sides: the top is at 480 + 300 + 30 = 810,
// the height is 9890, and together they reach 10700 of 10760.
constexpr int FrameHeight = WindowHeight - FrameTop - FrameLeft;
constexpr int RowLeft = 360;
constexpr int RowTops[] = {360, 720, 1080};
constexpr int RowHeight = 300;
constexpr int ScrollButtonWidth = 300;
constexpr int CellWidth = 255;
constexpr int Margin = 240;
constexpr int DisplayTop = 1500;
constexpr int TileSize = 1560;
constexpr int TilePitch = 1620;
constexpr int PinyinTop = DisplayTop + TileSize + 60;
constexpr int PinyinHeight = 1300;
constexpr int BoardTop = PinyinTop + PinyinHeight + 60;
constexpr int ListWidth = 855;
constexpr int ListPitch = 880;
constexpr int CaptionHeight = 270;
constexpr int ListHeight = 2300;
constexpr int BoardRowPitch = CaptionHeight + ListHeight + 100;
constexpr int UpperRowLists = 7;
constexpr int PaneLeft = Margin + UpperRowLists * ListPitch + 240;

// Tile i takes face i, so the tile loop in buildControls() needs at least three entries here.
const QString Typefaces[] = {QStringLiteral("楷体_GB2312"), QStringLiteral("宋体"), QStringLiteral("黑体")};
} // namespace

Form2::Form2(Platform &platform, const AppDir &appDir, const DictationState &dictation, QWidget *parent)
    : QWidget(parent)
    , m_platform(platform)
    , m_dictation(dictation)
{
    setWindowTitle(QStringLiteral("青简V10.0"));
    // Captions of frames, buttons and options in the program's own face.
    setFont(FontMap::Font(QStringLiteral("宋体"), 10.5));
    // There is no maximize button because buildControls() fixes the size. Qt hides a visible
    // window when its flags change, so this belongs before the first show.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    buildControls();

    WebBrowser1->SetSilent(true);
    m_voice = m_platform.CreateVoice();
    WordsText = appDir.ReadTextFile(Lexicon::WordsFile);
    // Gives one list of characters per tier. With fewer than 13 lists in the text, value() returns
    // an empty list for the rest instead of failing; lists past the thirteenth are ignored.
    const QList<QStringList> lists = FrequencyLists::FromText(appDir.ReadTextFile(CharacterInventory::FileName));
    for (int t = 0; t < ListCount; ++t)
        List1[t]->setCharacters(lists.value(t));
    IdiomsText = appDir.ReadTextFile(Lexicon::IdiomsFile);
    PoemsText = appDir.ReadTextFile(Lexicon::PoemsFile);
    WebBrowser1->Navigate(m_platform.settings().StartPage);
}

// Defined here, not in the header, because unique_ptr needs the complete SpeechVoice type to
// delete it and the header has just a forward declaration.
Form2::~Form2() = default;

void Form2::buildControls()
{
    setFixedSize(Twips::Size(WindowWidth, WindowHeight));
    // Centring uses rect(), so the fixed size must be set before this. With 1920 pixels available
    // and a window 1000 wide, x is 959 - 499 = 460, which leaves 460 on both sides. Without a
    // primary screen the position is left alone.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    Command1 = new ButtonBar({
        {QStringLiteral("笔画分类"), Destination::StrokeBrowser},
        {QStringLiteral("词频分类"), Destination::FrequencyBrowser, false},
        {QStringLiteral("听写汉字"), Destination::Dictation},
        {QStringLiteral("关于"), Destination::About},
        {QStringLiteral("识字量测试"), Destination::VocabularyTest},
    }, this);
    Command1->setButtonWidth(Twips::ToPixels(BarButtonWidth));
    Command1->setButtonHeight(Twips::ToPixels(BarHeight));
    Command1->setButtonFont(FontMap::Font(QStringLiteral("宋体"), 11.25));
    Command1->setGeometry(Twips::Rect(0, 0, WindowWidth, BarHeight));
    connect(Command1, &ButtonBar::requested, this, &Form2::navigate);

    Label67 = new QLabel(QStringLiteral("鼠标单击词汇可读词汇，双击词汇打开百度搜索该词，双击列表中的单字也打开百度搜索该字。"), this);
    Label67->setObjectName(QStringLiteral("Label67(1)"));
    Label67->setFont(FontMap::Font(QStringLiteral("宋体"), 10.5));
    Label67->setStyleSheet(QStringLiteral("color: red;"));
    Label67->setGeometry(Twips::Rect(FrameLeft + 60, HintTop, FrameWidth, HintHeight));

    Frame1 = new QGroupBox(QStringLiteral("词频分类【学习汉字】"), this);
    Frame1->setGeometry(Twips::Rect(FrameLeft, FrameTop, FrameWidth, FrameHeight));

    // A hidden ruler: its width is the cell width used for row headings and passed to
    // FillWordRow(). buildRow() reads it, so it must exist before the rows are built.
    Label8 = new QLabel(Frame1);
    Label8->setGeometry(Twips::Rect(0, 0, CellWidth, RowHeight));
    Label8->hide();

    // The last two arguments receive the ">" button and then the "<" button of the row.
    Label1 = buildRow(Words, QStringLiteral("词组"), Command14, Command15);
    Label6 = buildRow(Idioms, QStringLiteral("成语"), Command12, Command13);
    Label7 = buildRow(Poems, QStringLiteral("诗词"), Command11, Command10);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label6->setObjectName(QStringLiteral("Label6"));
    Label7->setObjectName(QStringLiteral("Label7"));
    const std::pair<QPushButton *, const char *> scrollButtons[] = {
        {Command14, "Command14"}, {Command15, "Command15"}, {Command12, "Command12"},
        {Command13, "Command13"}, {Command11, "Command11"}, {Command10, "Command10"},
    };
    for (const auto &[button, name] : scrollButtons)
        button->setObjectName(QLatin1String(name));

    for (int i = 0; i < 3; ++i) {
        Image1[i] = new CharacterTile(WritingGridColours::Green(), Frame1);
        Image1[i]->setObjectName(QStringLiteral("Image1(%1)").arg(i));
        Image1[i]->label()->setObjectName(QStringLiteral("Label3(%1)").arg(i));
        Image1[i]->setCharacterFont(FontMap::Font(Typefaces[i], 72));
        Image1[i]->setGeometry(Twips::Rect(Margin + i * TilePitch, DisplayTop, TileSize, TileSize));
    }

    Label5 = new QLabel(Frame1);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setFont(FontMap::Font(QStringLiteral("黑体"), 68.25));
    Label5->setGeometry(Twips::Rect(Margin, PinyinTop, PaneLeft - 2 * Margin, PinyinHeight));
    Label5->setAccessibleDescription(QStringLiteral("拼音"));

    // Tiers 0 to 6 fill the upper board row and 7 to 12 the lower. Tier 9 gets row 1, column 2, so
    // left = 240 + 2 * 880 = 2000 and top = 4480 + 2670 = 7150.
    for (int t = 0; t < ListCount; ++t) {
        const int row = t < UpperRowLists ? 0 : 1;
        const int column = t < UpperRowLists ? t : t - UpperRowLists;
        const int left = Margin + column * ListPitch;
        const int top = BoardTop + row * BoardRowPitch;
        Label4[t] = new QLabel(CharacterInventory::tierCaption(t), Frame1);
        Label4[t]->setFont(FontMap::Font(QStringLiteral("宋体"), 10.5));
        Label4[t]->setGeometry(Twips::Rect(left, top, ListWidth + 25, CaptionHeight));

        List1[t] = new CharacterList(Frame1);
        List1[t]->setObjectName(QStringLiteral("List1(%1)").arg(t));
        List1[t]->setFont(FontMap::Font(QStringLiteral("宋体-方正超大字符集"), 21.75));
        List1[t]->setGeometry(Twips::Rect(left, top + CaptionHeight, ListWidth, ListHeight));
        List1[t]->setAccessibleName(CharacterInventory::tierCaption(t));
        Label4[t]->setBuddy(List1[t]);
        // The tier index is captured by value, since the loop variable is gone by the time a click
        // arrives.
        connect(List1[t], &CharacterList::picked, this, [this, t] { selectCharacter(t); });
        connect(List1[t], &CharacterList::pickedTwice, this, [this, t] {
            m_platform.desktop().OpenExternal(
                LookupUrls::SearchDesktop(m_platform.settings(), List1[t]->selectedCharacter()));
        });
    }

    WebBrowser1 = m_platform.CreatePane(Frame1);
    WebBrowser1->view()->setGeometry(Twips::Rect(PaneLeft, DisplayTop, FrameWidth - PaneLeft - 120,
                                                 BoardTop + 2 * BoardRowPitch - 100 - DisplayTop));
    WebBrowser1->view()->show();
}

// Builds one row with its heading and scroll buttons, and records it in m_rows, where
// lookUpLabel() and scrollRow() find it. The buttons go back through the reference parameters.
WordRow *Form2::buildRow(Row row, const QString &heading, QPushButton *&right, QPushButton *&left)
{
    const int top = RowTops[row];
    auto *labels = new WordRow(Frame1);
    labels->setFont(FontMap::Font(QStringLiteral("宋体"), 12));
    labels->setGeometry(Twips::Rect(RowLeft, top, FrameWidth - 2 * RowLeft, RowHeight));
    // Label 0 holds the heading, one cell for each of its characters: two characters take 2 * 255
    // = 510 twips.
    labels->setLabel(0, heading, heading.size() * Label8->width());
    labels->setAccessibleName(heading);
    labels->setAccessibleDescription(heading);
    m_rows[row] = labels;
    connect(labels, &WordRow::labelClicked, this, [this, row](int i) { lookUpLabel(row, i); });
    connect(labels, &WordRow::labelDoubleClicked, this, [this, labels](int i) {
        m_platform.desktop().OpenExternal(LookupUrls::SearchDesktop(m_platform.settings(), labels->text(i)));
    });

    // The names follow the arrows, not the sides: ">" sits at the left end of the row and "<" at
    // the right end, each 30 twips away from it.
    right = new QPushButton(QStringLiteral(">"), Frame1);
    right->setGeometry(Twips::Rect(RowLeft - ScrollButtonWidth - 30, top, ScrollButtonWidth, RowHeight));
    right->setAccessibleName(heading + QStringLiteral("右移"));
    connect(right, &QPushButton::clicked, this, [this, row] { scrollRow(row, +1); });
    left = new QPushButton(QStringLiteral("<"), Frame1);
    left->setGeometry(Twips::Rect(FrameWidth - RowLeft + 30, top, ScrollButtonWidth, RowHeight));
    left->setAccessibleName(heading + QStringLiteral("左移"));
    connect(left, &QPushButton::clicked, this, [this, row] { scrollRow(row, -1); });
    return labels;
}

// Speech comes last, so the window already shows the new character when SpeakOrReport() is given
// the voice and the prompter.
void Form2::selectCharacter(int list)
{
    const QString c = List1[list]->selectedCharacter();
    for (CharacterTile *tile : Image1)
        tile->setText(c);
    Label5->setText(m_dictation.str1str.PinyinOf(c));
    FillWordRow(*Label1, WordsText, c, Label8->width());
    FillWordRow(*Label6, IdiomsText, c, Label8->width());
    FillWordRow(*Label7, PoemsText, c, Label8->width());
    WebBrowser1->Navigate(LookupUrls::DictionaryPane(m_platform.settings(), c));
    speak(c);
}

// The text is read from the row at click time, so it is whatever the last selection put there.
// Idioms and poem lines are looked up but not spoken.
void Form2::lookUpLabel(Row row, int label)
{
    const QString text = m_rows[row]->text(label);
    WebBrowser1->Navigate(LookupUrls::SearchPane(m_platform.settings(), text));
    if (row == Words)
        speak(text);
}

// The direction is +1 for ">" and -1 for "<". All lists share ListWidth, so measuring the last one
// is enough: a step is 3 * 855 = 2565 twips, converted to pixels by the list's own width.
void Form2::scrollRow(Row row, int direction)
{
    // Three list widths at a time, as far as the learner likes in either direction.
    m_rows[row]->scrollBy(direction * 3 * List1[ListCount - 1]->width());
}

void Form2::speak(const QString &text)
{
    SpeakOrReport(*m_voice, m_platform.prompter(), text);
}
