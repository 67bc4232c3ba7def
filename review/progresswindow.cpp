/*
 * Builds a scrolling page of captions and bar charts from one ProgressData, entirely in the
 * constructor. The initialiser list creates the widgets with their text and figures already in
 * them; the body then sets fonts and minimum sizes, lays out the page and sizes the window. The
 * data is not kept, so an open window is a snapshot, and newer figures need a new window.
 */
#include "progresswindow.h"

#include "objectnames.h"
#include "progresscharts.h"
#include "progresswording.h"

#include <QChartView>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// The least the charts need, every label whole, before the window scrolls
// instead of squeezing them: 13 tiers of two-line labels, 14 days side by side.
constexpr int ChartMinimumHeight = 220;
constexpr int TierChartMinimumWidth = 900;
// Two of these stand side by side, so they, not the tier chart, set the page's least width: 2 ×
// 590 = 1180 against 900, before spacing and margins.
constexpr int DayChartMinimumWidth = 590;
// Beyond this the charts only grow emptier.
constexpr QSize LargestSize(1500, 960);
// Left to the window's frame and the desktop's panels.
constexpr QSize ScreenAllowance(40, 60);

QLabel *noteLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(parent);
    // Keeps Qt from guessing the format: characters such as < or & in a note show as they are.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}
} // namespace

// The page is the parent of the labels and charts, so m_page must stay declared before them in the
// class: members are initialised in declaration order.
ProgressWindow::ProgressWindow(const ProgressData &data, QWidget *parent)
    : QWidget(parent)
    , m_scrollArea(named(new QScrollArea(this), QStringLiteral("scrollArea")))
    , m_page(new QWidget(m_scrollArea))
    , m_estimateLabel(
          named(new QLabel(ProgressWording::estimateCaption(data.writing), m_page), QStringLiteral("estimateLabel")))
    , m_estimateNote(
          named(noteLabel(ProgressWording::estimateNote(data.writing), m_page), QStringLiteral("estimateNote")))
    , m_capNote(named(noteLabel(ProgressWording::capNote(data), m_page), QStringLiteral("capNote")))
    , m_tierChart(named(ProgressCharts::tierChart(data.tiers, m_page), QStringLiteral("tierChart")))
    , m_reviewsChart(
          named(ProgressCharts::reviewsChart(data.reviewsPerDay, data.today, m_page), QStringLiteral("reviewsChart")))
    , m_dueChart(named(ProgressCharts::dueChart(data.dueAhead, data.today, m_page), QStringLiteral("dueChart")))
{
    setWindowTitle(Title);
    QFont big = m_estimateLabel->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    m_estimateLabel->setFont(big);
    m_estimateLabel->setAccessibleDescription(QStringLiteral("估计会写的字数"));
    m_estimateNote->setAccessibleDescription(QStringLiteral("估计的方法"));
    m_capNote->setAccessibleDescription(QStringLiteral("每天复习的上限"));

    for (QChartView *view : {m_tierChart, m_reviewsChart, m_dueChart})
        view->setMinimumHeight(ChartMinimumHeight);
    m_tierChart->setMinimumWidth(TierChartMinimumWidth);
    m_reviewsChart->setMinimumWidth(DayChartMinimumWidth);
    m_dueChart->setMinimumWidth(DayChartMinimumWidth);

    // The past two weeks beside the next two; the cap that holds the days ahead
    // back is explained under them.
    auto *grid = new QGridLayout(m_page);
    grid->addWidget(m_estimateLabel, 0, 0, 1, 2);
    grid->addWidget(m_estimateNote, 1, 0, 1, 2);
    grid->addWidget(m_tierChart, 2, 0, 1, 2);
    // Spans rows 3 and 4, so it reaches down beside both the due chart and the note under that
    // chart.
    grid->addWidget(m_reviewsChart, 3, 0, 2, 1);
    grid->addWidget(m_dueChart, 3, 1);
    grid->addWidget(m_capNote, 4, 1);
    // The two chart rows share spare height equally; the text rows get none.
    grid->setRowStretch(2, 1);
    grid->setRowStretch(3, 1);

    m_scrollArea->setWidget(m_page);
    // The page follows the window's size but never goes below its layout's minimum; from there on
    // the scroll bars appear.
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scrollArea);

    resize(sizeFor(screen()->availableSize()));
}

// Width and height are capped separately: 1280×720 gives 1240×660, while 1920×1080 leaves
// 1880×1020 and is cut to 1500×960.
QSize ProgressWindow::sizeFor(QSize workArea)
{
    return (workArea - ScreenAllowance).boundedTo(LargestSize);
}
