/*
 * Connects the drawing square, the pinyin input and the candidate row to tables that are read on
 * another thread. Showing the pad or looking up pinyin starts the reading once; until it ends,
 * requests show a waiting message. onTablesRead then sets m_tables on the pad's own thread and
 * answers the pinyin still pending, or else the current drawing. From then on strokesChanged and
 * lookUpPinyin fill the row directly, and the later request replaces what the earlier one showed.
 */
#include "lookuppad.h"

#include "background.h"
#include "candidaterow.h"
#include "objectnames.h"
#include "writingcanvas.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int CanvasSide = 180;
const QString Reading = QStringLiteral("正在读入字的数据……");
} // namespace

LookupPad::LookupPad(SharedTable<LookupTables> tables, PinyinField field, QWidget *parent)
    : QFrame(parent)
    , m_sharedTables(std::move(tables))
    , lookupCanvas(named(new WritingCanvas(this), QStringLiteral("lookupCanvas")))
    , undoStrokeButton(named(new QPushButton(QStringLiteral("退一笔"), this), QStringLiteral("undoStrokeButton")))
    , clearButton(named(new QPushButton(QStringLiteral("重写"), this), QStringLiteral("clearButton")))
    , candidateRow(named(new CandidateRow(this), QStringLiteral("candidateRow")))
{
    setAccessibleName(QStringLiteral("手写查字"));
    setAccessibleDescription(
        QStringLiteral("在格中写出不会打的字，每写一笔，旁边的候选字换成最像的十个；也可在%1里打拼音")
            .arg(field == PinyinField::Own ? QStringLiteral("拼音框") : QStringLiteral("查字框")));
    lookupCanvas->setAccessibleName(QStringLiteral("手写格"));
    lookupCanvas->setAccessibleDescription(
        QStringLiteral("用鼠标、手写笔或手指在格中写字，笔顺写错也能认出；退格键退一笔"));
    lookupCanvas->setFixedSize(CanvasSide, CanvasSide);
    lookupCanvas->setFocusPolicy(Qt::StrongFocus);
    // Giving the pad focus puts it on the canvas, so a window need not know about the square
    // inside.
    setFocusProxy(lookupCanvas);
    undoStrokeButton->setAccessibleDescription(QStringLiteral("擦去最后写的一笔"));
    clearButton->setAccessibleDescription(QStringLiteral("擦去格中所有的笔画"));

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(lookupCanvas, 0, 0, 3, 1);
    layout->addWidget(candidateRow, 0, 1, 1, 3);
    layout->addWidget(undoStrokeButton, 1, 1);
    layout->addWidget(clearButton, 1, 2);
    if (field == PinyinField::Own) {
        pinyinEdit = named(new QLineEdit(this), QStringLiteral("pinyinEdit"));
        pinyinEdit->setPlaceholderText(QStringLiteral("拼音，如 xue2"));
        pinyinEdit->setAccessibleName(QStringLiteral("拼音查字"));
        pinyinEdit->setAccessibleDescription(
            QStringLiteral("打一个音节的拼音（xue2、xué 或 xue，ü 打作 v）再按回车，候选字列出读这个音的字"));
        layout->addWidget(pinyinEdit, 1, 3);
        connect(pinyinEdit, &QLineEdit::returnPressed, this, [this] { lookUpPinyin(pinyinEdit->text()); });
    }
    layout->setColumnStretch(3, 1);
    layout->setRowStretch(2, 1);

    connect(lookupCanvas, &WritingCanvas::strokesChanged, this, &LookupPad::strokesChanged);
    connect(undoStrokeButton, &QPushButton::clicked, lookupCanvas, &WritingCanvas::undoStroke);
    connect(clearButton, &QPushButton::clicked, lookupCanvas, &WritingCanvas::clearStrokes);
    connect(candidateRow, &CandidateRow::chosen, this, &LookupPad::characterChosen);
}

// The thread's last act is to post onTablesRead to this pad; waiting for it here
// keeps the pad alive until then, and Qt drops the posted call with the pad.
LookupPad::~LookupPad()
{
    // The future is not valid if reading never began or onTablesRead has already taken its result,
    // and waiting on it then would be undefined.
    if (m_reading.valid())
        m_reading.wait();
}

void LookupPad::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    startReading();
}

void LookupPad::startReading()
{
    // Both tests are needed: the future is valid only while its result is outstanding, and
    // m_tables is set from then on. Showing the pad again therefore starts no second reading.
    if (m_reading.valid() || m_tables)
        return;
    m_reading = runInBackground(Background::Soon, [this, tables = m_sharedTables] {
        // The result is dropped on purpose: the call is made to have the slow reading done on this
        // thread. The queued call then returns to the pad's thread, where widgets may be touched.
        tables.get();
        QMetaObject::invokeMethod(this, &LookupPad::onTablesRead, Qt::QueuedConnection);
    });
}

void LookupPad::onTablesRead()
{
    // Takes the finished task's result, which leaves m_reading invalid, so the destructor has
    // nothing more to wait for.
    m_reading.get();
    m_tables = &m_sharedTables.get();
    candidateRow->setReadings(&m_tables->readings);
    // Pending pinyin goes before the drawing. It is cleared as it is handed over, and without any,
    // strokesChanged replaces the waiting message with candidates for whatever was drawn
    // meanwhile.
    if (!m_pendingPinyin.isEmpty())
        lookUpPinyin(std::exchange(m_pendingPinyin, QString()));
    else
        strokesChanged();
}

void LookupPad::setChoiceDescription(const QString &whatChoosingDoes)
{
    candidateRow->setChoiceDescription(whatChoosingDoes);
}

void LookupPad::lookUpPinyin(const QString &typed)
{
    if (!m_tables) {
        // Only the latest text is kept, so typing xue2 and then zhong1 while waiting answers
        // zhong1. Reading is started here too, since this may be called before the pad has been
        // shown.
        m_pendingPinyin = typed;
        candidateRow->showMessage(Reading);
        startReading();
        return;
    }
    const PinyinLookup::Result found = m_tables->pinyin.lookUp(typed);
    if (!found.message.isEmpty()) {
        candidateRow->showMessage(found.message);
        return;
    }
    // PinyinLookup holds inventory characters only, hence true, and its frequency order is kept.
    // The distance is 0 because no writing was compared.
    QList<HandwritingCandidate> candidates;
    for (const QChar c : found.characters)
        candidates.append({QString(c), true, 0});
    candidateRow->showCandidates(candidates);
}

void LookupPad::strokesChanged()
{
    const QList<Polyline> &strokes = lookupCanvas->writing().strokes();
    undoStrokeButton->setEnabled(!strokes.isEmpty());
    clearButton->setEnabled(!strokes.isEmpty());
    // An empty square clears the row even before the tables are there, so the waiting message
    // appears only when there are strokes to recognise.
    if (strokes.isEmpty())
        candidateRow->showCandidates({});
    else if (!m_tables)
        candidateRow->showMessage(Reading);
    else
        candidateRow->showCandidates(m_tables->handwriting.recognise(strokes));
}

void LookupPad::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Backspace) {
        lookupCanvas->undoStroke();
        // An accepted key goes no further, so the window does not also act on this Backspace.
        event->accept();
        return;
    }
    QFrame::keyPressEvent(event);
}
