#include "dictationdisplay.h"

#include "changinglabel.h"
#include "dictationlayout.h"
#include "fontmap.h"
#include "objectnames.h"
#include "platform.h"
#include "prompter.h"
#include "settings.h"
#include "speakorreport.h"
#include "speechvoice.h"
#include "strokeorderanimation.h"
#include "wordrow.h"
#include "writingcanvas.h"
#include "writinggrid.h"
#include "writingpad.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace DictationLayout;

DictationDisplay::DictationDisplay(Platform &platform, const StrokeDataFile *strokes, QWidget *frame)
    : QObject(frame)
    , m_platform(platform)
    , m_voice(platform.createVoice())
{
    m_wordRowsPanel = named(new QWidget(frame), QStringLiteral("wordRowsPanel"));
    // Named for a screen reader; otherwise it would borrow the caption of the frame.
    m_wordRowsPanel->setAccessibleName(QStringLiteral("词组、成语、诗词"));
    m_tilePanel = named(new QWidget(frame), QStringLiteral("tilePanel"));
    m_tilePanel->setAccessibleName(QStringLiteral("听写的字"));
    m_pinyinPanel = named(new QWidget(frame), QStringLiteral("pinyinPanel"));
    m_pinyinPanel->setAccessibleName(QStringLiteral("拼音"));
    // However many readings it holds, it takes the room it is given; they fit it
    // (fitPinyinRow).
    m_pinyinPanel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    createWordRows();
    createTiles();
    createStrokeWidgets(strokes, frame);

    revealTimer = named(new QTimer(this), QStringLiteral("revealTimer"));
    revealTimer->setSingleShot(true);
    connect(revealTimer, &QTimer::timeout, this, &DictationDisplay::revealDue);
    autoTimer = named(new QTimer(this), QStringLiteral("autoTimer"));
    connect(autoTimer, &QTimer::timeout, this, &DictationDisplay::nextDue);
}

// Defined here, where SpeechVoice is a complete type, because the unique_ptr has to delete it; the
// header only declares the class.
DictationDisplay::~DictationDisplay() = default;

void DictationDisplay::createWordRows()
{
    auto *grid = new QGridLayout(m_wordRowsPanel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(Twips::toPixels(RowGap * 2));
    grid->setVerticalSpacing(Twips::toPixels(RowGap));
    const auto strip = [this, grid](const QString &caption, const QString &name, int r) {
        const WordRowStrip made = WordRowStrip::create(
            caption, name, Twips::toPixels(RowHeight), [] { return 3 * Twips::toPixels(BoxListWidth); },
            m_wordRowsPanel);
        made.addTo(*grid, r);
        connect(made.row, &WordRow::labelClicked, this, [this, row = made.row](int i) { speakRowLabel(row, i); });
        connect(made.row, &WordRow::labelDoubleClicked, this,
                [this, row = made.row](int i) { searchRowLabel(row, i); });
        return made;
    };
    wordsStrip = strip(QStringLiteral("词组"), QStringLiteral("words"), 0);
    idiomsStrip = strip(QStringLiteral("成语"), QStringLiteral("idioms"), 1);
    poemsStrip = strip(QStringLiteral("诗词"), QStringLiteral("poems"), 2);
    m_rowOrigin = wordsStrip.row->origin();

    rowsSearchHint =
        named(new QLabel(QStringLiteral("<-鼠标双击这些词组、成语、诗词，可以打开百度进行搜索。"), m_wordRowsPanel),
              QStringLiteral("rowsSearchHint"));
    rowsSearchHint->setFixedHeight(Twips::toPixels(RowHeight));
    QPalette red = rowsSearchHint->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    rowsSearchHint->setPalette(red);
    grid->addWidget(rowsSearchHint, WordPanel::RowCount, 1);
    grid->setRowStretch(WordPanel::RowCount + 1, 1);
}

void DictationDisplay::createTiles()
{
    m_tileRow = new QHBoxLayout(m_tilePanel);
    m_tileRow->setContentsMargins(0, 0, 0, 0);
    m_tileRow->setSpacing(0);
    tiles.append(createTile(0));

    auto *pinyinRow = new QHBoxLayout(m_pinyinPanel);
    pinyinRow->setContentsMargins(0, 0, 0, 0);
    m_pinyinGrid = new QGridLayout;
    m_pinyinGrid->setHorizontalSpacing(Twips::toPixels(PinyinGap));
    m_pinyinGrid->setVerticalSpacing(0);
    m_pinyinGrid->setRowStretch(2, 1);
    pinyinRow->addLayout(m_pinyinGrid);
    pinyinRow->addStretch(1);
    auto *pinyin = named(new ChangingLabel(QStringLiteral("拼音"), m_pinyinPanel), QStringLiteral("pinyinLabels(0)"));
    pinyinLabels.append(pinyin);
    // The hints stand just above the row of several pinyin labels under the tile.
    hintLabels.append(createHintLabel(0));
    placePinyinRow(true);
}

void DictationDisplay::createStrokeWidgets(const StrokeDataFile *strokes, QWidget *frame)
{
    if (!strokes)
        return;
    const Settings &settings = m_platform.settings();
    if (settings.showWritingPad) {
        writingPad = named(new WritingPad(*strokes, frame), QStringLiteral("writingPad"));
        // Until the first dictation its column shows the empty square, greyed, where
        // the learner will write.
        writingPad->setEnabled(false);
        connect(writingPad, &WritingPad::graded, this,
                [this](const QString &, bool correct) { emit writingGraded(correct); });
    }
    if (settings.showStrokeOrder) {
        // Over the revealed character, in its tile.
        strokeAnimation = named(new StrokeOrderAnimation(*strokes, tiles[0]), QStringLiteral("strokeAnimation"));
        auto *overTile = new QVBoxLayout(tiles[0]);
        overTile->setContentsMargins(0, 0, 0, 0);
        overTile->addWidget(strokeAnimation);
        // A click on the revealed character looks it up, as it always did; the
        // replay has its own button. A screen reader is told so.
        strokeAnimation->setAttribute(Qt::WA_TransparentForMouseEvents);
        strokeAnimation->setAccessibleDescription(
            QStringLiteral("笔顺动画：点一下在浏览器里查这个字，按“重播笔顺”再播放一遍"));
        strokeAnimation->hide();
        connect(strokeAnimation, &StrokeOrderAnimation::finished, this, &DictationDisplay::showGlyph);

        strokeReplayButton =
            named(new QPushButton(QStringLiteral("重播笔顺"), m_tilePanel), QStringLiteral("strokeReplayButton"));
        strokeReplayButton->setAutoDefault(false);
        strokeReplayButton->setAccessibleDescription(QStringLiteral("再写一遍这个字的笔顺"));
        strokeReplayButton->setMinimumSize(Twips::size(ReplayWidth, ReplayHeight));
        // The rows beside it keep their width when it shows.
        QSizePolicy keepsItsRoom = strokeReplayButton->sizePolicy();
        keepsItsRoom.setRetainSizeWhenHidden(true);
        strokeReplayButton->setSizePolicy(keepsItsRoom);
        strokeReplayButton->hide();
        m_tileRow->insertWidget(0, strokeReplayButton, 0, Qt::AlignBottom);
        m_tileRow->insertSpacing(1, Twips::toPixels(ReplayGap));
        connect(strokeReplayButton, &QPushButton::clicked, this, &DictationDisplay::playStrokeOrder);
    }
}

int DictationDisplay::writingPadWidth(int frameHeight, int top) const
{
    if (!writingPad)
        return 0;
    const QSize hint = writingPad->sizeHint();
    return std::max(0, frameHeight / 2 - top - (hint.height() - hint.width()));
}

QRect DictationDisplay::placeWritingPad(const QRect &column, int frameHeight)
{
    if (!writingPad)
        return {};
    // The pad's square as wide as its column, with the pad's buttons right under it,
    // but the pad no taller than half the frame: the lists under it keep the rest.
    const QSize hint = writingPad->sizeHint();
    const int width = column.width();
    const int below = hint.height() - hint.width();
    const int height = std::min(width + below, std::max(hint.height(), frameHeight / 2 - column.top()));
    writingPad->setGeometry(column.x(), column.y(), width, height);
    return writingPad->geometry();
}

void DictationDisplay::followInTabOrder(QWidget *previous)
{
    if (strokeReplayButton) {
        QWidget::setTabOrder(previous, strokeReplayButton);
        previous = strokeReplayButton;
    }
    if (!writingPad)
        return;
    for (QWidget *control : writingPad->findChildren<QWidget *>()) {
        if (control->focusPolicy() & Qt::TabFocus) {
            QWidget::setTabOrder(previous, control);
            previous = control;
        }
    }
}

void DictationDisplay::after(int ms, std::function<void()> step)
{
    // With this as the context object, a pending step is dropped when the display is destroyed, so
    // a step may use the display.
    QTimer::singleShot(ms, this, std::move(step));
}

void DictationDisplay::speak(const QString &text)
{
    // The platform's voice is never null: one that cannot speak fails here.
    speakOrReport(*m_voice, m_platform.prompter(), text);
}

void DictationDisplay::inform(const QString &message)
{
    m_platform.prompter().inform(message);
}

// Zero or less stops the clock. Starting it while it runs begins the full delay anew, so an
// earlier pending reveal does not fire as well.
void DictationDisplay::setRevealTimer(int ms)
{
    if (ms > 0)
        revealTimer->start(ms);
    else
        revealTimer->stop();
}

// A new interval replaces the running one and counts from now.
void DictationDisplay::setAutoTimer(int ms)
{
    if (ms > 0)
        autoTimer->start(ms);
    else
        autoTimer->stop();
}

std::optional<bool> DictationDisplay::gradeWriting()
{
    // Nothing means there was no verdict to give, which differs from false, a wrong writing. The
    // null test comes first because the other three call into the pad.
    if (!writingPad || !writingPad->isVisible() || !writingPad->hasWriting() || !writingPad->hasData())
        return std::nullopt;
    return writingPad->grade();
}

// Hands back the learner's answer; acting on it is left to the caller.
bool DictationDisplay::keepOpenAfterFailedSave(const QString &fileName)
{
    return m_platform.prompter().ask(
        QStringLiteral("无法保存“%1”，这次听写的改动还没有存下来。要留在本窗口，稍后再试一次吗？").arg(fileName));
}
