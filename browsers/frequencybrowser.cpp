/*
 * Shows the characters of 13 frequency tiers and, for a chosen one, its tiles, pinyin, word rows
 * and dictionary page. A pick in a list and a choice in the handwriting pad both end in
 * showCharacter, which refreshes all of these and speaks. A click on a row's label goes to
 * lookUpLabel, which searches for that text in the pane, while double clicks open a search outside
 * the program. The constructor builds the controls, then the pad, then the layout, and fills the
 * lists last.
 */
#include "frequencybrowser.h"

#include "appdir.h"
#include "browserbar.h"
#include "browserlookuppad.h"
#include "browserpane.h"
#include "browserpanes.h"
#include "buttonbar.h"
#include "captionedlistgrid.h"
#include "changinglabel.h"
#include "characterinventory.h"
#include "characterlist.h"
#include "desktop.h"
#include "fontmap.h"
#include "frequencylists.h"
#include "lexicon.h"
#include "lookuppadbutton.h"
#include "lookupurls.h"
#include "objectnames.h"
#include "pinyindictionary.h"
#include "platform.h"
#include "programversion.h"
#include "rowentries.h"
#include "speakorreport.h"
#include "speechvoice.h"
#include "twips.h"
#include "windowframe.h"
#include "wordrow.h"
#include "writinggrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Sizes in twips.
constexpr int WindowWidth = 14775;
constexpr int WindowHeight = 10760;
constexpr int HintIndent = 60;
constexpr int HintHeight = 300;
// Between the frame's edges and the word rows' buttons, and between a row and its buttons.
constexpr int RowMargin = 30;
constexpr int RowHeight = 300;
// The three tiles and their two gaps take 3 * 1560 + 2 * 60 = 4800 twips of the display's 6160; a
// stretch after the tiles takes up the rest.
constexpr int RowGap = 60;
constexpr int DisplayGap = 120;
// The display and the board stand further in from the frame's left edge.
constexpr int DisplayIndent = 210;
constexpr int TileSize = 1560;
constexpr int TileGap = 60;
constexpr int PinyinHeight = 1300;
constexpr int ListGap = 25;
constexpr int BoardRowGap = 100;
// Tiers 0 to 6 stand in the upper row and 7 to 12 in the lower, so the lower row has one list
// fewer and leaves its last column empty.
constexpr int UpperRowLists = 7;
// The display and the board to the left of the pane, and the pane, share the
// frame's width in the proportions of the window's first size.
constexpr int ColumnWidth = 6160;
// The widths across add up to WindowWidth: 60 + 30 + 210 + 6160 + 240 + 7895 + 90 + 30 + 60 =
// 14775, with the outer 60s coming from layOutBrowserWindow. A change to one of them needs a
// matching change elsewhere to keep the sum.
constexpr int PaneGap = 240;
constexpr int PaneWidth = 7895;
constexpr int PaneMargin = 90;
constexpr int FrameFoot = 170;

// One typeface for each tile, matched by index, so the same character is seen in three faces. The
// tile loop in buildControls relies on there being three.
const QString Typefaces[] = {QStringLiteral("楷体_GB2312"), QStringLiteral("宋体"), QStringLiteral("黑体")};
} // namespace

FrequencyBrowser::FrequencyBrowser(Platform &platform, const AppDir &appDir, const SharedTable<LookupTables> &lookup,
                                   const PinyinDictionary &pinyin, const Lexicon::Texts &lexicon, QWidget *parent)
    : QWidget(parent)
    , m_platform(platform)
    , m_pinyin(pinyin)
    , m_lexicon(lexicon)
{
    WindowFrame{ProgramVersion::latinTitle(), WindowWidth, WindowHeight, FontMap::font(QStringLiteral("宋体"), 10.5)}
        .applyTo(*this);
    // The size the window is designed for is also its smallest, so the layout has to share out
    // spare room but never has to shrink below the design.
    setMinimumSize(Twips::size(WindowWidth, WindowHeight));
    // The order matters: buildControls makes the tierGrid and frequencyFrame that the pad is
    // given, and layOut puts the pad's button at the end of the bar.
    buildControls();
    // The pad covers the foot of the dictionary pane and the list of the rarest tier.
    handwritingButton = addBrowserLookupPad(lookup, *tierGrid, *frequencyFrame, Qt::BottomRightCorner,
                                            [this](const QString &c) { showCharacter(c); });
    layOut();

    dictionaryPane->setSilent(true);
    // speak dereferences m_voice, so no character may be shown before this line.
    m_voice = m_platform.createVoice();
    // Read here rather than taken from the run's character list, which stops at 6730
    // lines: the first tier shows every extra line of a longer file.
    const QList<QStringList> lists = FrequencyLists::fromText(appDir.readTextFile(CharacterInventory::FileName));
    // value() gives an empty list for an index that is out of range, so a tier without entries
    // leaves its list empty.
    for (int t = 0; t < ListCount; ++t)
        tierGrid->list(t)->setCharacters(lists.value(t));
    dictionaryPane->navigate(m_platform.settings().startPage);
}

FrequencyBrowser::~FrequencyBrowser() = default;

void FrequencyBrowser::buildControls()
{
    buttonBar = createBrowserBar(
        {
            {QStringLiteral("笔画分类"), Destination::StrokeBrowser},
            {QStringLiteral("词频分类"), Destination::FrequencyBrowser, false},
            {QStringLiteral("听写汉字"), Destination::Dictation},
            {QStringLiteral("关于"), Destination::About},
            {QStringLiteral("识字量测试"), Destination::VocabularyTest},
            {QStringLiteral("学习进度"), Destination::Progress},
        },
        this);
    connect(buttonBar, &ButtonBar::requested, this, &FrequencyBrowser::navigate);

    usageHint =
        named(new QLabel(QStringLiteral(
                             "鼠标单击词汇可读词汇，双击词汇打开百度搜索该词，双击列表中的单字也打开百度搜索该字。"),
                         this),
              QStringLiteral("usageHint(1)"));
    usageHint->setFont(FontMap::font(QStringLiteral("宋体"), 10.5));
    usageHint->setStyleSheet(QStringLiteral("color: red;"));
    usageHint->setContentsMargins(Twips::toPixels(HintIndent), 0, 0, 0);
    usageHint->setMinimumHeight(Twips::toPixels(HintHeight));

    frequencyFrame =
        named(new QGroupBox(QStringLiteral("词频分类【学习汉字】"), this), QStringLiteral("frequencyFrame"));

    // The rows are built before tierGrid exists, although their scroll step reads it. The step is
    // passed as a function for that reason and must not be called until tierGrid is set below.
    wordsStrip = buildRow(Words, QStringLiteral("词组"), QStringLiteral("words"));
    idiomsStrip = buildRow(Idioms, QStringLiteral("成语"), QStringLiteral("idioms"));
    poemsStrip = buildRow(Poems, QStringLiteral("诗词"), QStringLiteral("poems"));

    for (int i = 0; i < 3; ++i) {
        tiles[i] =
            named(new CharacterTile(WritingGridColours::green(), frequencyFrame), QStringLiteral("tiles(%1)").arg(i));
        named(tiles[i]->label(), QStringLiteral("tileLabels(%1)").arg(i));
        tiles[i]->setCharacterFont(FontMap::font(Typefaces[i], 72));
        tiles[i]->setFixedSize(Twips::size(TileSize, TileSize));
    }

    pinyinLabel = named(new ChangingLabel(QStringLiteral("拼音"), frequencyFrame), QStringLiteral("pinyinLabel"));
    pinyinLabel->setFont(FontMap::font(QStringLiteral("黑体"), 68.25));
    // Ignoring the width hint keeps a long reading in this large face from widening the column and
    // taking room from the pane.
    pinyinLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    pinyinLabel->setFixedHeight(Twips::toPixels(PinyinHeight));

    QStringList captions;
    for (int t = 0; t < ListCount; ++t)
        captions.append(CharacterInventory::tierCaption(t));
    // With UpperRowLists at 7, tier 6 goes to row 0, column 6, and tier 7 to row 1, column 0.
    const CaptionedListGrid::Layout layout{
        [](int t) {
            return t < UpperRowLists ? CaptionedListGrid::Cell{0, t} : CaptionedListGrid::Cell{1, t - UpperRowLists};
        },
        ListGap,
        BoardRowGap,
        FontMap::font(QStringLiteral("宋体"), 10.5),
        FontMap::font(QStringLiteral("宋体-方正超大字符集"), 21.75),
        QStringLiteral("tierLists")};
    tierGrid = new CaptionedListGrid(captions, layout, frequencyFrame);
    // The signal also carries the row, which is left out here: the picked row is the selected one,
    // so its text is read from the list.
    connect(tierGrid, &CaptionedListGrid::picked, this,
            [this](int t) { showCharacter(tierGrid->list(t)->selectedCharacter()); });
    // The first click of a double click has already been reported as a pick, so the character is
    // on show by now and only the search is left to open.
    connect(tierGrid, &CaptionedListGrid::pickedTwice, this, [this](int t) {
        m_platform.desktop().openExternal(
            LookupUrls::searchDesktop(m_platform.settings(), tierGrid->list(t)->selectedCharacter()));
    });

    dictionaryPane = m_platform.panes().createPane(frequencyFrame);
    // Its share of the width is set by the layout, whatever the page would like.
    dictionaryPane->view()->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
}

// The three word rows across the frame; under them the tiles, the pinyin and the
// board on the left, the pane on the right, sharing the window's spare width and
// height.
void FrequencyBrowser::layOut()
{
    // One grid for all three rows lines up their captions and buttons in common columns. The Row
    // value serves as the grid's row here and as the index into m_rows.
    auto *rows = new QGridLayout;
    rows->setHorizontalSpacing(Twips::toPixels(RowMargin));
    rows->setVerticalSpacing(Twips::toPixels(RowGap));
    wordsStrip.addTo(*rows, Words);
    idiomsStrip.addTo(*rows, Idioms);
    poemsStrip.addTo(*rows, Poems);

    auto *tileRow = new QHBoxLayout;
    tileRow->setSpacing(Twips::toPixels(TileGap));
    for (CharacterTile *tile : tiles)
        tileRow->addWidget(tile);
    tileRow->addStretch(1);
    auto *column = new QVBoxLayout;
    column->setSpacing(Twips::toPixels(TileGap));
    column->addLayout(tileRow);
    column->addWidget(pinyinLabel);
    // The board takes the column's spare height, since the tiles and the pinyin label are fixed in
    // height.
    column->addLayout(tierGrid->board(), 1);
    auto *body = new QHBoxLayout;
    body->setContentsMargins(Twips::toPixels(DisplayIndent), 0, Twips::toPixels(PaneMargin), 0);
    body->setSpacing(Twips::toPixels(PaneGap));
    // The twip widths serve as stretch factors here: 6160 to 7895 gives the column about 44% of
    // the shared width and the pane about 56%, whatever the window's size.
    body->addLayout(column, ColumnWidth);
    body->addWidget(dictionaryPane->view(), PaneWidth);

    auto *frame = new QVBoxLayout(frequencyFrame);
    frame->setContentsMargins(Twips::toPixels(RowMargin), 0, Twips::toPixels(RowMargin), Twips::toPixels(FrameFoot));
    frame->setSpacing(Twips::toPixels(DisplayGap));
    frame->addLayout(rows);
    frame->addLayout(body, 1);

    // Returns the column under the bar. The frame alone gets a stretch factor there, so extra
    // height goes to it and not to the hint.
    QVBoxLayout *window = layOutBrowserWindow(*this, *buttonBar, *handwritingButton);
    window->addWidget(usageHint);
    window->addWidget(frequencyFrame, 1);
}

// Creates one strip of labels and buttons, records its row in m_rows for lookUpLabel, and connects
// its clicks. The strip is returned by value, while its widgets belong to frequencyFrame.
WordRowStrip FrequencyBrowser::buildRow(Row row, const QString &caption, const QString &name)
{
    const WordRowStrip strip = WordRowStrip::create(
        caption, name, Twips::toPixels(RowHeight),
        // Three list widths at a time, as far as the learner likes in either direction.
        [this] { return 3 * tierGrid->list(ListCount - 1)->width(); }, frequencyFrame);
    m_rows[row] = strip.row;
    connect(strip.row, &WordRow::labelClicked, this, [this, row](int i) { lookUpLabel(row, i); });
    // The row pointer is captured by itself because strip is a local that ends with this method.
    connect(strip.row, &WordRow::labelDoubleClicked, this, [this, labels = strip.row](int i) {
        m_platform.desktop().openExternal(LookupUrls::searchDesktop(m_platform.settings(), labels->text(i)));
    });
    return strip;
}

// Brings all displays to the character c, which need not be in a tier list: the pad can hand over
// one from outside them. A character the lexicon texts do not hold gives empty entry lists, and
// its row is still refreshed so that the previous character's words do not stay.
void FrequencyBrowser::showCharacter(const QString &c)
{
    for (CharacterTile *tile : tiles)
        tile->setText(c);
    pinyinLabel->setText(m_pinyin.pinyinOf(c));
    wordsStrip.row->showEntries(RowEntries::of(m_lexicon.words, c), WordRow::cellWidth());
    idiomsStrip.row->showEntries(RowEntries::of(m_lexicon.idioms, c), WordRow::cellWidth());
    poemsStrip.row->showEntries(RowEntries::of(m_lexicon.poems, c), WordRow::cellWidth());
    dictionaryPane->navigate(LookupUrls::dictionaryPane(m_platform.settings(), c));
    speak(c);
}

// A click searches for the label's text in the pane and leaves the tiles, pinyin and rows as they
// are. Words are spoken as well; idioms and poem lines are looked up in silence.
void FrequencyBrowser::lookUpLabel(Row row, int label)
{
    const QString text = m_rows[row]->text(label);
    dictionaryPane->navigate(LookupUrls::searchPane(m_platform.settings(), text));
    if (row == Words)
        speak(text);
}

// The one way to the voice for both characters and words, so that a failure to speak is reported
// through the platform's prompter in either case.
void FrequencyBrowser::speak(const QString &text)
{
    speakOrReport(*m_voice, m_platform.prompter(), text);
}
