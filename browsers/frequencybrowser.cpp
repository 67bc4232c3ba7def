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

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {
// Geometry in twips.
constexpr int WindowWidth = 14775;
constexpr int WindowHeight = 10760;
constexpr int HintTop = BrowserBarHeightTwips + 30;
constexpr int HintHeight = 300;
constexpr int FrameLeft = 60;
constexpr int FrameTop = HintTop + HintHeight + 30;
constexpr int FrameWidth = WindowWidth - 2 * FrameLeft;
constexpr int FrameHeight = WindowHeight - FrameTop - FrameLeft;
constexpr int RowLeft = 360;
constexpr int RowTops[] = {360, 720, 1080};
constexpr int RowHeight = 300;
constexpr int ScrollButtonWidth = 300;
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

const QString Typefaces[] = {QStringLiteral("楷体_GB2312"), QStringLiteral("宋体"), QStringLiteral("黑体")};
} // namespace

FrequencyBrowser::FrequencyBrowser(Platform &platform, const AppDir &appDir, const LookupSources &lookup,
                                   const PinyinDictionary &pinyin, const Lexicon::Texts &lexicon,
                                   const StrokeDataFile *strokes, QWidget *parent)
    : QWidget(parent)
    , m_platform(platform)
    , m_pinyin(pinyin)
    , m_lexicon(lexicon)
{
    WindowFrame{ProgramVersion::latinTitle(), WindowWidth, WindowHeight, WindowFrame::Sizing::Fixed,
                FontMap::font(QStringLiteral("宋体"), 10.5)}
        .applyTo(*this);
    buildControls();
    // The pad covers the foot of the dictionary pane and the list of the rarest tier.
    handwritingButton = addBrowserLookupPad(strokes, lookup, *tierGrid, WindowWidth, *frequencyFrame,
                                            Qt::BottomRightCorner, [this](const QString &c) { showCharacter(c); });

    dictionaryPane->setSilent(true);
    m_voice = m_platform.createVoice();
    // Read here rather than taken from the run's character list, which stops at 6730
    // lines: the first tier shows every extra line of a longer file.
    const QList<QStringList> lists = FrequencyLists::fromText(appDir.readTextFile(CharacterInventory::FileName));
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
        WindowWidth, this);
    connect(buttonBar, &ButtonBar::requested, this, &FrequencyBrowser::navigate);

    usageHint =
        named(new QLabel(QStringLiteral(
                             "鼠标单击词汇可读词汇，双击词汇打开百度搜索该词，双击列表中的单字也打开百度搜索该字。"),
                         this),
              QStringLiteral("usageHint(1)"));
    usageHint->setFont(FontMap::font(QStringLiteral("宋体"), 10.5));
    usageHint->setStyleSheet(QStringLiteral("color: red;"));
    usageHint->setGeometry(Twips::rect(FrameLeft + 60, HintTop, FrameWidth, HintHeight));

    frequencyFrame = new QGroupBox(QStringLiteral("词频分类【学习汉字】"), this);
    frequencyFrame->setGeometry(Twips::rect(FrameLeft, FrameTop, FrameWidth, FrameHeight));

    wordsStrip = buildRow(Words, QStringLiteral("词组"), QStringLiteral("words"));
    idiomsStrip = buildRow(Idioms, QStringLiteral("成语"), QStringLiteral("idioms"));
    poemsStrip = buildRow(Poems, QStringLiteral("诗词"), QStringLiteral("poems"));

    for (int i = 0; i < 3; ++i) {
        tiles[i] =
            named(new CharacterTile(WritingGridColours::green(), frequencyFrame), QStringLiteral("tiles(%1)").arg(i));
        named(tiles[i]->label(), QStringLiteral("tileLabels(%1)").arg(i));
        tiles[i]->setCharacterFont(FontMap::font(Typefaces[i], 72));
        tiles[i]->setGeometry(Twips::rect(Margin + i * TilePitch, DisplayTop, TileSize, TileSize));
    }

    pinyinLabel = named(new ChangingLabel(QStringLiteral("拼音"), frequencyFrame), QStringLiteral("pinyinLabel"));
    pinyinLabel->setFont(FontMap::font(QStringLiteral("黑体"), 68.25));
    pinyinLabel->setGeometry(Twips::rect(Margin, PinyinTop, PaneLeft - 2 * Margin, PinyinHeight));

    QStringList captions;
    for (int t = 0; t < ListCount; ++t)
        captions.append(CharacterInventory::tierCaption(t));
    const CaptionedListGrid::Layout layout{[](int t) {
                                               const int row = t < UpperRowLists ? 0 : 1;
                                               const int column = t < UpperRowLists ? t : t - UpperRowLists;
                                               return QPoint(Margin + column * ListPitch,
                                                             BoardTop + row * BoardRowPitch);
                                           },
                                           ListWidth + 25,
                                           CaptionHeight,
                                           ListWidth,
                                           ListHeight,
                                           FontMap::font(QStringLiteral("宋体"), 10.5),
                                           FontMap::font(QStringLiteral("宋体-方正超大字符集"), 21.75),
                                           QStringLiteral("tierLists")};
    tierGrid = new CaptionedListGrid(captions, layout, frequencyFrame);
    connect(tierGrid, &CaptionedListGrid::picked, this,
            [this](int t) { showCharacter(tierGrid->list(t)->selectedCharacter()); });
    connect(tierGrid, &CaptionedListGrid::pickedTwice, this, [this](int t) {
        m_platform.desktop().openExternal(
            LookupUrls::searchDesktop(m_platform.settings(), tierGrid->list(t)->selectedCharacter()));
    });

    dictionaryPane = m_platform.panes().createPane(frequencyFrame);
    dictionaryPane->view()->setGeometry(Twips::rect(PaneLeft, DisplayTop, FrameWidth - PaneLeft - 120,
                                                    BoardTop + 2 * BoardRowPitch - 100 - DisplayTop));
    dictionaryPane->view()->show();
}

WordRowStrip FrequencyBrowser::buildRow(Row row, const QString &caption, const QString &name)
{
    const int top = RowTops[row];
    const WordRowStrip strip = WordRowStrip::create(
        caption, name, Twips::toPixels(RowHeight),
        // Three list widths at a time, as far as the learner likes in either direction.
        [this] { return 3 * tierGrid->list(ListCount - 1)->width(); }, frequencyFrame);
    strip.row->setGeometry(Twips::rect(RowLeft, top, FrameWidth - 2 * RowLeft, RowHeight));
    strip.rightButton->move(Twips::rect(RowLeft - ScrollButtonWidth - 30, top, 0, 0).topLeft());
    strip.leftButton->move(Twips::rect(FrameWidth - RowLeft + 30, top, 0, 0).topLeft());
    m_rows[row] = strip.row;
    connect(strip.row, &WordRow::labelClicked, this, [this, row](int i) { lookUpLabel(row, i); });
    connect(strip.row, &WordRow::labelDoubleClicked, this, [this, labels = strip.row](int i) {
        m_platform.desktop().openExternal(LookupUrls::searchDesktop(m_platform.settings(), labels->text(i)));
    });
    return strip;
}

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

void FrequencyBrowser::lookUpLabel(Row row, int label)
{
    const QString text = m_rows[row]->text(label);
    dictionaryPane->navigate(LookupUrls::searchPane(m_platform.settings(), text));
    if (row == Words)
        speak(text);
}

void FrequencyBrowser::speak(const QString &text)
{
    speakOrReport(*m_voice, m_platform.prompter(), text);
}
