#include "dictationwindow.h"

#include "appdir.h"
#include "buttonbar.h"
#include "characterinventory.h"
#include "dictationdisplay.h"
#include "dictationlayout.h"
#include "platform.h"
#include "settings.h"
#include "tierlistview.h"
#include "tipspage.h"
#include "windowframe.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace DictationLayout;

namespace {
const QString ReviewCaption = QStringLiteral("今日复习");
const QString BoxCaption = QStringLiteral("生字框");
const QString RemoveFromBoxCaption = QStringLiteral("< <       删除生字");

template <typename Control>
Control *named(Control *control, const QString &name)
{
    control->setObjectName(name);
    return control;
}

QPushButton *button(const QString &caption, const QString &name, QWidget *parent, const QRect &geometry)
{
    auto *b = named(new QPushButton(caption, parent), name);
    b->setAutoDefault(false);
    b->setGeometry(geometry);
    return b;
}

QRadioButton *option(const QString &caption, const QString &name, QWidget *parent, const QRect &geometry)
{
    auto *o = named(new QRadioButton(caption, parent), name);
    o->setGeometry(geometry);
    return o;
}

QGroupBox *frame(const QString &caption, const QString &name, QWidget *parent, const QRect &geometry)
{
    auto *f = named(new QGroupBox(caption, parent), name);
    f->setGeometry(geometry);
    // Inside the outer frame a group box would otherwise be named by that frame's caption.
    f->setAccessibleName(caption);
    return f;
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
    , m_strokes(strokes)
{
    WindowFrame{QStringLiteral("青简10.0版"), WindowWidth, WindowHeight}.applyTo(*this);

    createBar();
    dictationFrame = named(new QGroupBox(QStringLiteral("听写汉字【在数字上用鼠标单击开始听写，鼠标双击或向左键显示汉字】"),
                                         this),
                           QStringLiteral("dictationFrame"));
    dictationFrame->setGeometry(Twips::rect(FrameLeft, FrameTop, FrameWidth, FrameHeight));
    // Under every other control of the frame.
    display = named(new DictationDisplay(platform, strokes, dictationFrame), QStringLiteral("display"));
    display->setGeometry(Twips::rect(0, 0, FrameWidth, FrameHeight));
    m_session = std::make_unique<DictationSession>(*display, state, std::move(tables));
    createOptionFrames();
    createTips();
    display->followInTabOrder(printTestButton);
    createBoard();
    wireDisplay();
    wireRecordCommands();

    m_session->load(m_dir);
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
    buttonBar->setGeometry(Twips::rect(0, 0, WindowWidth, BarHeight));
    buttonBar->setButtonHeight(Twips::toPixels(BarHeight - 30));
    connect(buttonBar, &ButtonBar::requested, this, [this](Destination destination) {
        if (destination != Destination::Review)
            emit navigate(destination);
        else if (m_session->reviewing())
            m_session->stopReview();
        else
            m_session->startReview();
    });
    reviewCaption = named(label(QString(), this, Twips::rect(ReviewCaptionLeft, 0, WindowWidth - ReviewCaptionLeft, BarHeight)),
                          QStringLiteral("reviewCaption"));
    reviewCaption->setAccessibleDescription(ReviewCaption);
}

void DictationWindow::createBoard()
{
    for (int list = 0; list < TierBoard::ListCount; ++list) {
        const bool box = list == TierBoard::BoxIndex;
        const double left = BoardLeft + list * TierListWidth;
        const double width = box ? BoxListWidth : TierListWidth;
        tierCaptions[list] = named(label(box ? BoxCaption : CharacterInventory::tierCaption(list), dictationFrame,
                                         Twips::rect(left, CaptionTop, width, CaptionHeight)),
                                   QStringLiteral("tierCaptions(%1)").arg(list));
        tierCaptions[list]->setAlignment(Qt::AlignCenter);
        auto *view = named(new TierListView(m_session->board(), list, dictationFrame),
                           QStringLiteral("tierLists(%1)").arg(list));
        view->setGeometry(Twips::rect(left, ListTop, width, ListHeight));
        view->setAccessibleName(tierCaptions[list]->text());
        connect(view, &TierListView::rowSelected, this, [this](int list, int row) { m_session->select(list, row); });
        connect(view, &TierListView::itemClick, this, [this](int list, int row) { m_session->dictate(list, row); });
        connect(view, &TierListView::revealRequested, this, [this] { m_session->reveal(); });
        tierLists[list] = view;
    }

    const double left = BoardLeft + TierBoard::BoxIndex * TierListWidth;
    double top = BoxCommandsTop;
    const auto nextRow = [&top, left] {
        const QRect r = Twips::rect(left, top, BoxCommandWidth, BoxCommandHeight);
        top += BoxCommandHeight + 30;
        return r;
    };
    moveToBoxButton = button(QStringLiteral("> >      移入生字"), QStringLiteral("moveToBoxButton"), dictationFrame, nextRow());
    removeFromBoxButton = button(RemoveFromBoxCaption, QStringLiteral("removeFromBoxButton"), dictationFrame, nextRow());
    clearBoxButton = button(QStringLiteral("○○      清空生字"), QStringLiteral("clearBoxButton"), dictationFrame, nextRow());
    printSheetButton = button(QStringLiteral("打印练习纸…"), QStringLiteral("printSheetButton"), dictationFrame, nextRow());
    auto *sheetSources = named(new QMenu(printSheetButton), QStringLiteral("printSheetMenu"));
    sheetSources->addAction(BoxCaption, this, [this] {
        chooseWorksheet(m_session->boxWorksheet(), WorksheetDialog::Offer::PdfOnly);
    });
    sheetSources->addAction(ReviewCaption, this, [this] {
        chooseWorksheet(m_session->reviewWorksheet(), WorksheetDialog::Offer::PdfOnly);
    });
    printSheetButton->setMenu(sheetSources);
    lookupEdit = named(new QLineEdit(dictationFrame), QStringLiteral("lookupEdit"));
    lookupEdit->setGeometry(nextRow());
    lookupEdit->setAccessibleName(QStringLiteral("查字"));
    lookupButton = button(QStringLiteral("查字"), QStringLiteral("lookupButton"), dictationFrame, nextRow());
}

void DictationWindow::createOptionFrames()
{
    revealDelayFrame = frame(QStringLiteral("显示时间设置"), QStringLiteral("revealDelayFrame"), dictationFrame,
                             Twips::rect(DelayFrameLeft, FramesTop, DelayFrameWidth, FramesHeight));
    const QStringList delays = {QStringLiteral("延迟3秒显示"), QStringLiteral("延迟5秒显示"),
                                QStringLiteral("延迟7秒显示"), QStringLiteral("鼠标双击或向左键显示")};
    const DictationSession::RevealDelay delayChoices[] = {
        DictationSession::RevealDelay::ThreeSeconds, DictationSession::RevealDelay::FiveSeconds,
        DictationSession::RevealDelay::SevenSeconds, DictationSession::RevealDelay::GestureOnly};
    for (int i = 0; i < 4; ++i) {
        revealDelayOptions[i] = option(delays[i], QStringLiteral("revealDelayOptions(%1)").arg(i), revealDelayFrame,
                                       Twips::rect(90, 330 + i * 480, DelayFrameWidth - 120, 360));
        connect(revealDelayOptions[i], &QRadioButton::toggled, this, [this, delay = delayChoices[i]](bool on) {
            if (on)
                m_session->setRevealDelay(delay);
        });
    }
    revealDelayOptions[3]->setChecked(true);

    recordFrame = frame(QStringLiteral("记录对错"), QStringLiteral("recordFrame"), dictationFrame,
                        Twips::rect(RecordFrameLeft, FramesTop, RecordFrameWidth, FramesHeight));
    markOptions[0] = option(QStringLiteral("会写"), QStringLiteral("markOptions(0)"), recordFrame, Twips::rect(90, 330, 1050, 360));
    markOptions[1] = option(QStringLiteral("不会写"), QStringLiteral("markOptions(1)"), recordFrame,
                            Twips::rect(1170, 330, 1140, 360));
    markOptions[0]->setChecked(true);
    submitButton = button(QStringLiteral("提交记录"), QStringLiteral("submitButton"), recordFrame,
                          Twips::rect(90, 780, RecordFrameWidth - 180, 420));
    clearRedButton = button(QStringLiteral("删红"), QStringLiteral("clearRedButton"), recordFrame, Twips::rect(90, 1290, 990, 420));
    clearGreenButton = button(QStringLiteral("删绿"), QStringLiteral("clearGreenButton"), recordFrame,
                              Twips::rect(1170, 1290, 990, 420));
    printRangeButton = button(QStringLiteral("打印"), QStringLiteral("printRangeButton"), recordFrame,
                              Twips::rect(90, 1800, RecordFrameWidth - 180, 420));

    modeFrame = frame(QStringLiteral("模式设置"), QStringLiteral("modeFrame"), dictationFrame,
                      Twips::rect(ModeFrameLeft, FramesTop, ModeFrameWidth, FramesHeight));
    modeOptions[2] = option(QStringLiteral("自动"), QStringLiteral("modeOptions(2)"), modeFrame, Twips::rect(90, 330, 900, 360));
    autoIntervalEdit = named(new QLineEdit(QStringLiteral("10"), modeFrame), QStringLiteral("autoIntervalEdit"));
    autoIntervalEdit->setGeometry(Twips::rect(1020, 330, 690, 360));
    autoIntervalEdit->setEnabled(false);
    autoIntervalEdit->setAccessibleName(QStringLiteral("自动听写间隔秒数"));
    label(QStringLiteral("秒"), modeFrame, Twips::rect(1770, 330, 330, 360));
    modeOptions[0] = option(QStringLiteral("手动模式"), QStringLiteral("modeOptions(0)"), modeFrame,
                            Twips::rect(90, 780, 1950, 360));
    modeOptions[1] = option(QStringLiteral("测试模式"), QStringLiteral("modeOptions(1)"), modeFrame,
                            Twips::rect(90, 1200, 1950, 360));
    modeOptions[0]->setChecked(true);
    startTestButton = button(QStringLiteral("开始"), QStringLiteral("startTestButton"), modeFrame, Twips::rect(90, 1620, 930, 360));
    clearBlueButton = button(QStringLiteral("删蓝"), QStringLiteral("clearBlueButton"), modeFrame,
                             Twips::rect(1110, 1620, 930, 360));
    printTestButton = button(QStringLiteral("打印"), QStringLiteral("printTestButton"), modeFrame,
                             Twips::rect(90, 1995, 1950, 330));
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
    tipsFrame = frame(QStringLiteral("软件使用提示："), QStringLiteral("tipsFrame"), dictationFrame,
                      Twips::rect(TipsLeft, FramesTop, TipsWidth, FramesHeight));
    const double width = TipsWidth - SmallPaneWidth - 270;
    QLabel *const tips[] = {
        label(DictationSession::FirstTip, tipsFrame, Twips::rect(120, 255, width, 780)),
        label(QStringLiteral("本软件可以通过文本转语音引擎（TTS）发音，XP系统的“控制面板”--“语音”--"
                             "里设置中文语音库。Win7/Win8不需设置，默认是中文。"),
              tipsFrame, Twips::rect(120, 1035, width, 780)),
        label(QStringLiteral("键盘“向下键”听写下一个汉字，“向左键”显示听写的汉字！"), tipsFrame,
              Twips::rect(120, 1815, width, 540)),
    };
    for (QLabel *tip : tips) {
        tip->setWordWrap(true);
        tip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    tipsPage = named(new TipsPage(tipsFrame), QStringLiteral("tipsPage"));
    tipsPage->setGeometry(Twips::rect(TipsWidth - SmallPaneWidth - 90, 270, SmallPaneWidth, FramesHeight - 360));
    tipsPage->setAccessibleDescription(QStringLiteral("软件使用提示"));
}

void DictationWindow::wireDisplay()
{
    connect(display, &DictationDisplay::revealDue, this, [this] { m_session->revealTiles(); });
    connect(display, &DictationDisplay::tipsDismissed, this, &DictationWindow::hideTips);
    connect(display, &DictationDisplay::reviewSittingShown, this, &DictationWindow::showReviewSitting);
    connect(display, &DictationDisplay::reviewCaptionChanged, this, &DictationWindow::showReviewCaption);
    // The grade is offered as the mark; the learner may still change it.
    connect(display, &DictationDisplay::writingGraded, this,
            [this](bool correct) { markOptions[correct ? 0 : 1]->setChecked(true); });
}

void DictationWindow::hideTips()
{
    tipsFrame->hide();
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

void DictationWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (m_painted)
        return;
    m_painted = true;
    QTimer::singleShot(0, this, &DictationWindow::openTipsPage);
}

void DictationWindow::openTipsPage()
{
    if (tipsFrame->isVisible())
        tipsPage->showPage(QUrl(m_platform.settings().resourcesSite + QStringLiteral("/hzz1.htm")));
}

void DictationWindow::closeEvent(QCloseEvent *event)
{
    if (m_session->save(m_dir))
        event->accept();
    else
        event->ignore();
}
