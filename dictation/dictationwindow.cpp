#include "dictationwindow.h"

#include "appdir.h"
#include "boardfill.h"
#include "browserpane.h"
#include "buttonbar.h"
#include "changinglabel.h"
#include "characterinventory.h"
#include "dictationstate.h"
#include "fontmap.h"
#include "dictationlayout.h"
#include "lexicon.h"
#include "platform.h"
#include "settings.h"
#include "speechvoice.h"
#include "tierlistview.h"
#include "windowframe.h"
#include "wordrow.h"
#include "strokeorderanimation.h"
#include "writinggrid.h"
#include "writingpad.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace DictationLayout;

namespace {
const QString ReviewCaption = QStringLiteral("今日复习");
const QString BoxCaption = QStringLiteral("生字框");
const QString RemoveFromBoxCaption = QStringLiteral("< <       删除生字");

QPushButton *button(const QString &caption, QWidget *parent, const QRect &geometry)
{
    auto *b = new QPushButton(caption, parent);
    b->setAutoDefault(false);
    b->setGeometry(geometry);
    return b;
}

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

DictationWindow::DictationWindow(Platform &platform, const AppDir &dir, DictationState &state, DictationTables tables,
                                 const StrokeDataFile *strokes, QWidget *parent)
    : QWidget(parent)
    , m_platform(platform)
    , m_dir(dir)
    , m_state(state)
    , m_session(*this, state, std::move(tables))
{
    WindowFrame{QStringLiteral("青简10.0版"), WindowWidth, WindowHeight}.applyTo(*this);

    createBar();
    dictationFrame = new QGroupBox(
        QStringLiteral("听写汉字【在数字上用鼠标单击开始听写，鼠标双击或向左键显示汉字】"), this);
    dictationFrame->setGeometry(Twips::rect(FrameLeft, FrameTop, FrameWidth, FrameHeight));
    createWordRows();
    createOptionFrames();
    createTips();
    createDisplay();
    createStrokeWidgets(strokes);
    createBoard();
    wireRecordCommands();

    revealTimer.setSingleShot(true);
    connect(&revealTimer, &QTimer::timeout, this, [this] { m_session.revealTiles(); });
    connect(&autoTimer, &QTimer::timeout, this, &DictationWindow::skipToNext);

    load();
}

DictationWindow::~DictationWindow() = default;

void DictationWindow::createBar()
{
    const QList<ButtonBarEntry> entries = {
        {QStringLiteral("笔画分类"), Destination::StrokeBrowser},
        {QStringLiteral("词频分类"), Destination::FrequencyBrowser},
        {QStringLiteral("听写汉字"), Destination::Dictation, false},
        {QStringLiteral("成语接龙"), Destination::IdiomChain},
        {QStringLiteral("输入课本上要听写的汉字"), Destination::Textbook},
        {QStringLiteral("识字量测试"), Destination::VocabularyTest},
        {QStringLiteral("资源"), Destination::Resources},
        {ReviewCaption, Destination::Review},
        {QStringLiteral("学习进度"), Destination::Progress},
    };
    buttonBar = new ButtonBar(entries, this);
    buttonBar->setGeometry(Twips::rect(0, 0, WindowWidth, BarHeight));
    buttonBar->setButtonHeight(Twips::toPixels(BarHeight - 30));
    connect(buttonBar, &ButtonBar::requested, this, [this](Destination destination) {
        if (destination != Destination::Review)
            emit navigate(destination);
        else if (m_session.reviewing())
            m_session.stopReview();
        else
            m_session.startReview();
    });
    reviewCaption = label(QString(), this, Twips::rect(ReviewCaptionLeft, 0, WindowWidth - ReviewCaptionLeft, BarHeight));
    reviewCaption->setAccessibleDescription(ReviewCaption);
}

void DictationWindow::createBoard()
{
    for (int list = 0; list < TierBoard::ListCount; ++list) {
        const bool box = list == TierBoard::BoxIndex;
        const double left = BoardLeft + list * TierListWidth;
        const double width = box ? BoxListWidth : TierListWidth;
        tierCaptions[list] = label(box ? BoxCaption : CharacterInventory::tierCaption(list),
                             dictationFrame, Twips::rect(left, CaptionTop, width, CaptionHeight));
        tierCaptions[list]->setAlignment(Qt::AlignCenter);
        auto *view = new TierListView(m_session.board(), list, dictationFrame);
        view->setGeometry(Twips::rect(left, ListTop, width, ListHeight));
        view->setAccessibleName(tierCaptions[list]->text());
        connect(view, &TierListView::itemClick, this, [this](int list, int row) { m_session.dictate(list, row); });
        connect(view, &TierListView::revealRequested, this, [this] { m_session.reveal(); });
        tierLists[list] = view;
    }

    const double left = BoardLeft + TierBoard::BoxIndex * TierListWidth;
    double top = BoxCommandsTop;
    const auto nextRow = [&top, left] {
        const QRect r = Twips::rect(left, top, BoxCommandWidth, BoxCommandHeight);
        top += BoxCommandHeight + 30;
        return r;
    };
    moveToBoxButton = button(QStringLiteral("> >      移入生字"), dictationFrame, nextRow());
    removeFromBoxButton = button(RemoveFromBoxCaption, dictationFrame, nextRow());
    clearBoxButton = button(QStringLiteral("○○      清空生字"), dictationFrame, nextRow());
    lookupEdit = new QLineEdit(dictationFrame);
    lookupEdit->setGeometry(nextRow());
    lookupEdit->setAccessibleName(QStringLiteral("查字"));
    lookupButton = button(QStringLiteral("查字"), dictationFrame, nextRow());
}

void DictationWindow::createWordRows()
{
    const auto strip = [this](const QString &caption, const QString &name, int r) {
        const double top = RowTop + r * (RowHeight + RowGap);
        const WordRowStrip made = WordRowStrip::create(
            caption, name,
            {Twips::rect(RowLeft, top, RowWidth, RowHeight),
             Twips::rect(ScrollRightLeft, top, ScrollButtonWidth, RowHeight),
             Twips::rect(ScrollLeftLeft, top, ScrollButtonWidth, RowHeight)},
            [this] { return 3 * tierLists[TierBoard::BoxIndex]->width(); }, dictationFrame);
        connect(made.row, &WordRow::labelClicked, this, [this, row = made.row](int i) { speakRowLabel(row, i); });
        connect(made.row, &WordRow::labelDoubleClicked, this,
                [this, row = made.row](int i) { searchRowLabel(row, i); });
        return made;
    };
    wordsStrip = strip(QStringLiteral("词组"), QStringLiteral("words"), 0);
    idiomsStrip = strip(QStringLiteral("成语"), QStringLiteral("idioms"), 1);
    poemsStrip = strip(QStringLiteral("诗词"), QStringLiteral("poems"), 2);

    rowsSearchHint = label(QStringLiteral("<-鼠标双击这些词组、成语、诗词，可以打开百度进行搜索。"), dictationFrame,
                   Twips::rect(RowLeft, HintUnderRowsTop, RowWidth, RowHeight));
    QPalette red = rowsSearchHint->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    rowsSearchHint->setPalette(red);
}

void DictationWindow::createOptionFrames()
{
    revealDelayFrame = new QGroupBox(QStringLiteral("显示时间设置"), dictationFrame);
    revealDelayFrame->setGeometry(Twips::rect(DelayFrameLeft, FramesTop, DelayFrameWidth, FramesHeight));
    const QStringList delays = {QStringLiteral("延迟3秒显示"), QStringLiteral("延迟5秒显示"),
                                QStringLiteral("延迟7秒显示"), QStringLiteral("鼠标双击或向左键显示")};
    for (int i = 0; i < 4; ++i)
        revealDelayOptions[i] = option(delays[i], revealDelayFrame, Twips::rect(90, 330 + i * 480, DelayFrameWidth - 120, 360));
    const DictationSession::RevealDelay delayChoices[] = {
        DictationSession::RevealDelay::ThreeSeconds, DictationSession::RevealDelay::FiveSeconds,
        DictationSession::RevealDelay::SevenSeconds, DictationSession::RevealDelay::GestureOnly};
    for (int i = 0; i < 4; ++i) {
        connect(revealDelayOptions[i], &QRadioButton::toggled, this, [this, delay = delayChoices[i]](bool on) {
            if (on)
                m_session.setRevealDelay(delay);
        });
    }
    revealDelayOptions[3]->setChecked(true);

    recordFrame = new QGroupBox(QStringLiteral("记录对错"), dictationFrame);
    recordFrame->setGeometry(Twips::rect(RecordFrameLeft, FramesTop, RecordFrameWidth, FramesHeight));
    markOptions[0] = option(QStringLiteral("会写"), recordFrame, Twips::rect(90, 330, 1050, 360));
    markOptions[1] = option(QStringLiteral("不会写"), recordFrame, Twips::rect(1170, 330, 1140, 360));
    markOptions[0]->setChecked(true);
    submitButton = button(QStringLiteral("提交记录"), recordFrame, Twips::rect(90, 780, RecordFrameWidth - 180, 420));
    clearRedButton = button(QStringLiteral("删红"), recordFrame, Twips::rect(90, 1290, 990, 420));
    clearGreenButton = button(QStringLiteral("删绿"), recordFrame, Twips::rect(1170, 1290, 990, 420));
    printRangeButton = button(QStringLiteral("打印"), recordFrame, Twips::rect(90, 1800, RecordFrameWidth - 180, 420));

    modeFrame = new QGroupBox(QStringLiteral("模式设置"), dictationFrame);
    modeFrame->setGeometry(Twips::rect(ModeFrameLeft, FramesTop, ModeFrameWidth, FramesHeight));
    modeOptions[2] = option(QStringLiteral("自动"), modeFrame, Twips::rect(90, 330, 900, 360));
    autoIntervalEdit = new QLineEdit(QStringLiteral("10"), modeFrame);
    autoIntervalEdit->setGeometry(Twips::rect(1020, 330, 690, 360));
    autoIntervalEdit->setEnabled(false);
    autoIntervalEdit->setAccessibleName(QStringLiteral("自动听写间隔秒数"));
    secondsLabel = label(QStringLiteral("秒"), modeFrame, Twips::rect(1770, 330, 330, 360));
    modeOptions[0] = option(QStringLiteral("手动模式"), modeFrame, Twips::rect(90, 780, 1950, 360));
    modeOptions[1] = option(QStringLiteral("测试模式"), modeFrame, Twips::rect(90, 1200, 1950, 360));
    modeOptions[0]->setChecked(true);
    startTestButton = button(QStringLiteral("开始"), modeFrame, Twips::rect(90, 1620, 930, 360));
    clearBlueButton = button(QStringLiteral("删蓝"), modeFrame, Twips::rect(1110, 1620, 930, 360));
    printTestButton = button(QStringLiteral("打印"), modeFrame, Twips::rect(90, 1995, 1950, 330));
    // Inside the outer frame a group box would otherwise be named by that frame's caption.
    for (QGroupBox *frame : {revealDelayFrame, recordFrame, modeFrame})
        frame->setAccessibleName(frame->title());
    for (QPushButton *b : {startTestButton, clearBlueButton, printTestButton})
        b->setEnabled(false);
    const DictationSession::Mode modes[] = {DictationSession::Mode::Manual, DictationSession::Mode::Test,
                                            DictationSession::Mode::Auto};
    for (int i = 0; i < 3; ++i)
        connect(modeOptions[i], &QRadioButton::clicked, this, [this, mode = modes[i]] { chooseMode(mode); });
    m_session.setAutoInterval(autoIntervalEdit->text());
    connect(autoIntervalEdit, &QLineEdit::textChanged, this,
            [this](const QString &seconds) { m_session.setAutoInterval(seconds); });
}

void DictationWindow::createTips()
{
    tipsFrame = new QGroupBox(QStringLiteral("软件使用提示："), dictationFrame);
    tipsFrame->setGeometry(Twips::rect(TipsLeft, FramesTop, TipsWidth, FramesHeight));
    tipsFrame->setAccessibleName(tipsFrame->title());
    const double width = TipsWidth - SmallPaneWidth - 270;
    firstTipLabel = label(DictationSession::FirstTip, tipsFrame, Twips::rect(120, 255, width, 780));
    speechTipLabel = label(QStringLiteral("本软件可以通过文本转语音引擎（TTS）发音，XP系统的“控制面板”--“语音”--"
                                   "里设置中文语音库。Win7/Win8不需设置，默认是中文。"),
                    tipsFrame, Twips::rect(120, 1035, width, 780));
    keysTipLabel = label(QStringLiteral("键盘“向下键”听写下一个汉字，“向左键”显示听写的汉字！"), tipsFrame,
                    Twips::rect(120, 1815, width, 540));
    for (QLabel *tip : {firstTipLabel, speechTipLabel, keysTipLabel}) {
        tip->setWordWrap(true);
        tip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
}

void DictationWindow::createDisplay()
{
    tiles.append(createTile(0));

    auto *pinyin = new ChangingLabel(QStringLiteral("拼音"), dictationFrame);
    pinyin->setFont(FontMap::font(QStringLiteral("黑体"), 54.75));
    pinyin->setGeometry(Twips::rect(PinyinLeft, FramesTop + 0.05 * FramesHeight, 3 * TierListWidth, 0.9 * FramesHeight));
    pinyinLabels.append(pinyin);

    // The hints stand just above the row of several pinyin labels under the tile.
    auto *hint = createHintLabel(0);
    hint->setGeometry(Twips::rect(PinyinLeft, TileTop + 1.03 * TileSize - HintHeight, 0, HintHeight));
    hintLabels.append(hint);
}

CharacterTile *DictationWindow::createTile(int k)
{
    auto *tile = new CharacterTile(WritingGridColours::red(), dictationFrame);
    tile->setCharacterFont(FontMap::font(QStringLiteral("楷体_GB2312"), 72));
    tile->setGeometry(Twips::rect(TileLeft - k * TileSize, TileTop, TileSize, TileSize));
    connect(tile, &CharacterTile::clicked, this, [this, k] { searchTile(k); });
    tile->show();
    return tile;
}

QLabel *DictationWindow::createHintLabel(int k)
{
    auto *hint = new ChangingLabel(QStringLiteral("提示"), dictationFrame);
    hint->setAutoFillBackground(true);
    QPalette pink = hint->palette();
    pink.setColor(QPalette::Window, QColor(255, 192, 203));
    hint->setPalette(pink);
    hint->setFont(FontMap::font(QStringLiteral("宋体"), 12));
    hint->setObjectName(QStringLiteral("hintLabels_%1").arg(k));
    hint->hide();
    return hint;
}

void DictationWindow::createStrokeWidgets(const StrokeDataFile *data)
{
    if (!data)
        return;
    const Settings &settings = m_platform.settings();
    if (settings.showWritingPad) {
        writingPad = new WritingPad(*data, dictationFrame);
        writingPad->setGeometry(Twips::rect(PadLeft, PadTop, PadWidth, PadHeight));
        writingPad->hide();
        // The grade is offered as the mark; the learner may still change it.
        connect(writingPad, &WritingPad::graded, this,
                [this](const QString &, bool correct) { markOptions[correct ? 0 : 1]->setChecked(true); });
    }
    if (settings.showStrokeOrder) {
        strokeAnimation = new StrokeOrderAnimation(*data, dictationFrame);
        strokeAnimation->setGeometry(tiles[0]->geometry());
        strokeAnimation->hide();
    }
}

void DictationWindow::showReviewSitting(bool on)
{
    tierCaptions[TierBoard::BoxIndex]->setText(on ? ReviewCaption : BoxCaption);
    tierLists[TierBoard::BoxIndex]->setAccessibleName(tierCaptions[TierBoard::BoxIndex]->text());
    buttonBar->buttonFor(Destination::Review)->setText(on ? QStringLiteral("结束复习") : ReviewCaption);
    // The box commands would work on the sitting; the learner's box is kept aside.
    moveToBoxButton->setEnabled(!on);
    clearBoxButton->setEnabled(!on);
    removeFromBoxButton->setText(on ? QStringLiteral("重置此字") : RemoveFromBoxCaption);
}

void DictationWindow::showReviewCaption(const QString &caption)
{
    reviewCaption->setText(caption);
    reviewCaption->setAccessibleName(caption);
}

void DictationWindow::load()
{
    m_voice = m_platform.createVoice();
    m_session.load(m_dir);
    m_rowOrigin = wordsStrip.row->origin();
}

void DictationWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (m_painted)
        return;
    m_painted = true;
    QTimer::singleShot(0, this, &DictationWindow::openSmallPane);
}

void DictationWindow::openSmallPane()
{
    if (tipsPane || !tipsFrame->isVisible())
        return;
    tipsPane = m_platform.createPane(tipsFrame);
    if (QWidget *view = tipsPane->view()) {
        view->setGeometry(Twips::rect(TipsWidth - SmallPaneWidth - 90, 270, SmallPaneWidth, FramesHeight - 360));
        view->show();
    }
    tipsPane->setSilent(true);
    tipsPane->navigate(m_platform.settings().resourcesSite + QStringLiteral("/hzz1.htm"));
}

void DictationWindow::closeEvent(QCloseEvent *event)
{
    revealTimer.stop();
    autoTimer.stop();
    if (m_session.save(m_dir))
        event->accept();
    else
        event->ignore();
}
