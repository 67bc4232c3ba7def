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

#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace DictationLayout;

DictationDisplay::DictationDisplay(Platform &platform, const StrokeDataFile *strokes, QWidget *parent)
    : QWidget(parent)
    , m_platform(platform)
    , m_voice(platform.createVoice())
{
    // Named for a screen reader; otherwise it would borrow the caption of the frame.
    setAccessibleName(QStringLiteral("听写"));
    createWordRows();
    createTiles();
    createStrokeWidgets(strokes);

    revealTimer = named(new QTimer(this), QStringLiteral("revealTimer"));
    revealTimer->setSingleShot(true);
    connect(revealTimer, &QTimer::timeout, this, &DictationDisplay::revealDue);
    autoTimer = named(new QTimer(this), QStringLiteral("autoTimer"));
    connect(autoTimer, &QTimer::timeout, this, &DictationDisplay::nextDue);
}

DictationDisplay::~DictationDisplay() = default;

void DictationDisplay::createWordRows()
{
    const auto strip = [this](const QString &caption, const QString &name, int r) {
        const double top = RowTop + r * (RowHeight + RowGap);
        const WordRowStrip made = WordRowStrip::create(
            caption, name, Twips::toPixels(RowHeight), [] { return 3 * Twips::toPixels(BoxListWidth); }, this);
        made.row->setGeometry(Twips::rect(RowLeft, top, RowWidth, RowHeight));
        made.rightButton->move(Twips::rect(ScrollRightLeft, top, 0, 0).topLeft());
        made.leftButton->move(Twips::rect(ScrollLeftLeft, top, 0, 0).topLeft());
        connect(made.row, &WordRow::labelClicked, this, [this, row = made.row](int i) { speakRowLabel(row, i); });
        connect(made.row, &WordRow::labelDoubleClicked, this,
                [this, row = made.row](int i) { searchRowLabel(row, i); });
        return made;
    };
    wordsStrip = strip(QStringLiteral("词组"), QStringLiteral("words"), 0);
    idiomsStrip = strip(QStringLiteral("成语"), QStringLiteral("idioms"), 1);
    poemsStrip = strip(QStringLiteral("诗词"), QStringLiteral("poems"), 2);
    m_rowOrigin = wordsStrip.row->origin();

    rowsSearchHint = named(new QLabel(QStringLiteral("<-鼠标双击这些词组、成语、诗词，可以打开百度进行搜索。"), this),
                           QStringLiteral("rowsSearchHint"));
    rowsSearchHint->setGeometry(Twips::rect(RowLeft, HintUnderRowsTop, RowWidth, RowHeight));
    QPalette red = rowsSearchHint->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    rowsSearchHint->setPalette(red);
}

void DictationDisplay::createTiles()
{
    tiles.append(createTile(0));

    auto *pinyin = named(new ChangingLabel(QStringLiteral("拼音"), this), QStringLiteral("pinyinLabels(0)"));
    pinyin->setFont(FontMap::font(QStringLiteral("黑体"), 54.75));
    pinyin->setGeometry(
        Twips::rect(PinyinLeft, FramesTop + 0.05 * FramesHeight, 3 * TierListWidth, 0.9 * FramesHeight));
    pinyinLabels.append(pinyin);

    // The hints stand just above the row of several pinyin labels under the tile.
    auto *hint = createHintLabel(0);
    hint->setGeometry(Twips::rect(PinyinLeft, TileTop + 1.03 * TileSize - HintHeight, 0, HintHeight));
    hintLabels.append(hint);
}

void DictationDisplay::createStrokeWidgets(const StrokeDataFile *strokes)
{
    if (!strokes)
        return;
    const Settings &settings = m_platform.settings();
    if (settings.showWritingPad) {
        writingPad = named(new WritingPad(*strokes, this), QStringLiteral("writingPad"));
        writingPad->setGeometry(Twips::rect(PadLeft, PadTop, PadWidth, PadHeight));
        // Until the first dictation its column shows the empty square, greyed, where
        // the learner will write.
        writingPad->setEnabled(false);
        connect(writingPad, &WritingPad::graded, this,
                [this](const QString &, bool correct) { emit writingGraded(correct); });
    }
    if (settings.showStrokeOrder) {
        strokeAnimation = named(new StrokeOrderAnimation(*strokes, this), QStringLiteral("strokeAnimation"));
        strokeAnimation->setGeometry(tiles[0]->geometry());
        // A click on the revealed character looks it up, as it always did; the
        // replay has its own button. A screen reader is told so.
        strokeAnimation->setAttribute(Qt::WA_TransparentForMouseEvents);
        strokeAnimation->setAccessibleDescription(
            QStringLiteral("笔顺动画：点一下在浏览器里查这个字，按“重播笔顺”再播放一遍"));
        strokeAnimation->hide();
        connect(strokeAnimation, &StrokeOrderAnimation::finished, this, &DictationDisplay::showGlyph);

        strokeReplayButton =
            named(new QPushButton(QStringLiteral("重播笔顺"), this), QStringLiteral("strokeReplayButton"));
        strokeReplayButton->setAutoDefault(false);
        strokeReplayButton->setAccessibleDescription(QStringLiteral("再写一遍这个字的笔顺"));
        strokeReplayButton->setGeometry(Twips::rect(TileLeft - ReplayGap - ReplayWidth,
                                                    TileTop + TileSize - ReplayHeight, ReplayWidth, ReplayHeight));
        strokeReplayButton->hide();
        connect(strokeReplayButton, &QPushButton::clicked, this, &DictationDisplay::playStrokeOrder);
    }
}

void DictationDisplay::resizeEvent(QResizeEvent *)
{
    placeWritingPad();
}

QRect DictationDisplay::placeWritingPad()
{
    // The pad's square as wide as its column, with the pad's buttons right under it,
    // but the pad no taller than half the display: the lists under it keep the rest.
    const QRect designed = Twips::rect(PadLeft, PadTop, PadWidth, PadHeight);
    if (!writingPad)
        return {};
    const int width = std::max(designed.width(), this->width() - designed.x() - Twips::toPixels(PadMargin));
    const QSize hint = writingPad->sizeHint();
    const int below = hint.height() - hint.width();
    const int height = std::min(width + below, std::max(hint.height(), this->height() / 2 - designed.y()));
    writingPad->setGeometry(designed.x(), designed.y(), width, height);
    return writingPad->geometry();
}

void DictationDisplay::followInTabOrder(QWidget *previous)
{
    if (strokeReplayButton) {
        setTabOrder(previous, strokeReplayButton);
        previous = strokeReplayButton;
    }
    if (!writingPad)
        return;
    for (QWidget *control : writingPad->findChildren<QWidget *>()) {
        if (control->focusPolicy() & Qt::TabFocus) {
            setTabOrder(previous, control);
            previous = control;
        }
    }
}

void DictationDisplay::after(int ms, std::function<void()> step)
{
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

void DictationDisplay::setRevealTimer(int ms)
{
    if (ms > 0)
        revealTimer->start(ms);
    else
        revealTimer->stop();
}

void DictationDisplay::setAutoTimer(int ms)
{
    if (ms > 0)
        autoTimer->start(ms);
    else
        autoTimer->stop();
}

std::optional<bool> DictationDisplay::gradeWriting()
{
    if (!writingPad || !writingPad->isVisible() || !writingPad->hasWriting() || !writingPad->hasData())
        return std::nullopt;
    return writingPad->grade();
}

bool DictationDisplay::keepOpenAfterFailedSave(const QString &fileName)
{
    return m_platform.prompter().ask(
        QStringLiteral("无法保存“%1”，这次听写的改动还没有存下来。要留在本窗口，稍后再试一次吗？").arg(fileName));
}
