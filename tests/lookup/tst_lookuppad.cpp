/*
 * Draws, types and presses on a real LookupPad and checks the row of candidate buttons that
 * strokes and pinyin both fill. Each test gets a fresh, shown pad from init(), which waits until
 * the pad is ready, since the tests look things up at once. The helpers at the end of the class
 * find the pad's parts by object name, so renaming a widget breaks these tests even when the pad
 * still works. Expected characters depend on the stroke data and dictionary given to the pad,
 * except in the test that brings its own small tables.
 */
#include "appdir.h"
#include "childnamed.h"
#include "lookuppad.h"
#include "lookuptables.h"
#include "penstrokes.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {
// Nearly level: x runs from 150 to 860 while y changes by only 20. Drawn alone it must give 一
// first, and together with Down, which crosses it near x 505, it must give 十.
const Polyline Across{{150, 480}, {500, 470}, {860, 460}};
const Polyline Down{{500, 130}, {505, 520}, {500, 900}};
} // namespace

class TestLookupPad : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // The pad takes its stroke data, character list and readings from outside;
        // PinyinField::Own gives it the pinyinEdit field that pinyinFillsTheSameRow() types into.
        m_pad = std::make_unique<LookupPad>(
            LookupTables::shared(QStringLiteral(QJ_DATA_DIR "/strokes.dat"),
                                 {CharacterInventory::shared(AppDir(QJ_DATA_DIR)),
                                  SharedTable<PinyinDictionary>(&PinyinDictionary::builtIn)}),

            LookupPad::PinyinField::Own);
        m_pad->show();
        // Polls while the event loop runs. Without this wait, a test could draw or look up before
        // the pad can answer.
        QTRY_VERIFY(m_pad->isReady());
    }
    // Runs after each test, so strokes, candidates and messages do not carry over to the next one.
    void cleanup() { m_pad.reset(); }

    void candidatesFollowEveryStroke()
    {
        // Nothing moves as the row fills: the buttons under it stay under the pen.
        const QPoint undoAt = button("undoStrokeButton")->pos();
        drawWithMouse(canvas(), {Across});
        QCOMPARE(candidate(0)->text(), QStringLiteral("一"));
        // Adds to the stroke already on the canvas, so the look-up now sees two strokes and 十
        // replaces 一.
        drawWithMouse(canvas(), {Down});
        QCOMPARE(candidate(0)->text(), QStringLiteral("十"));
        // The button shows the bare character; its reading is added only in the name given to
        // assistive tools.
        QCOMPARE(candidate(0)->accessibleName(), QStringLiteral("十 shí"));
        // A full page is ten buttons, numbered 0 to 9.
        for (int i = 0; i < 10; ++i)
            QVERIFY(candidate(i)->isVisible());
        QCOMPARE(button("undoStrokeButton")->pos(), undoAt);
    }

    void strokesAreTakenBackAndCleared()
    {
        drawWithMouse(canvas(), {Across, Down});
        // Takes back only the last stroke, Down, so the row must return to what Across alone gave.
        QTest::keyClick(canvas(), Qt::Key_Backspace);
        QCOMPARE(canvas()->writing().strokes().size(), 1);
        QCOMPARE(candidate(0)->text(), QStringLiteral("一"));
        button("undoStrokeButton")->click();
        QVERIFY(canvas()->writing().strokes().isEmpty());
        // With no strokes left the buttons are hidden, so no candidate of an earlier drawing can
        // still be pressed.
        QVERIFY(!candidate(0)->isVisible());
        QVERIFY(!button("undoStrokeButton")->isEnabled());
        QTest::keyClick(canvas(), Qt::Key_Backspace); // nothing left: nothing happens

        // Two strokes again, to tell clearing from undoing: one click must remove both.
        drawWithMouse(canvas(), {Across, Down});
        button("clearButton")->click();
        QVERIFY(canvas()->writing().strokes().isEmpty());
        QVERIFY(!candidate(0)->isVisible());
    }

    void choosingACandidateHandsItOn()
    {
        // Attached before the drawing, so the count of 1 also shows that filling the row does not
        // emit the signal by itself.
        QSignalSpy chosen(m_pad.get(), &LookupPad::characterChosen);
        drawWithMouse(canvas(), {Across, Down});
        candidate(0)->click();
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.front().front().toString(), QStringLiteral("十"));
    }

    void pinyinFillsTheSameRow()
    {
        auto *pinyin = childNamed<QLineEdit>(*m_pad, QStringLiteral("pinyinEdit"));
        pinyin->setText(QStringLiteral("xue"));
        QTest::keyClick(pinyin, Qt::Key_Return);
        QCOMPARE(candidate(0)->text(), QStringLiteral("学"));
        // Calls the look-up directly, without the text field, and its result replaces the
        // candidates of xue.
        m_pad->lookUpPinyin(QStringLiteral("yi"));
        const QString firstPage = candidate(0)->text();
        QCOMPARE(firstPage, QStringLiteral("一"));
        button("nextPageButton")->click();
        QVERIFY(candidate(0)->text() != firstPage);
        // The number counts through the whole result and not within the page: after ten candidates
        // on the first page, button 0 holds number 11.
        QCOMPARE(candidate(0)->accessibleDescription(), QStringLiteral("第 11 个候选字"));
        // Matches no syllable: the old candidates must go, and the message must quote what was
        // asked.
        m_pad->lookUpPinyin(QStringLiteral("xyzzy"));
        QVERIFY(!candidate(0)->isVisible());
        QVERIFY(childNamed<QLabel>(*m_pad, QStringLiteral("messageLabel"))->text().contains(QStringLiteral("xyzzy")));
    }

    // The pad's look-up follows the run's tables it is handed, not files of its own:
    // the list's order (the last line is the most frequent) and the readings (雪 is
    // xuě in the built-in dictionary).
    void usesTheTablesItIsHanded()
    {
        // Both characters are read xue2 here, so only the list's order can decide which comes
        // first. The pad made by init() still exists, which is why the parts are looked up in this
        // local pad.
        LookupPad pad(
            LookupTables::shared(
                QStringLiteral(QJ_DATA_DIR "/strokes.dat"),
                {SharedTable<CharacterInventory>::ready(CharacterInventory::fromText(QStringLiteral("学\r\n雪"))),
                 SharedTable<PinyinDictionary>::ready(PinyinDictionary(QStringLiteral("学 xue2\r\n雪 xue2\r\n")))}),
            LookupPad::PinyinField::Own);
        pad.show();
        QTRY_VERIFY(pad.isReady());
        pad.lookUpPinyin(QStringLiteral("xue"));
        auto *first = childNamed<QPushButton>(pad, QStringLiteral("candidateButton0"));
        QCOMPARE(first->text(), QStringLiteral("雪"));
        QCOMPARE(first->accessibleName(), QStringLiteral("雪 xué"));
        QCOMPARE(childNamed<QPushButton>(pad, QStringLiteral("candidateButton1"))->text(), QStringLiteral("学"));
        // Two matches fill buttons 0 and 1; the rest of the row stays hidden.
        QVERIFY(!childNamed<QPushButton>(pad, QStringLiteral("candidateButton2"))->isVisible());
    }

    // A screen reader hears what every part is and what it does in its window, and
    // presses a candidate as a click would.
    void everyPartSaysWhatItIs()
    {
        // This text ends up after the number in each candidate's description, as the check of the
        // first candidate shows below.
        m_pad->setChoiceDescription(QStringLiteral("显示这个字"));
        drawWithMouse(canvas(), {Across, Down});
        QList<QAccessibleInterface *> parts{QAccessible::queryAccessibleInterface(m_pad.get())};
        int candidates = 0;
        // Walks the accessibility tree breadth first: the list grows while it is read, so the loop
        // uses an index, which stays valid when append() reallocates.
        for (qsizetype i = 0; i < parts.size(); ++i) {
            QAccessibleInterface *part = parts[i];
            for (int c = 0; c < part->childCount(); ++c)
                parts.append(part->child(c));
            // Tested after the children are queued, so the children of an invisible part are still
            // visited and judged by their own state.
            if (part->state().invisible)
                continue;
            const QString name = part->text(QAccessible::Name);
            const QString description = part->text(QAccessible::Description);
            QVERIFY2(!description.isEmpty(), qPrintable(name));
            // Only the row's message may be empty, when there is none.
            QVERIFY2(!name.isEmpty() || part->role() == QAccessible::StaticText, qPrintable(description));
            // Adds 1 for a description that starts like a candidate's number and 0 otherwise; the
            // total must be one full page.
            candidates += description.startsWith(QStringLiteral("第 "));
        }
        QCOMPARE(candidates, 10);
        QAccessibleInterface *first = QAccessible::queryAccessibleInterface(candidate(0));
        QCOMPARE(first->role(), QAccessible::Button);
        QCOMPARE(first->text(QAccessible::Name), QStringLiteral("十 shí"));
        QCOMPARE(first->text(QAccessible::Description), QStringLiteral("第 1 个候选字：按下显示这个字"));
        QSignalSpy chosen(m_pad.get(), &LookupPad::characterChosen);
        first->actionInterface()->doAction(QAccessibleActionInterface::pressAction()); // an animated click
        // The animated click finishes later, from the event loop, so the signal has to be waited
        // for.
        QTRY_COMPARE(chosen.size(), 1);
        QCOMPARE(chosen.front().front().toString(), QStringLiteral("十"));
    }

private:
    WritingCanvas *canvas() const { return childNamed<WritingCanvas>(*m_pad, QStringLiteral("lookupCanvas")); }
    QPushButton *button(const char *name) const { return childNamed<QPushButton>(*m_pad, QLatin1String(name)); }
    // Takes the position on the page, 0 to 9, not the number in the whole result.
    QPushButton *candidate(int i) const
    {
        return childNamed<QPushButton>(*m_pad, QStringLiteral("candidateButton%1").arg(i));
    }

    std::unique_ptr<LookupPad> m_pad;
};

QTEST_MAIN(TestLookupPad)
#include "tst_lookuppad.moc"
