// The dictation flow of the dictation window: dictating an item, revealing it, the
// reveal delay and the modes.
#include "form3.h"

#include "autointerval.h"
#include "browserpane.h"
#include "dictationphrase.h"
#include "dictationplan.h"
#include "dictationstate.h"
#include "fontmap.h"
#include "placeholder.h"
#include "platform.h"
#include "prompter.h"
#include "speakorreport.h"
#include "speechvoice.h"
#include "tierlistview.h"
#include "twips.h"
#include "wordrow.h"
#include "writinggrid.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>


namespace {
const QString AutoModeMessage = QStringLiteral(
    "在下面的列表框里先点击一个汉字，然后软件会按照设定的时间自动听写下一个汉字。");
// Gap between neighbouring pinyin labels.
constexpr double PinyinGapTwips = 5;
} // namespace

// Moves the display on to another entry and dictates it. It first clears what the previous entry
// left behind, then has PlanDictation decide how many tiles and pinyin labels are needed, builds
// them, fills the word rows, arms the reveal timer and speaks. CurrentEntry is stored early
// because RevealCurrentEntry and tihuan work from it later. The rows are filled before speaking
// because the spoken phrase takes the first label of the words row.
void Form3::ListView1_ItemClick(int list, int row)
{
    const BoardItem *item = m_board.itemAt(list, row);
    // A row without an item leaves the current entry and the display as they were.
    if (!item)
        return;
    // 1. Auto mode passes over what the learner can already write.
    if (m_autoOn && item->mark == MarkGreen)
        sendDownKey();
    // 2.
    Label9->hide();
    Frame5->hide();
    if (WebBrowser1 && WebBrowser1->view())
        WebBrowser1->view()->hide();
    // 3.
    m_state.CurrentListIndex = list;
    // The list's selected item takes precedence; the item of the row passed in serves only when
    // nothing is selected.
    const BoardItem *selected = m_board.selectedItem(list);
    m_state.CurrentEntry = selected ? selected->entry : item->entry;
    const QString entry = m_state.CurrentEntry;
    const bool red = (selected ? selected : item)->polyphone;
    // 4.
    for (CharacterTile *tile : std::as_const(Image1))
        tile->setText(QString());
    Label13[0]->hide();
    // This has to come before the loop below, which appends control k - 1 and so counts on each
    // list holding just control 0.
    removeExtraDisplayControls();
    // 5.
    const DictationPlan plan = PlanDictation(entry, red, list, m_tables.polyphones, m_state.str1str);
    // 6.
    placePinyinRow(plan.single());
    // 7.
    const int unitWidth = ListView1[9]->width();
    // Control 0 exists already, so k = 1 only refills it. With a count of 3, the passes for k = 2
    // and k = 3 append controls 1 and 2.
    for (int k = 1; k <= plan.count(); ++k) {
        const DictationPlan::PinyinLabel &planned = plan.labels[k - 1];
        if (k > 1) {
            // A plan may hold more pinyin labels than tiles: with 1 tile and 3 labels, Image1
            // stays at one tile while Label5 and Label13 grow to three.
            if (k <= plan.tiles)
                Image1.append(createTile(k - 1));
            Label5.append(createPinyinLabel(k - 1));
            QLabel *hint = createHintLabel(k - 1);
            hint->setGeometry(Label5.last()->x(), Label13[k - 2]->y(), 0, Label13[k - 2]->height());
            Label13.append(hint);
        }
        QLabel *pinyin = Label5[k - 1];
        QLabel *hint = Label13[k - 1];
        pinyin->setText(planned.pinyin);
        pinyin->setToolTip(planned.tag);
        // A syllable longer than the designed widths allow still shows whole, with
        // some air before its neighbour.
        const QFontMetrics metrics = pinyin->fontMetrics();
        const int needed = metrics.horizontalAdvance(planned.pinyin) + metrics.averageCharWidth() / 2;
        // The larger width wins: a planned 60 pixels against a needed 72 gives 72. It must be
        // final before the next pass, because createPinyinLabel starts the next label at this
        // one's right edge.
        pinyin->resize(std::max(int(planned.widthFactor * unitWidth), needed), pinyin->height());
        hint->setText(planned.hint);
        // The hint's width follows the characters of the tag, not the hint text: a tag of two
        // characters gets twice the width of Label2.
        hint->resize(int(CharactersOf(planned.tag).size()) * Label2->width(), hint->height());
        if (red)
            hint->show();
    }
    // 8.
    if (!red)
        Label13[0]->hide();
    // 9.
    fillWordRows(entry);
    Image1[0]->raise();
    for (WordRow *row : rows())
        row->show();
    // 10.
    startRevealTimer();
    // 11.
    if (!entry.isEmpty())
        speak(DictationPhrase(entry, Label1->text(0)));
}

// Adds the label to the right of label k - 1, copying its font, top and height, so placePinyinRow
// must have set up label 0 first. The width stays 0 until the caller resizes it.
QLabel *Form3::createPinyinLabel(int k)
{
    const QLabel *before = Label5[k - 1];
    auto *pinyin = new QLabel(Frame1);
    pinyin->setFont(before->font());
    pinyin->setAccessibleDescription(QStringLiteral("拼音"));
    // QRect::right() is the last pixel inside the label, hence the + 1: with x 10 and width 40 it
    // is 49, and the gap is counted from 50.
    pinyin->setGeometry(before->geometry().right() + 1 + Twips::ToPixels(PinyinGapTwips), before->y(), 0,
                        before->height());
    pinyin->show();
    return pinyin;
}

// Deleting a widget also detaches it from its parent, and takeLast drops the pointer from the
// list, so no dangling entry remains. Control 0 of each list survives.
void Form3::removeExtraDisplayControls()
{
    while (Image1.size() > 1)
        delete Image1.takeLast();
    while (Label5.size() > 1)
        delete Label5.takeLast();
    while (Label13.size() > 1)
        delete Label13.takeLast();
}

// Sets the font and place of label 0, which the later labels copy. A single label gets the bigger
// font and most of the height of Frame4; several labels get a smaller font and sit just below the
// first tile. With a tile at y 20 and 100 high, the row starts at 20 + 103 = 123.
void Form3::placePinyinRow(bool single)
{
    QLabel *pinyin = Label5[0];
    const int frameTop = Frame4->y();
    const int frameHeight = Frame4->height();
    if (single) {
        pinyin->setFont(FontMap::Font(QStringLiteral("黑体"), 68));
        pinyin->setGeometry(pinyin->x(), frameTop + int(0.05 * frameHeight), 3 * ListView1[0]->width(),
                            int(0.9 * frameHeight));
    } else {
        pinyin->setFont(FontMap::Font(QStringLiteral("黑体"), 55));
        const QWidget *tile = Image1[0];
        pinyin->setGeometry(pinyin->x(), tile->y() + int(1.03 * tile->height()), pinyin->width(),
                            int(0.7 * frameHeight));
    }
    for (QPushButton *scrollLeft : {Command15, Command13, Command10})
        scrollLeft->setVisible(single);
}

// Uses the delay of whichever of the first three options is checked. With none of them checked the
// timer is stopped, so a reveal still pending from the previous entry cannot show the new one.
// Starting a running timer begins its delay again.
void Form3::startRevealTimer()
{
    static constexpr int Delays[] = {3000, 5000, 7000};
    for (int i = 0; i < 3; ++i) {
        if (Option2[i]->isChecked()) {
            Timer1.start(Delays[i]);
            return;
        }
    }
    Timer1.stop();
}

// Stopping the timer first keeps it from firing again, and cancels a pending reveal when the
// learner reveals by hand. The loop reads one text per tile without a check, so RevealedTiles must
// return at least as many as the count it is given.
void Form3::RevealCurrentEntry()
{
    Timer1.stop();
    const QStringList texts = RevealedTiles(m_state.CurrentEntry, int(Image1.size()));
    for (int i = 0; i < Image1.size(); ++i)
        Image1[i]->setText(texts[i]);
}

// The list number is ignored, since the entry comes from CurrentEntry.
void Form3::ListView1_Reveal(int)
{
    RevealCurrentEntry();
    tihuan();
}

void Form3::speak(const QString &text)
{
    // The platform's voice is never null: one that cannot speak fails here.
    SpeakOrReport(*m_voice, m_platform.prompter(), text);
}

// Any option other than 0 and 1 means auto. Each case settles m_autoOn before applyAutoInterval
// reads it, so leaving auto mode also stops Timer4.
void Form3::chooseMode(int option)
{
    switch (option) {
    case 0: // manual
        Command2->setEnabled(false);
        Command17->setEnabled(false);
        m_autoOn = false;
        break;
    case 1: // test
        Command2->setEnabled(true);
        Command7->setEnabled(true);
        Command17->setEnabled(true);
        m_autoOn = false;
        break;
    default: // auto
        Command2->setEnabled(false);
        Command17->setEnabled(false);
        Text2->setEnabled(true);
        m_platform.prompter().Inform(AutoModeMessage);
        m_autoOn = true;
        break;
    }
    applyAutoInterval();
}

// Without a positive interval the ticking stops but m_autoOn is untouched, so ListView1_ItemClick
// still passes over green items.
void Form3::applyAutoInterval()
{
    const int interval = AutoIntervalMs(Text2->text());
    if (m_autoOn && interval > 0)
        Timer4.start(interval);
    else
        Timer4.stop();
}

// Acts on whichever widget has the focus, and does nothing when there is none. The events are
// posted, so they arrive only after the running handler has returned to the event loop;
// ListView1_ItemClick therefore finishes with its own item first.
void Form3::sendDownKey()
{
    QWidget *focused = QApplication::focusWidget();
    if (!focused)
        return;
    // postEvent takes ownership of the event, which is why it must be allocated on the heap and
    // not deleted here.
    QCoreApplication::postEvent(focused, new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
    QCoreApplication::postEvent(focused, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier));
}
