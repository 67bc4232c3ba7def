#include "dictationwindow.h"

#include "appdir.h"
#include "background.h"
#include "buttonbar.h"
#include "characterinventory.h"
#include "desktop.h"
#include "dictationcontrols.h"
#include "dictationdisplay.h"
#include "dictationframelayout.h"
#include "dictationkeys.h"
#include "dictationlayout.h"
#include "firstpaint.h"
#include "incomingtext.h"
#include "lookuppadbutton.h"
#include "newcharacterbox.h"
#include "objectnames.h"
#include "pinyinlookup.h"
#include "platform.h"
#include "printrangedialog.h"
#include "printsheet.h"
#include "programversion.h"
#include "prompter.h"
#include "record.h"
#include "settings.h"
#include "strokedatafile.h"
#include "testoptionsdialog.h"
#include "tierlistview.h"
#include "tipspage.h"
#include "windowframe.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace DictationLayout;
using namespace DictationControls;

namespace {
// Used both when the controls are made and when showReviewSitting puts the captions back after a
// sitting, so the two cannot drift apart.
const QString ReviewCaption = QStringLiteral("今日复习");
const QString BoxCaption = QStringLiteral("生字框");
const QString RemoveFromBoxCaption = QStringLiteral("< <       删除生字");

} // namespace

DictationWindow::DictationWindow(Platform &platform, const AppDir &dir, DictationState &state, DictationTables tables,
                                 const StrokeDataFile *strokes, SharedTable<LookupTables> lookup, QWidget *parent)
    : QWidget(parent)
    , m_platform(platform)
    , m_dir(dir)
    , m_strokes(strokes)
    , m_lookupTables(std::move(lookup))
{
    // The learner's files are read while the controls are built.
    auto files = runInBackground(Background::Soon, [dir, tables] { return DictationSession::read(dir, tables); });
    WindowFrame{ProgramVersion::chineseTitle(), WindowWidth, WindowHeight}.applyTo(*this);
    setMinimumSize(Twips::size(WindowWidth, WindowHeight));

    createBar();
    dictationFrame =
        named(new QGroupBox(QStringLiteral("听写汉字【在数字上用鼠标单击开始听写，鼠标双击或向左键显示汉字】"), this),
              QStringLiteral("dictationFrame"));
    display = named(new DictationDisplay(platform, strokes, dictationFrame), QStringLiteral("display"));
    m_session = std::make_unique<DictationSession>(*display, static_cast<DictationWindowFrontEnd &>(*this), state,
                                                   std::move(tables));
    createOptionFrames();
    createTips();
    afterFirstPaint(*this, [this] { openTipsPage(); });
    display->followInTabOrder(printTestButton);
    createBoard();
    wireDisplay();
    wireRecordCommands();

    layOut();
    m_session->load(m_dir, files.get());
}

// The bar across the top, "今日待复习 n 个字" right of its buttons, and the frame
// under it taking whatever the window has beyond that. In the frame: the word rows
// with the item's tiles at their right; under them the option frames, the tips
// (which give way to the pinyin at the first dictation) and the box commands under
// the tiles; right of all these, the writing pad's column; the board below.
void DictationWindow::layOut()
{
    auto *top = new QHBoxLayout;
    top->setSpacing(0);
    buttonBar->setMinimumWidth(Twips::toPixels(ReviewCaptionLeft));
    top->addWidget(buttonBar);
    top->addWidget(reviewCaption, 1);
    auto *window = new QVBoxLayout(this);
    const int margin = Twips::toPixels(FrameMargin);
    window->setContentsMargins(margin, 0, margin, margin);
    window->setSpacing(margin);
    window->addLayout(top);
    window->addWidget(dictationFrame, 1);

    const int gap = Twips::toPixels(FrameGap);
    auto *rowsAndTiles = new QHBoxLayout;
    rowsAndTiles->setSpacing(gap);
    rowsAndTiles->addWidget(display->wordRowsPanel(), 1);
    rowsAndTiles->addWidget(display->tilePanel(), 0, Qt::AlignTop);
    // The pinyin takes the tips' room when they go.
    auto *itemPlace = new QGridLayout;
    itemPlace->setColumnMinimumWidth(0, Twips::toPixels(TipsWidth));
    itemPlace->addWidget(display->pinyinPanel(), 0, 0);
    itemPlace->addWidget(tipsFrame, 0, 0);
    auto *options = new QHBoxLayout;
    options->setSpacing(Twips::toPixels(FramesGap));
    // As high as designed, the tips too, so that the board stays where it is when they
    // give way to the pinyin.
    for (QWidget *part : std::initializer_list<QWidget *>{revealDelayFrame, recordFrame, modeFrame, tipsFrame,
                                                          display->pinyinPanel(), boxCommands})
        part->setFixedHeight(Twips::toPixels(FramesHeight));
    for (QWidget *optionFrame : {revealDelayFrame, recordFrame, modeFrame})
        options->addWidget(optionFrame);
    options->addLayout(itemPlace, 1);
    options->addWidget(boxCommands);
    auto *beforePad = new QVBoxLayout;
    beforePad->setSpacing(gap);
    beforePad->addLayout(rowsAndTiles);
    beforePad->addLayout(options);
    // The pad's column is as wide as the frame's height lets the pad's square be
    // (fitPadColumn); placeBoard puts the pad in it.
    m_padRow = new QHBoxLayout;
    m_padRow->setSpacing(Twips::toPixels(InnerMargin));
    m_padRow->addLayout(beforePad, 1);
    m_padColumn = new QSpacerItem(Twips::toPixels(PadWidth), 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    m_padRow->addItem(m_padColumn);
    auto *frame = new DictationFrameLayout([this](const QRect &place) { fitPadColumn(place); },
                                           [this] { placeBoard(); }, dictationFrame);
    const int inner = Twips::toPixels(InnerMargin);
    frame->setContentsMargins(inner, 0, inner, inner);
    frame->setSpacing(inner);
    frame->addLayout(m_padRow);
    m_boardSlot = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    frame->addItem(m_boardSlot);
    frame->setStretch(1, 1);
}

// Before the frame's layout places its rows in place (the frame inside its margins):
// a column wider than the pad's square could fill at this height would only stand
// empty, so what stands left of it takes the rest of the width.
void DictationWindow::fitPadColumn(const QRect &place)
{
    const int width =
        std::max(Twips::toPixels(PadWidth), display->writingPadWidth(dictationFrame->height(), place.top()));
    if (width == m_padColumn->sizeHint().width())
        return;
    m_padColumn->changeSize(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    // The row holding the column caches its items' sizes until told.
    m_padRow->invalidate();
}

// The board below the frame's upper part, its lists sharing the frame's width; those
// under the writing pad start below it. The open lookup pad stands at the frame's
// foot at the right, and the lists it would cover end above it.
void DictationWindow::placeBoard()
{
    const QRect place = m_boardSlot->geometry();
    // However the pad is opened (手写, or pinyin typed in 查字), it opens there.
    handwritingButton->setPadPlace(place, Qt::BottomRightCorner);
    LookupPad *pad = handwritingButton->pad();
    QRect padPlace;
    if (!pad->isHidden()) {
        padPlace = handwritingButton->padGeometry();
        pad->setGeometry(padPlace);
        pad->raise();
    }
    const QRect writing = display->placeWritingPad(m_padColumn->geometry(), dictationFrame->height());
    // A column's place across is the same whatever its head and foot: placed with the
    // heads and feet it has, the columns tell which need others; only then are the
    // lists placed again.
    m_board->setGeometry(place);
    const int gap = Twips::toPixels(BoxCommandGap);
    bool changed = false;
    for (int list = 0; list < TierBoard::ListCount; ++list) {
        const QRect column = tierLists[list]->geometry();
        const bool underPad = column.right() >= writing.left() && column.left() <= writing.right();
        const bool underLookup = padPlace.isValid() && column.right() >= padPlace.left();
        const int head = underPad ? std::max(0, writing.bottom() + 1 + gap - place.top()) : 0;
        const int foot = underLookup ? place.bottom() - padPlace.top() + gap : 0;
        if (m_listHeads[list]->sizeHint().height() != head || m_listFeet[list]->sizeHint().height() != foot) {
            m_listHeads[list]->changeSize(0, head);
            m_listFeet[list]->changeSize(0, foot);
            changed = true;
        }
    }
    if (changed)
        refitBoard(place);
}

// A column caches its spacers' sizes until told.
void DictationWindow::refitBoard(const QRect &place)
{
    for (int i = 0; i < m_board->count(); ++i)
        m_board->itemAt(i)->layout()->invalidate();
    m_board->invalidate();
    m_board->setGeometry(place);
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
    buttonBar = named(new ButtonBar(entries, this), QStringLiteral("buttonBar"));
    buttonBar->setFixedHeight(Twips::toPixels(BarHeight));
    buttonBar->setButtonHeight(Twips::toPixels(BarHeight - 30));
    connect(buttonBar, &ButtonBar::requested, this, [this](Destination destination) {
        if (destination != Destination::Review)
            emit navigate(destination);
        else if (m_session->reviewing())
            m_session->stopReview();
        else
            m_session->startReview();
    });
    reviewCaption = named(new QLabel(this), QStringLiteral("reviewCaption"));
    reviewCaption->setAccessibleDescription(ReviewCaption);
}

void DictationWindow::createBoard()
{
    // The captions and lists side by side across the frame, sharing its width; each
    // list's column ends in a space the open lookup pad may need (placeBoard).
    // No widget of its own holds them: one would lie over the writing pad's square
    // and take its strokes.
    m_board = std::make_unique<QHBoxLayout>();
    m_board->setContentsMargins(0, 0, 0, 0);
    m_board->setSpacing(0);
    for (int list = 0; list < TierBoard::ListCount; ++list) {
        const bool box = list == TierBoard::BoxIndex;
        tierCaptions[list] = named(new QLabel(box ? BoxCaption : CharacterInventory::tierCaption(list), dictationFrame),
                                   QStringLiteral("tierCaptions(%1)").arg(list));
        tierCaptions[list]->setAlignment(Qt::AlignCenter);
        tierCaptions[list]->setFixedHeight(Twips::toPixels(CaptionHeight));
        auto *view = named(new TierListView(m_session->board(), list, dictationFrame),
                           QStringLiteral("tierLists(%1)").arg(list));
        view->setMinimumWidth(Twips::toPixels(BoxListWidth));
        // Short rather than under the lookup pad when the smallest window has it open
        // as well as the writing pad.
        view->setMinimumHeight(Twips::toPixels(ListMinimumHeight));
        view->setAccessibleName(tierCaptions[list]->text());
        connect(view, &TierListView::rowSelected, this, [this](int list, int row) { m_session->select(list, row); });
        connect(view, &TierListView::itemClick, this, [this](int list, int row) { m_session->dictate(list, row); });
        connect(view, &TierListView::revealRequested, this, [this] { m_session->reveal(); });
        tierLists[list] = view;
        auto *column = new QVBoxLayout;
        column->setSpacing(Twips::toPixels(CaptionGap));
        m_listHeads[list] = new QSpacerItem(0, 0);
        column->addItem(m_listHeads[list]);
        column->addWidget(tierCaptions[list]);
        column->addWidget(view, 1);
        m_listFeet[list] = new QSpacerItem(0, 0);
        column->addItem(m_listFeet[list]);
        m_board->addLayout(column, 1);
    }

    // The box commands and the lookup stand in a column of their own under the tiles:
    // the four commands, the lookup field across the column (wide enough for a few
    // characters or a syllable such as "zhong1"), then 查字 and 手写 side by side.
    boxCommands = named(new QWidget(dictationFrame), QStringLiteral("boxCommands"));
    // Otherwise a screen reader would hear the column by the caption of the frame.
    boxCommands->setAccessibleName(QStringLiteral("生字框和查字"));
    // A wider window widens the rows, the tips and the pinyin; the option frames and
    // this column keep their widths.
    boxCommands->setFixedWidth(Twips::toPixels(BoxCommandWidth));
    auto *column = new QGridLayout(boxCommands);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Twips::toPixels(BoxCommandGap));
    moveToBoxButton = button(QStringLiteral("> >      移入生字"), QStringLiteral("moveToBoxButton"), boxCommands);
    removeFromBoxButton = button(RemoveFromBoxCaption, QStringLiteral("removeFromBoxButton"), boxCommands);
    clearBoxButton = button(QStringLiteral("○○      清空生字"), QStringLiteral("clearBoxButton"), boxCommands);
    printSheetButton = button(QStringLiteral("打印练习纸…"), QStringLiteral("printSheetButton"), boxCommands);
    auto *sheetSources = named(new QMenu(printSheetButton), QStringLiteral("printSheetMenu"));
    sheetSources->addAction(BoxCaption, this,
                            [this] { chooseWorksheet(m_session->boxWorksheet(), WorksheetDialog::Offer::PdfOnly); });
    sheetSources->addAction(ReviewCaption, this,
                            [this] { chooseWorksheet(m_session->reviewWorksheet(), WorksheetDialog::Offer::PdfOnly); });
    printSheetButton->setMenu(sheetSources);
    lookupEdit = named(new QLineEdit(boxCommands), QStringLiteral("lookupEdit"));
    lookupEdit->setAccessibleName(QStringLiteral("查字"));
    lookupEdit->setAccessibleDescription(QStringLiteral("打一个字或一个音节的拼音，再按查字"));
    lookupButton = button(QStringLiteral("查字"), QStringLiteral("lookupButton"), boxCommands);
    buildLookupPad();
    const QList<QWidget *> rows = {moveToBoxButton, removeFromBoxButton, clearBoxButton, printSheetButton, lookupEdit};
    for (int r = 0; r < rows.size(); ++r)
        column->addWidget(rows[r], r, 0, 1, 2);
    column->addWidget(lookupButton, rows.size(), 0);
    column->addWidget(handwritingButton, rows.size(), 1);
    column->setRowStretch(rows.size() + 1, 1);
}

void DictationWindow::wireDisplay()
{
    connect(display, &DictationDisplay::revealDue, this, [this] { m_session->revealTiles(); });
    connect(display, &DictationDisplay::nextDue, this, [this] { m_session->dictateNext(); });
    auto *keys = new DictationKeys(*this);
    connect(keys, &DictationKeys::nextRequested, this, [this] { m_session->dictateNext(); });
    connect(keys, &DictationKeys::revealRequested, this, [this] { m_session->reveal(); });
    connect(display, &DictationDisplay::writingGraded, this,
            [this](bool correct) { m_session->writingGraded(correct); });
    for (int i = 0; i < 2; ++i)
        connect(markOptions[i], &QRadioButton::clicked, this, [this, i] { m_session->chooseMark(i == 0); });
}

void DictationWindow::offerMark(bool canWrite)
{
    // The session decides the mark offered; the learner may still choose by hand.
    markOptions[canWrite ? 0 : 1]->setChecked(true);
}

// Also keeps openTipsPage from loading the page if the tips are dismissed before it runs.
void DictationWindow::hideTips()
{
    tipsFrame->hide();
}

void DictationWindow::showReviewSitting(bool on)
{
    tierCaptions[TierBoard::BoxIndex]->setText(on ? ReviewCaption : BoxCaption);
    // Reads the caption back, so it must follow the line that sets it.
    tierLists[TierBoard::BoxIndex]->setAccessibleName(tierCaptions[TierBoard::BoxIndex]->text());
    buttonBar->buttonFor(Destination::Review)->setText(on ? QStringLiteral("结束复习") : ReviewCaption);
    // The box commands would work on the sitting; the learner's box is kept aside.
    moveToBoxButton->setEnabled(!on);
    clearBoxButton->setEnabled(!on);
    // This button stays enabled during a sitting and changes only its caption.
    removeFromBoxButton->setText(on ? QStringLiteral("重置此字") : RemoveFromBoxCaption);
}

void DictationWindow::showReviewCaption(const QString &caption)
{
    reviewCaption->setText(caption);
    reviewCaption->setAccessibleName(caption);
}

// The start and print buttons follow the mode both ways, but clearBlueButton and autoIntervalEdit
// are only switched on here: going from Test to Auto turns the first two off and leaves
// clearBlueButton on. The session hears of the mode last, with the controls already set.
void DictationWindow::chooseMode(DictationSession::Mode mode)
{
    const bool test = mode == DictationSession::Mode::Test;
    startTestButton->setEnabled(test);
    printTestButton->setEnabled(test);
    if (test)
        clearBlueButton->setEnabled(true);
    if (mode == DictationSession::Mode::Auto)
        autoIntervalEdit->setEnabled(true);
    m_session->setMode(mode);
}

void DictationWindow::openTipsPage()
{
    // The address is joined as plain text with a leading slash, so resourcesSite should not end in
    // one.
    if (tipsFrame->isVisible())
        tipsPage->showPage(QUrl(m_platform.settings().resourcesSite + QStringLiteral("/hzz1.htm")));
}

// A failed save ignores the event, which keeps the window open with the session's changes still in
// memory.
void DictationWindow::closeEvent(QCloseEvent *event)
{
    if (m_session->save(m_dir))
        event->accept();
    else
        event->ignore();
}

// The dictation window's option frames (显示时间设置, 记录对错, 模式设置) and the
// tips shown until the first dictation.
void DictationWindow::createOptionFrames()
{
    // Each frame's controls in a grid whose rows share the frame's height.
    const auto grid = [](QGroupBox *frame) {
        auto *layout = new QGridLayout(frame);
        layout->setContentsMargins(Twips::toPixels(30), Twips::toPixels(60), Twips::toPixels(30), Twips::toPixels(60));
        layout->setHorizontalSpacing(Twips::toPixels(90));
        return layout;
    };
    revealDelayFrame = frame(QStringLiteral("显示时间设置"), QStringLiteral("revealDelayFrame"), dictationFrame);
    revealDelayFrame->setFixedWidth(Twips::toPixels(DelayFrameWidth));
    auto *delayGrid = grid(revealDelayFrame);
    const QStringList delays = {QStringLiteral("延迟3秒显示"), QStringLiteral("延迟5秒显示"),
                                QStringLiteral("延迟7秒显示"), QStringLiteral("鼠标双击或向左键显示")};
    const DictationSession::RevealDelay delayChoices[] = {
        DictationSession::RevealDelay::ThreeSeconds, DictationSession::RevealDelay::FiveSeconds,
        DictationSession::RevealDelay::SevenSeconds, DictationSession::RevealDelay::GestureOnly};
    for (int i = 0; i < 4; ++i) {
        revealDelayOptions[i] = option(delays[i], QStringLiteral("revealDelayOptions(%1)").arg(i), revealDelayFrame);
        delayGrid->addWidget(revealDelayOptions[i], i, 0);
        connect(revealDelayOptions[i], &QRadioButton::toggled, this, [this, delay = delayChoices[i]](bool on) {
            if (on)
                m_session->setRevealDelay(delay);
        });
    }
    revealDelayOptions[3]->setChecked(true);

    recordFrame = frame(QStringLiteral("记录对错"), QStringLiteral("recordFrame"), dictationFrame);
    recordFrame->setFixedWidth(Twips::toPixels(RecordFrameWidth));
    auto *recordGrid = grid(recordFrame);
    markOptions[0] = option(QStringLiteral("会写"), QStringLiteral("markOptions(0)"), recordFrame);
    markOptions[1] = option(QStringLiteral("不会写"), QStringLiteral("markOptions(1)"), recordFrame);
    markOptions[0]->setChecked(true);
    submitButton = button(QStringLiteral("提交记录"), QStringLiteral("submitButton"), recordFrame);
    clearRedButton = button(QStringLiteral("删红"), QStringLiteral("clearRedButton"), recordFrame);
    clearGreenButton = button(QStringLiteral("删绿"), QStringLiteral("clearGreenButton"), recordFrame);
    printRangeButton = button(QStringLiteral("打印"), QStringLiteral("printRangeButton"), recordFrame);
    recordGrid->addWidget(markOptions[0], 0, 0);
    recordGrid->addWidget(markOptions[1], 0, 1);
    recordGrid->addWidget(submitButton, 1, 0, 1, 2);
    recordGrid->addWidget(clearRedButton, 2, 0);
    recordGrid->addWidget(clearGreenButton, 2, 1);
    recordGrid->addWidget(printRangeButton, 3, 0, 1, 2);

    modeFrame = frame(QStringLiteral("模式设置"), QStringLiteral("modeFrame"), dictationFrame);
    modeFrame->setFixedWidth(Twips::toPixels(ModeFrameWidth));
    auto *modeGrid = grid(modeFrame);
    modeOptions[2] = option(QStringLiteral("自动"), QStringLiteral("modeOptions(2)"), modeFrame);
    autoIntervalEdit = named(new QLineEdit(QStringLiteral("10"), modeFrame), QStringLiteral("autoIntervalEdit"));
    autoIntervalEdit->setEnabled(false);
    autoIntervalEdit->setAccessibleName(QStringLiteral("自动听写间隔秒数"));
    // Two or three digits of seconds.
    autoIntervalEdit->setFixedWidth(autoIntervalEdit->fontMetrics().horizontalAdvance(QStringLiteral("000"))
                                    + Twips::toPixels(240));
    auto *interval = new QHBoxLayout;
    interval->addWidget(autoIntervalEdit, 1);
    interval->addWidget(new QLabel(QStringLiteral("秒"), modeFrame));
    modeOptions[0] = option(QStringLiteral("手动模式"), QStringLiteral("modeOptions(0)"), modeFrame);
    modeOptions[1] = option(QStringLiteral("测试模式"), QStringLiteral("modeOptions(1)"), modeFrame);
    modeOptions[0]->setChecked(true);
    startTestButton = button(QStringLiteral("开始"), QStringLiteral("startTestButton"), modeFrame);
    clearBlueButton = button(QStringLiteral("删蓝"), QStringLiteral("clearBlueButton"), modeFrame);
    printTestButton = button(QStringLiteral("打印"), QStringLiteral("printTestButton"), modeFrame);
    modeGrid->addWidget(modeOptions[2], 0, 0);
    modeGrid->addLayout(interval, 0, 1);
    modeGrid->addWidget(modeOptions[0], 1, 0, 1, 2);
    modeGrid->addWidget(modeOptions[1], 2, 0, 1, 2);
    modeGrid->addWidget(startTestButton, 3, 0);
    modeGrid->addWidget(clearBlueButton, 3, 1);
    modeGrid->addWidget(printTestButton, 4, 0, 1, 2);
    for (QPushButton *b : {startTestButton, clearBlueButton, printTestButton})
        b->setEnabled(false);
    const DictationSession::Mode modes[] = {DictationSession::Mode::Manual, DictationSession::Mode::Test,
                                            DictationSession::Mode::Auto};
    for (int i = 0; i < 3; ++i)
        connect(modeOptions[i], &QRadioButton::clicked, this, [this, mode = modes[i]] { chooseMode(mode); });
    m_session->setAutoInterval(autoIntervalEdit->text());
    connect(autoIntervalEdit, &QLineEdit::textChanged, this,
            [this](const QString &seconds) { m_session->setAutoInterval(seconds); });
}

void DictationWindow::createTips()
{
    tipsFrame = frame(QStringLiteral("软件使用提示："), QStringLiteral("tipsFrame"), dictationFrame);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    for (const QString &text :
         {DictationSession::FirstTip,
          QStringLiteral("真人录音来自 gcin-voice，缺的音节由 espeak-ng 合成，经 PulseAudio 播放。"
                         "qingjian.ini 里设 Voice=synthetic 只用合成语音。"),
          QStringLiteral("键盘“向下键”听写下一个汉字，“向左键”显示听写的汉字！")}) {
        auto *tip = new QLabel(text, tipsFrame);
        tip->setWordWrap(true);
        tip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        texts->addWidget(tip);
    }
    texts->addStretch(1);
    tipsPage = named(new TipsPage(m_platform, tipsFrame), QStringLiteral("tipsPage"));
    tipsPage->setFixedWidth(Twips::toPixels(SmallPaneWidth));
    tipsPage->setAccessibleDescription(QStringLiteral("软件使用提示"));
    auto *tips = new QHBoxLayout(tipsFrame);
    tips->setContentsMargins(Twips::toPixels(120), 0, Twips::toPixels(90), 0);
    tips->addLayout(texts, 1);
    tips->addWidget(tipsPage);
}

// The dictation window's commands of the record, the new-character box, test mode,
// the worksheets and character lookup: each asks what the learner must confirm or
// choose, then hands the change to the session.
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

// The dictation window's lookup pad: "手写" under the lookup field opens it at the
// frame's foot (placeBoard); a character chosen in it is looked up as if typed.
void DictationWindow::buildLookupPad()
{
    handwritingButton =
        named(new LookupPadButton(m_lookupTables, LookupPad::PinyinField::Window, lookupEdit->parentWidget()),
              QStringLiteral("handwritingButton"));
    LookupPad *pad = handwritingButton->pad();
    pad->setChoiceDescription(QStringLiteral("查这个字，如同在查字框里打它"));
    pad->setParent(dictationFrame);
    pad->installEventFilter(this);
    connect(pad, &LookupPad::characterChosen, this, [this](const QString &character) {
        lookupEdit->setText(character);
        onLookupClicked();
    });
}

bool DictationWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The lists the open pad covers end above it, whatever size its row takes.
    if (watched == handwritingButton->pad()
        && (event->type() == QEvent::Show || event->type() == QEvent::Hide || event->type() == QEvent::Resize))
        placeBoard();
    return QWidget::eventFilter(watched, event);
}
