#include "dictationwindow.h"

#include "appdir.h"
#include "background.h"
#include "buttonbar.h"
#include "characterinventory.h"
#include "dictationcontrols.h"
#include "dictationdisplay.h"
#include "dictationkeys.h"
#include "dictationlayout.h"
#include "firstpaint.h"
#include "platform.h"
#include "programversion.h"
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

} // namespace

using namespace DictationControls;

DictationWindow::DictationWindow(Platform &platform, const AppDir &dir, DictationState &state, DictationTables tables,
                                 const StrokeDataFile *strokes, QWidget *parent)
    : QWidget(parent)
    , m_platform(platform)
    , m_dir(dir)
    , m_strokes(strokes)
{
    // The learner's files are read while the controls are built.
    auto files = runInBackground(Background::Soon, [dir, tables] { return DictationSession::read(dir, tables); });
    WindowFrame{ProgramVersion::chineseTitle(), WindowWidth, WindowHeight, WindowFrame::Sizing::Resizable}.applyTo(
        *this);
    setMinimumSize(Twips::size(WindowWidth, WindowHeight));

    createBar();
    dictationFrame =
        named(new QGroupBox(QStringLiteral("听写汉字【在数字上用鼠标单击开始听写，鼠标双击或向左键显示汉字】"), this),
              QStringLiteral("dictationFrame"));
    dictationFrame->setGeometry(Twips::rect(FrameLeft, FrameTop, FrameWidth, FrameHeight));
    // Under every other control of the frame.
    display = named(new DictationDisplay(platform, strokes, dictationFrame), QStringLiteral("display"));
    display->setGeometry(Twips::rect(0, 0, FrameWidth, FrameHeight));
    m_session = std::make_unique<DictationSession>(*display, static_cast<DictationWindowFrontEnd &>(*this), state,
                                                   std::move(tables));
    createOptionFrames();
    createTips();
    afterFirstPaint(*this, [this] { openTipsPage(); });
    display->followInTabOrder(printTestButton);
    createBoard();
    wireDisplay();
    wireRecordCommands();

    m_session->load(m_dir, files.get());
}

void DictationWindow::resizeEvent(QResizeEvent *)
{
    const QSize designed = Twips::size(WindowWidth, WindowHeight);
    const int extraHeight = std::max(0, height() - designed.height());
    const QRect frame = Twips::rect(FrameLeft, FrameTop, FrameWidth, FrameHeight);
    dictationFrame->resize(std::max(frame.width(), width() - designed.width() + frame.width()),
                           frame.height() + extraHeight);
    display->resize(dictationFrame->size());
    for (TierListView *list : tierLists)
        list->resize(list->width(), Twips::toPixels(ListHeight) + extraHeight);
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
    reviewCaption =
        named(label(QString(), this, Twips::rect(ReviewCaptionLeft, 0, WindowWidth - ReviewCaptionLeft, BarHeight)),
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
    const auto row = [left](int r, double offset, double width) {
        return Twips::rect(left + offset, BoxCommandsTop + r * (BoxCommandHeight + BoxCommandGap), width,
                           BoxCommandHeight);
    };
    moveToBoxButton = button(QStringLiteral("> >      移入生字"), QStringLiteral("moveToBoxButton"), dictationFrame,
                             row(0, 0, BoxCommandWidth));
    removeFromBoxButton =
        button(RemoveFromBoxCaption, QStringLiteral("removeFromBoxButton"), dictationFrame, row(1, 0, BoxCommandWidth));
    clearBoxButton = button(QStringLiteral("○○      清空生字"), QStringLiteral("clearBoxButton"), dictationFrame,
                            row(2, 0, BoxCommandWidth));
    printSheetButton = button(QStringLiteral("打印练习纸…"), QStringLiteral("printSheetButton"), dictationFrame,
                              row(3, 0, BoxCommandWidth));
    auto *sheetSources = named(new QMenu(printSheetButton), QStringLiteral("printSheetMenu"));
    sheetSources->addAction(BoxCaption, this,
                            [this] { chooseWorksheet(m_session->boxWorksheet(), WorksheetDialog::Offer::PdfOnly); });
    sheetSources->addAction(ReviewCaption, this,
                            [this] { chooseWorksheet(m_session->reviewWorksheet(), WorksheetDialog::Offer::PdfOnly); });
    printSheetButton->setMenu(sheetSources);
    const double editWidth = BoxCommandWidth - 2 * (HandwritingButtonWidth + BoxCommandGap);
    lookupEdit = named(new QLineEdit(dictationFrame), QStringLiteral("lookupEdit"));
    lookupEdit->setGeometry(row(4, 0, editWidth));
    lookupEdit->setAccessibleName(QStringLiteral("查字"));
    lookupEdit->setAccessibleDescription(QStringLiteral("打一个字或一个音节的拼音，再按查字"));
    lookupButton = button(QStringLiteral("查字"), QStringLiteral("lookupButton"), dictationFrame,
                          row(4, editWidth + BoxCommandGap, HandwritingButtonWidth));
    buildLookupPad(row(4, BoxCommandWidth - HandwritingButtonWidth, HandwritingButtonWidth));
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
