// The dictation window as its session's front end: the display of an item, the
// reveal, the timers and the modes.
#include "dictationwindow.h"

#include "browserpane.h"
#include "changinglabel.h"
#include "dictationplan.h"
#include "fontmap.h"
#include "placeholder.h"
#include "platform.h"
#include "prompter.h"
#include "speakorreport.h"
#include "speechvoice.h"
#include "strokeorderanimation.h"
#include "tierlistview.h"
#include "twips.h"
#include "wordrow.h"
#include "writing.h"
#include "writingcanvas.h"
#include "writinggrid.h"
#include "writingpad.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QPushButton>


namespace {
// Gap between neighbouring pinyin labels.
constexpr double PinyinGapTwips = 5;
} // namespace

// The window is the timer's context object, so a step still waiting when the window is destroyed
// is dropped instead of running on a dead window.
void DictationWindow::after(int ms, std::function<void()> step)
{
    QTimer::singleShot(ms, this, std::move(step));
}

void DictationWindow::hideTips()
{
    rowsSearchHint->hide();
    tipsFrame->hide();
    // The pane may not exist yet, and a pane may have no view, so both are tested.
    if (tipsPane && tipsPane->view())
        tipsPane->view()->hide();
}

// Rebuilds the display for one plan. The first tile, pinyin label and hint are kept, and further
// ones are deleted and made anew, so their number follows the plan. The revealed characters come
// later, through showTiles.
void DictationWindow::showDictation(const DictationPlan &plan, bool polyphone, const WordPanel::Rows &rows)
{
    for (CharacterTile *tile : std::as_const(tiles))
        tile->setText(QString());
    hintLabels[0]->hide();
    removeExtraDisplayControls();
    // Must come before the loop: each further pinyin label copies the font, the top and the height
    // of the one before it.
    placePinyinRow(plan.single());

    const int unitWidth = tierLists[9]->width();
    // k counts from 1 because the first label of each kind already exists. Tiles stop at
    // plan.tiles, so a plan may have more pinyin labels than tiles.
    for (int k = 1; k <= plan.count(); ++k) {
        const DictationPlan::PinyinLabel &planned = plan.labels[k - 1];
        if (k > 1) {
            if (k <= plan.tiles)
                tiles.append(createTile(k - 1));
            pinyinLabels.append(createPinyinLabel(k - 1));
            QLabel *hint = createHintLabel(k - 1);
            // The width stays 0 here; it is set below, once the tag is known.
            hint->setGeometry(pinyinLabels.last()->x(), hintLabels[k - 2]->y(), 0, hintLabels[k - 2]->height());
            hintLabels.append(hint);
        }
        QLabel *pinyin = pinyinLabels[k - 1];
        QLabel *hint = hintLabels[k - 1];
        pinyin->setText(planned.pinyin);
        pinyin->setToolTip(planned.tag);
        // A syllable longer than the designed widths allow still shows whole, with
        // some air before its neighbour.
        const QFontMetrics metrics = pinyin->fontMetrics();
        // The label takes the larger of the planned and the needed width. With a unit of 40 pixels
        // and a factor of 1.5 the plan gives 60; a text 66 wide with an average character of 10
        // needs 66 + 5 = 71, so 71 is used. The next label starts from this right edge, so
        // resizing has to happen before the next round.
        const int needed = metrics.horizontalAdvance(planned.pinyin) + metrics.averageCharWidth() / 2;
        pinyin->resize(std::max(int(planned.widthFactor * unitWidth), needed), pinyin->height());
        hint->setText(planned.hint);
        // The characters of the tag set the width, not the hint's own text: a tag of three
        // characters makes the hint three cells wide.
        hint->resize(int(charactersOf(planned.tag).size()) * WordRow::cellWidth(), hint->height());
        hint->setVisible(polyphone);
    }

    fillWordRows(rows);
    tiles[0]->raise();
    for (WordRow *row : this->rows())
        row->show();

    const QString &entry = m_session.currentEntry();
    const bool oneCharacter = charactersOf(entry).size() == 1;
    if (strokeAnimation) {
        strokeAnimation->stop();
        strokeAnimation->hide();
    }
    // The && keeps an entry of several characters away from the pad, and the pad also stays hidden
    // when setCharacter refuses the character.
    if (writingPad)
        writingPad->setVisible(oneCharacter && writingPad->setCharacter(entry));
}

// Needs k of at least 1, since position, height and font come from label k - 1. QRect's right() is
// the last pixel inside, hence the + 1: a label at x 100 and 60 wide has right() 159, so the new
// one starts at 160 plus the gap. The width stays 0 until showDictation sizes it.
QLabel *DictationWindow::createPinyinLabel(int k)
{
    const QLabel *before = pinyinLabels[k - 1];
    auto *pinyin = new ChangingLabel(QStringLiteral("拼音"), dictationFrame);
    pinyin->setFont(before->font());
    pinyin->setGeometry(before->geometry().right() + 1 + Twips::toPixels(PinyinGapTwips), before->y(), 0,
                        before->height());
    pinyin->show();
    return pinyin;
}

// Deletes from the end down to one, so index 0 survives in each list; the rest of the window uses
// it without checking. Deleting a child widget also takes it out of its parent.
void DictationWindow::removeExtraDisplayControls()
{
    while (tiles.size() > 1)
        delete tiles.takeLast();
    while (pinyinLabels.size() > 1)
        delete pinyinLabels.takeLast();
    while (hintLabels.size() > 1)
        delete hintLabels.takeLast();
}

void DictationWindow::placePinyinRow(bool single)
{
    QLabel *pinyin = pinyinLabels[0];
    const int frameTop = modeFrame->y();
    const int frameHeight = modeFrame->height();
    if (single) {
        pinyin->setFont(FontMap::font(QStringLiteral("黑体"), 68));
        pinyin->setGeometry(pinyin->x(), frameTop + int(0.05 * frameHeight), 3 * tierLists[0]->width(),
                            int(0.9 * frameHeight));
    } else {
        pinyin->setFont(FontMap::font(QStringLiteral("黑体"), 55));
        const QWidget *tile = tiles[0];
        // In a row of several, the labels stand under the tile, and the width left here is
        // replaced by showDictation for each syllable.
        pinyin->setGeometry(pinyin->x(), tile->y() + int(1.03 * tile->height()), pinyin->width(),
                            int(0.7 * frameHeight));
    }
    for (QPushButton *scrollLeft : {wordsStrip.leftButton, idiomsStrip.leftButton, poemsStrip.leftButton})
        scrollLeft->setVisible(single);
}

// Uses value(), so a tile with no matching text is blanked rather than read out of range.
void DictationWindow::showTiles(const QStringList &texts)
{
    for (int i = 0; i < tiles.size(); ++i)
        tiles[i]->setText(texts.value(i));

    // What was written on the pad is checked once the answer shows.
    if (writingPad && writingPad->isVisible() && !writingPad->canvas()->writing().strokes().isEmpty())
        writingPad->checkButton()->click();
    const QString &entry = m_session.currentEntry();
    // The tests run in this order so that a character is loaded only for a single tile; if
    // showCharacter fails, the animation stays hidden.
    if (strokeAnimation && tiles.size() == 1 && strokeAnimation->showCharacter(entry)) {
        strokeAnimation->show();
        strokeAnimation->raise();
        strokeAnimation->play();
    }
}

void DictationWindow::speak(const QString &text)
{
    // The platform's voice is never null: one that cannot speak fails here.
    speakOrReport(*m_voice, m_platform.prompter(), text);
}

void DictationWindow::inform(const QString &message)
{
    m_platform.prompter().inform(message);
}

// Zero or less means no timed reveal and cancels one that is pending. Starting a running timer
// begins its wait again.
void DictationWindow::setRevealTimer(int ms)
{
    if (ms > 0)
        revealTimer.start(ms);
    else
        revealTimer.stop();
}

void DictationWindow::setAutoTimer(int ms)
{
    if (ms > 0)
        autoTimer.start(ms);
    else
        autoTimer.stop();
}

// The start and print buttons follow the mode in both directions, while clearBlueButton and
// autoIntervalEdit are only switched on here. The session hears of the mode last, when the
// controls are ready.
void DictationWindow::chooseMode(DictationSession::Mode mode)
{
    const bool test = mode == DictationSession::Mode::Test;
    startTestButton->setEnabled(test);
    printTestButton->setEnabled(test);
    if (test)
        clearBlueButton->setEnabled(true);
    if (mode == DictationSession::Mode::Auto)
        autoIntervalEdit->setEnabled(true);
    m_session.setMode(mode);
}

// Moves on by sending the Down key to the focused widget, so it takes the same path as a key
// pressed by the learner. Without a focused widget in this application nothing happens.
void DictationWindow::skipToNext()
{
    QWidget *focused = QApplication::focusWidget();
    if (!focused)
        return;
    // The event queue takes ownership of posted events, so they must be allocated with new. They
    // are handled in the order posted, press before release, after this method has returned.
    QCoreApplication::postEvent(focused, new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
    QCoreApplication::postEvent(focused, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier));
}

// The answer is returned as it comes: the question is whether to stay, so true means the window
// remains open.
bool DictationWindow::keepOpenAfterFailedSave(const QString &fileName)
{
    return m_platform.prompter().ask(
        QStringLiteral("无法保存“%1”，这次听写的改动还没有存下来。要留在本窗口，稍后再试一次吗？").arg(fileName));
}
