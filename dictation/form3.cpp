/*
 * Builds a dictation window of fixed size, loads its data and drives it with four timers. The
 * constructor makes the widgets area by area inside one group box, connects the timers and then
 * calls load(), which reads the word files, fills the tier board and starts two of the timers. The
 * slower parts wait for the event loop: the pinyin is assembled by a timer, and the web pane opens
 * after the first paint. Clicks on rows, tiles and lists go to handlers of the window, and the
 * button bar's requests leave it as the navigate signal. Closing stops the reveal and the
 * repeating timer before the closing step runs.
 */
#include "form3.h"

#include "appdir.h"
#include "boardfill.h"
#include "browserpane.h"
#include "buttonbar.h"
#include "characterinventory.h"
#include "dictationstate.h"
#include "fontmap.h"
#include "form3layout.h"
#include "lexicon.h"
#include "platform.h"
#include "settings.h"
#include "speechvoice.h"
#include "tierlistview.h"
#include "wordrow.h"
#include "writinggrid.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

using namespace Form3Layout;

namespace {
QPushButton *button(const QString &caption, QWidget *parent, const QRect &geometry)
{
    auto *b = new QPushButton(caption, parent);
    // Keeps the button from becoming the one that Enter presses when it stands in a dialog.
    b->setAutoDefault(false);
    b->setGeometry(geometry);
    return b;
}

// Options with the same parent exclude each other, so the parent passed in also decides the group.
QRadioButton *option(const QString &caption, QWidget *parent, const QRect &geometry)
{
    auto *o = new QRadioButton(caption, parent);
    o->setGeometry(geometry);
    return o;
}

QLabel *label(const QString &caption, QWidget *parent, const QRect &geometry)
{
    auto *l = new QLabel(caption, parent);
    l->setGeometry(geometry);
    return l;
}
} // namespace

// Hands on to the constructor below with the built-in tables; the other one lets a caller supply
// its own.
Form3::Form3(Platform &platform, const AppDir &dir, DictationState &state, QWidget *parent)
    : Form3(platform, dir, state, DictationTables::BuiltIn(), parent)
{
}

// The order matters: Frame1 is the parent of nearly everything made after it, the commands are
// wired once their buttons exist, and load() comes last because it fills the board and uses the
// word rows and the timers.
Form3::Form3(Platform &platform, const AppDir &dir, DictationState &state, DictationTables tables,
             QWidget *parent)
    : QWidget(parent)
    , m_platform(platform)
    , m_dir(dir)
    , m_state(state)
    , m_tables(std::move(tables))
{
    setWindowTitle(QStringLiteral("青简10.0版"));
    // Leaves out the maximize button, in keeping with the fixed size set next.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips::Size(WindowWidth, WindowHeight));
    // Must follow setFixedSize, since rect() has to be the final size. On a free area of 1920 by
    // 1040 a window of 1000 by 700 gets (959, 519) - (499, 349) = (460, 170). Without a screen the
    // position is left to the system.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    createBar();
    Frame1 = new QGroupBox(
        QStringLiteral("听写汉字【在数字上用鼠标单击开始听写，鼠标双击或向左键显示汉字】"), this);
    Frame1->setGeometry(Rect(FrameLeft, FrameTop, FrameWidth, FrameHeight));
    createWordRows();
    createOptionFrames();
    createTips();
    createDisplay();
    createBoard();
    wireRecordCommands();

    // Timers 1 to 3 fire once for each start. Timer4 is left repeating, so it sends a key every 3
    // seconds from its start until it is stopped.
    Timer1.setSingleShot(true);
    Timer1.setInterval(2000);
    Timer2.setSingleShot(true);
    Timer2.setInterval(300);
    Timer3.setSingleShot(true);
    Timer3.setInterval(500);
    Timer4.setInterval(3000);
    connect(&Timer1, &QTimer::timeout, this, &Form3::RevealCurrentEntry);
    // Runs 300 ms after load() starts it, and not in the constructor. The result goes into the
    // shared m_state, so code that reads str1str earlier finds the value from before.
    connect(&Timer2, &QTimer::timeout, this, [this] { m_state.str1str = m_tables.assemblePinyin(); });
    connect(&Timer3, &QTimer::timeout, this, &Form3::speakFirstTip);
    connect(&Timer4, &QTimer::timeout, this, &Form3::sendDownKey);

    load();
}

Form3::~Form3() = default;

// The bar makes its buttons in the order of the entries, and the members below pick them by
// position. Moving or adding an entry means changing these indexes too: the idiom chain, for
// instance, is fourth and so button(3).
void Form3::createBar()
{
    const QList<ButtonBarEntry> entries = {
        {QStringLiteral("笔画分类"), Destination::StrokeBrowser},
        {QStringLiteral("词频分类"), Destination::FrequencyBrowser},
        {QStringLiteral("听写汉字"), Destination::Dictation, false},
        {QStringLiteral("成语接龙"), Destination::IdiomChain},
        {QStringLiteral("输入课本上要听写的汉字"), Destination::Textbook},
        {QStringLiteral("识字量测试"), Destination::VocabularyTest},
        {QStringLiteral("资源"), Destination::Resources},
    };
    bar = new ButtonBar(entries, this);
    bar->setGeometry(Rect(0, 0, WindowWidth, BarHeight));
    bar->setButtonHeight(Twips::ToPixels(BarHeight - 30));
    Command1[0] = bar->button(0);
    Command1[1] = bar->button(1);
    Command1[2] = bar->button(2);
    Command20 = bar->button(3);
    Command22 = bar->button(4);
    Command1[4] = bar->button(5);
    Command1[7] = bar->button(6);
    connect(bar, &ButtonBar::requested, this, [this](Destination destination) {
        // Set before the signal, because a directly connected receiver runs inside emit and may
        // close the window; load() sets the flag back to false.
        if (destination == Destination::StrokeBrowser)
            GoingToStrokeBrowser = true;
        emit navigate(destination);
    });
}

// Lays the lists out as columns of TierListWidth, so list 2 starts two widths to the right of
// BoardLeft. The box column has its own caption and width, and its buttons are stacked separately.
void Form3::createBoard()
{
    for (int list = 0; list < TierBoard::ListCount; ++list) {
        const bool box = list == TierBoard::BoxIndex;
        const double left = BoardLeft + list * TierListWidth;
        const double width = box ? BoxListWidth : TierListWidth;
        Label4[list] = label(box ? QStringLiteral("生字框") : CharacterInventory::tierCaption(list),
                             Frame1, Rect(left, CaptionTop, width, CaptionHeight));
        Label4[list]->setAlignment(Qt::AlignCenter);
        auto *view = new TierListView(m_board, list, Frame1);
        view->setGeometry(Rect(left, ListTop, width, ListHeight));
        // Taken from the caption above the list, so a screen reader and the eye get the same name.
        view->setAccessibleName(Label4[list]->text());
        connect(view, &TierListView::itemClick, this, &Form3::ListView1_ItemClick);
        connect(view, &TierListView::revealRequested, this, &Form3::ListView1_Reveal);
        ListView1[list] = view;
    }

    const double left = BoardLeft + TierBoard::BoxIndex * TierListWidth;
    double top = BoxCommandsTop;
    // Each call returns the current place and then moves top down by the button height plus 30, so
    // the order of the calls is the order on screen. Were the height 360, the rows would start 0,
    // 390, 780 and 1170 below BoxCommandsTop, the last of these being the lookup edit. top is
    // captured by reference so that it carries on from call to call.
    const auto nextRow = [&top, left] {
        const QRect r = Rect(left, top, BoxCommandWidth, BoxCommandHeight);
        top += BoxCommandHeight + 30;
        return r;
    };
    Command4 = button(QStringLiteral("> >      移入生字"), Frame1, nextRow());
    Command5 = button(QStringLiteral("< <       删除生字"), Frame1, nextRow());
    Command6 = button(QStringLiteral("○○      清空生字"), Frame1, nextRow());
    Text1 = new QLineEdit(Frame1);
    Text1->setGeometry(nextRow());
    Text1->setAccessibleName(QStringLiteral("查字"));
    Command16 = button(QStringLiteral("查字"), Frame1, nextRow());
}

// Makes the three rows in one loop and then hands them to separately named members. The arrays are
// needed because those names do not follow the row index.
void Form3::createWordRows()
{
    const QStringList captions = {QStringLiteral("词组"), QStringLiteral("成语"), QStringLiteral("诗词")};
    std::array<WordRow *, 3> made{};
    std::array<QPushButton *, 3> right{};
    std::array<QPushButton *, 3> left{};
    for (int r = 0; r < 3; ++r) {
        const double top = RowTop + r * (RowHeight + RowGap);
        auto *row = new WordRow(Frame1);
        row->setGeometry(Rect(RowLeft, top, RowWidth, RowHeight));
        row->setFont(FontMap::Font(QStringLiteral("宋体"), 12));
        row->setAccessibleName(captions[r]);
        // Until entries arrive, the first label of a row holds its caption, sized at 255 twips per
        // character; each caption here has two characters.
        row->setLabel(0, captions[r], Twips::ToPixels(255) * int(captions[r].size()));
        // The lambdas copy the row pointer, so each connection keeps its own row after the loop
        // has moved on.
        connect(row, &WordRow::labelClicked, this, [this, row](int i) { speakRowLabel(row, i); });
        connect(row, &WordRow::labelDoubleClicked, this, [this, row](int i) { searchRowLabel(row, i); });
        made[r] = row;
        right[r] = button(QStringLiteral(">"), Frame1, Rect(ScrollRightLeft, top, ScrollButtonWidth, RowHeight));
        left[r] = button(QStringLiteral("<"), Frame1, Rect(ScrollLeftLeft, top, ScrollButtonWidth, RowHeight));
        connect(right[r], &QPushButton::clicked, this, [this, row] { scrollRow(row, +1); });
        connect(left[r], &QPushButton::clicked, this, [this, row] { scrollRow(row, -1); });
    }
    Label1 = made[0];
    Label6 = made[1];
    Label7 = made[2];
    // The numbers run unevenly: in the first two rows the right button has the lower even number
    // (14 and 12), but in the poem row the right button is 11 and the left one 10.
    Command14 = right[0];
    Command15 = left[0];
    Command12 = right[1];
    Command13 = left[1];
    Command11 = right[2];
    Command10 = left[2];

    Label9 = label(QStringLiteral("<-鼠标双击这些词组、成语、诗词，可以打开百度进行搜索。"), Frame1,
                   Rect(RowLeft, HintUnderRowsTop, RowWidth, RowHeight));
    // palette() gives read-only access, so a copy is changed and set back.
    QPalette red = Label9->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label9->setPalette(red);

    // Shares its top left corner with Label9 and is put at the back, so Label9 covers it while
    // both are visible.
    Label2 = label(QString(), Frame1, Rect(RowLeft, HintUnderRowsTop, 255, RowHeight));
    Label2->setFont(FontMap::Font(QStringLiteral("宋体"), 12));
    Label2->lower();
}

// Each group of options gets its own box, so the delay, the mark and the mode can be chosen
// independently. The buttons and the interval start disabled, matching the manual mode chosen as
// default.
void Form3::createOptionFrames()
{
    Frame2 = new QGroupBox(QStringLiteral("显示时间设置"), Frame1);
    Frame2->setGeometry(Rect(Frame2Left, FramesTop, Frame2Width, FramesHeight));
    const QStringList delays = {QStringLiteral("延迟3秒显示"), QStringLiteral("延迟5秒显示"),
                                QStringLiteral("延迟7秒显示"), QStringLiteral("鼠标双击或向左键显示")};
    for (int i = 0; i < 4; ++i)
        Option2[i] = option(delays[i], Frame2, Rect(90, 330 + i * 480, Frame2Width - 120, 360));
    Option2[3]->setChecked(true);

    Frame3 = new QGroupBox(QStringLiteral("记录对错"), Frame1);
    Frame3->setGeometry(Rect(Frame3Left, FramesTop, Frame3Width, FramesHeight));
    Option1[0] = option(QStringLiteral("会写"), Frame3, Rect(90, 330, 1050, 360));
    Option1[1] = option(QStringLiteral("不会写"), Frame3, Rect(1170, 330, 1140, 360));
    Option1[0]->setChecked(true);
    Command3 = button(QStringLiteral("提交记录"), Frame3, Rect(90, 780, Frame3Width - 180, 420));
    Command8 = button(QStringLiteral("删红"), Frame3, Rect(90, 1290, 990, 420));
    Command9 = button(QStringLiteral("删绿"), Frame3, Rect(1170, 1290, 990, 420));
    Command18 = button(QStringLiteral("打印"), Frame3, Rect(90, 1800, Frame3Width - 180, 420));

    Frame4 = new QGroupBox(QStringLiteral("模式设置"), Frame1);
    Frame4->setGeometry(Rect(Frame4Left, FramesTop, Frame4Width, FramesHeight));
    // The index is not the position: option 2 stands at the top of the box beside the interval,
    // options 0 and 1 below it. chooseMode receives this index.
    Option3[2] = option(QStringLiteral("自动"), Frame4, Rect(90, 330, 900, 360));
    Text2 = new QLineEdit(QStringLiteral("10"), Frame4);
    Text2->setGeometry(Rect(1020, 330, 690, 360));
    Text2->setEnabled(false);
    Text2->setAccessibleName(QStringLiteral("自动听写间隔秒数"));
    Label10 = label(QStringLiteral("秒"), Frame4, Rect(1770, 330, 330, 360));
    Option3[0] = option(QStringLiteral("手动模式"), Frame4, Rect(90, 780, 1950, 360));
    Option3[1] = option(QStringLiteral("测试模式"), Frame4, Rect(90, 1200, 1950, 360));
    Option3[0]->setChecked(true);
    Command2 = button(QStringLiteral("开始"), Frame4, Rect(90, 1620, 930, 360));
    Command7 = button(QStringLiteral("删蓝"), Frame4, Rect(1110, 1620, 930, 360));
    Command17 = button(QStringLiteral("打印"), Frame4, Rect(90, 1995, 1950, 330));
    for (QPushButton *b : {Command2, Command7, Command17})
        b->setEnabled(false);
    // Uses clicked, which setChecked does not emit, so choosing the default above runs no mode
    // change. i is captured by value because it changes with the loop.
    for (int i = 0; i < 3; ++i)
        connect(Option3[i], &QRadioButton::clicked, this, [this, i] { chooseMode(i); });
    // Connected after the edit got its "10", so applyAutoInterval is called for later changes, not
    // for this first text.
    connect(Text2, &QLineEdit::textChanged, this, &Form3::applyAutoInterval);
}

// Sets the three texts to the left of the space that openSmallPane later fills with the web pane;
// the width is reduced by SmallPaneWidth for that reason.
void Form3::createTips()
{
    Frame5 = new QGroupBox(QStringLiteral("软件使用提示："), Frame1);
    Frame5->setGeometry(Rect(TipsLeft, FramesTop, TipsWidth, FramesHeight));
    const double width = TipsWidth - SmallPaneWidth - 270;
    // Also read aloud: speakFirstTip takes its text from this label.
    Label8 = label(QStringLiteral("数字代表一个汉字，用鼠标单击数字开始听写，然后按向下键切换到其他汉字，"
                                  "鼠标双击或者向左键显示汉字"),
                   Frame5, Rect(120, 255, width, 780));
    Label11 = label(QStringLiteral("本软件可以通过文本转语音引擎（TTS）发音，XP系统的“控制面板”--“语音”--"
                                   "里设置中文语音库。Win7/Win8不需设置，默认是中文。"),
                    Frame5, Rect(120, 1035, width, 780));
    Label12 = label(QStringLiteral("键盘“向下键”听写下一个汉字，“向左键”显示听写的汉字！"), Frame5,
                    Rect(120, 1815, width, 540));
    for (QLabel *tip : {Label8, Label11, Label12}) {
        tip->setWordWrap(true);
        tip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
}

// Makes item 0 of the tiles, the pinyin labels and the hints.
void Form3::createDisplay()
{
    Image1.append(createTile(0));

    auto *pinyin = new QLabel(Frame1);
    pinyin->setFont(FontMap::Font(QStringLiteral("黑体"), 54.75));
    pinyin->setAccessibleDescription(QStringLiteral("拼音"));
    pinyin->setGeometry(Rect(PinyinLeft, FramesTop + 0.05 * FramesHeight, 3 * TierListWidth, 0.9 * FramesHeight));
    Label5.append(pinyin);

    // The hints stand just above the row of several pinyin labels under the tile.
    auto *hint = createHintLabel(0);
    // The bottom of the hint lies 1.03 tile heights below the tile's top. With a tile of 1000 at
    // 300 and a hint 200 high, it starts at 300 + 1030 - 200 = 1130 and ends at 1330. The width is
    // 0, as there is no text yet.
    hint->setGeometry(Rect(PinyinLeft, TileTop + 1.03 * TileSize - HintHeight, 0, HintHeight));
    Label13.append(hint);
}

// Further tiles go to the left of the first: tile 2 stands two tile widths to the left of
// TileLeft. The index is copied into the click handler and stays tied to the tile.
CharacterTile *Form3::createTile(int k)
{
    auto *tile = new CharacterTile(WritingGridColours::Red(), Frame1);
    tile->setCharacterFont(FontMap::Font(QStringLiteral("楷体_GB2312"), 72));
    tile->setGeometry(Rect(TileLeft - k * TileSize, TileTop, TileSize, TileSize));
    connect(tile, &CharacterTile::clicked, this, [this, k] { searchTile(k); });
    tile->show();
    return tile;
}

QLabel *Form3::createHintLabel(int k)
{
    auto *hint = new QLabel(Frame1);
    // A plain label does not paint its background, so the pink would not show without this.
    hint->setAutoFillBackground(true);
    QPalette pink = hint->palette();
    pink.setColor(QPalette::Window, QColor(255, 192, 203));
    hint->setPalette(pink);
    hint->setFont(FontMap::Font(QStringLiteral("宋体"), 12));
    hint->setAccessibleDescription(QStringLiteral("提示"));
    hint->setObjectName(QStringLiteral("Label13_%1").arg(k));
    // Hiding it explicitly keeps it hidden when its parent is shown; it then needs a show of its
    // own.
    hint->hide();
    return hint;
}

// Follows the numbered steps in order. The inventory must be read before the lists are filled from
// it together with the saved record, and the origin of the rows is noted from the first row, which
// createWordRows has already made.
void Form3::load()
{
    // 1.
    GoingToStrokeBrowser = false;
    // 2.
    m_voice = m_platform.CreateVoice();
    // 3.
    m_wordsText = m_dir.ReadTextFile(Lexicon::WordsFile);
    m_idiomsText = m_dir.ReadTextFile(Lexicon::IdiomsFile);
    m_poemsText = m_dir.ReadTextFile(Lexicon::PoemsFile);
    // 4.
    fillNewCharacterBox();
    // 5.
    const CharacterInventory inventory = CharacterInventory::Load(m_dir);
    // The inventory is local to this method, so its lines are kept in a member for later use.
    m_inventoryLines = inventory.lines();
    // 6.
    const QString record = readRecordString();
    // 7. and 8.
    FillTierLists(m_board, inventory, record, m_tables.polyphones);
    // 9.
    Timer2.start();
    // 10.
    RowOrigin = Label1->origin();
    // 11. The pane is opened once the window has been painted, so the web engine
    // never holds up the first sight of the window.
    Timer3.start();
}

// Painting happens many times, so m_painted lets the pane be requested once. The zero timer runs
// after this paint event has returned, so the pane is not made in the middle of painting.
void Form3::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (m_painted)
        return;
    m_painted = true;
    QTimer::singleShot(0, this, &Form3::openSmallPane);
}

void Form3::openSmallPane()
{
    // Does nothing when a pane already exists, or when the tips are no longer on screen and so
    // have no place for it.
    if (WebBrowser1 || !Frame5->isVisible())
        return;
    WebBrowser1 = m_platform.CreatePane(Frame5);
    // A pane may come without a view; placing it is then skipped, but the calls below are still
    // made.
    if (QWidget *view = WebBrowser1->view()) {
        view->setGeometry(Rect(TipsWidth - SmallPaneWidth - 90, 270, SmallPaneWidth, FramesHeight - 360));
        view->show();
    }
    // Silenced before the page is requested, so the setting already holds while it loads.
    WebBrowser1->SetSilent(true);
    WebBrowser1->Navigate(m_platform.settings().ResourcesSite + QStringLiteral("/hzz1.htm"));
}

void Form3::speakFirstTip()
{
    speak(Label8->text());
}

// The timers stop first, so no reveal and no Down key can fire if closingStep lets events run. The
// close is accepted whatever that step does.
void Form3::closeEvent(QCloseEvent *event)
{
    Timer1.stop();
    Timer4.stop();
    closingStep();
    event->accept();
}
