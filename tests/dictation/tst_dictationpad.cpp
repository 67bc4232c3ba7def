// The writing pad and the stroke order in the real dictation window, offscreen: a
// character with several readings written with synthetic mouse events where the
// pad shows on screen, the verdict that reaches the record, and the animation in
// the revealed tile.
#include "boardfill.h"
#include "dictationwindowfixture.h"
#include "lookupurls.h"
#include "strokedatafile.h"
#include "writingcanvas.h"
#include "writingpad.h"

#include <QAccessible>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Draws stroke (in the stroke box) where the pad shows it: each press goes to
// whatever control lies under that point of the window, as a real mouse's does.
void drawAcrossTheWindow(QWidget &window, WritingCanvas *canvas, const Polyline &stroke)
{
    const QTransform toCanvas = canvas->boxToWidget();
    const auto onWindow = [&](QPointF p) { return canvas->mapTo(&window, toCanvas.map(p).toPoint()); };
    const QPoint start = onWindow(stroke.front());
    QWidget *target = window.childAt(start);
    QVERIFY(target);
    const auto local = [&](QPointF p) { return target->mapFrom(&window, onWindow(p)); };
    QTest::mousePress(target, Qt::LeftButton, {}, local(stroke.front()));
    for (const QPointF &p : stroke)
        QTest::mouseMove(target, local(p));
    QTest::mouseRelease(target, Qt::LeftButton, {}, local(stroke.back()));
}

} // namespace

class TestDictationPad : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<DictationWindowFixture> f;
    StrokeDataFile m_strokes{QStringLiteral(QJ_DATA_DIR "/strokes.dat")};

    void open()
    {
        f->platform.mutableSettings().showWritingPad = true;
        f->platform.mutableSettings().showStrokeOrder = true;
        f->open(true, &m_strokes);
    }
    WritingCanvas *canvas() const
    {
        return childNamed<WritingCanvas>(*f->part<WritingPad>(QStringLiteral("writingPad")), QStringLiteral("canvas"));
    }
    QRadioButton *markOption(int i) const { return f->part<QRadioButton>(QStringLiteral("markOptions(%1)").arg(i)); }

    void writeWell(const QString &character)
    {
        for (const Polyline &stroke : m_strokes.load(character)->medians())
            drawAcrossTheWindow(*f->form, canvas(), stroke);
    }

private slots:
    void init() { f = std::make_unique<DictationWindowFixture>(); }
    void cleanup() { f.reset(); }

    void thePadIsALargeSquareNothingElseCovers_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("readings");
        QTest::newRow("中, two readings") << 6720 << 2;
        QTest::newRow("的, three readings") << 6729 << 3;
        QTest::newRow("床, one reading") << 6721 << 1;
    }

    void thePadIsALargeSquareNothingElseCovers()
    {
        QFETCH(int, number);
        QFETCH(int, readings);
        open();
        QWidget &form = *f->form;
        f->clickNumber(number);
        QVERIFY(canvas()->isVisible());
        QCOMPARE(f->pinyinLabels().size(), readings);
        if (readings > 1)
            QVERIFY(f->hintLabels()[0]->isVisible());

        const QRectF square = canvas()->writingSquare();
        QVERIFY2(square.width() >= 240, qPrintable(QString::number(square.width())));
        const QRect onWindow(canvas()->mapTo(&form, square.topLeft().toPoint()), square.size().toSize());
        for (QWidget *control : form.findChildren<QWidget *>()) {
            if (!control->isVisible() || control == canvas() || control->isAncestorOf(canvas())
                || canvas()->isAncestorOf(control))
                continue;
            const QRect r(control->mapTo(&form, QPoint()), control->size());
            QVERIFY2(!r.intersects(onWindow),
                     qPrintable(control->objectName() + QStringLiteral(" ") + control->metaObject()->className()));
        }
        // The readings stand whole, clear of the box's commands.
        QWidget *boxCommand = f->button(QStringLiteral("moveToBoxButton"));
        const int commandsLeft = boxCommand->mapTo(&form, QPoint()).x();
        for (QLabel *pinyin : f->pinyinLabels()) {
            QVERIFY(pinyin->fontMetrics().horizontalAdvance(pinyin->text()) <= pinyin->width());
            QVERIFY2(pinyin->mapTo(&form, QPoint(pinyin->width(), 0)).x() < commandsLeft, qPrintable(pinyin->text()));
        }
        // Every point of the square, and a few pixels beyond it, writes on the pad.
        for (const QPoint &p :
             {onWindow.topLeft() + QPoint(-3, -3), onWindow.center(), onWindow.bottomRight() + QPoint(3, 3)})
            QCOMPARE(form.childAt(p), canvas());
    }

    void theSquareKeepsItsSizeAndGrowsWithTheWindow()
    {
        open();
        f->clickNumber(6720);
        const double side = canvas()->writingSquare().width();
        f->revealByLeftKey(0);
        QCOMPARE(canvas()->writingSquare().width(), side);
        f->form->resize(f->form->width() + 200, f->form->height() + 200);
        // The pad takes half the extra height, the lists the rest.
        QTRY_VERIFY(canvas()->writingSquare().width() > side + 50);
        QVERIFY(f->list(0)->geometry().bottom() > f->form->height() - 120);
    }

    // Before the first dictation the pad's column shows the empty square, which
    // takes no writing until there is a character to write.
    void theEmptySquareWaitsForTheFirstDictation()
    {
        open();
        QVERIFY(canvas()->isVisible());
        drawAcrossTheWindow(*f->form, canvas(), m_strokes.load(QStringLiteral("中"))->medians().front());
        QVERIFY(canvas()->writing().strokes().isEmpty());
        f->clickNumber(6720);
        writeWell(QStringLiteral("中"));
        QCOMPARE(canvas()->writing().strokes().size(), m_strokes.load(QStringLiteral("中"))->medians().size());
    }

    // The lookup pad opened beside a dictated character, at the smallest window and a
    // large one: it covers neither a list nor the writing pad, whose square stays the
    // larger, and the lookup field above it holds a syllable typed with its tone.
    // The lists share the frame's width, those under the writing pad (its buttons
    // too) starting below it, the others right under the option frames.
    void theBoardTakesTheWidthAndTheRoomUnderThePad_data() { theLookupPadHasAPlaceOfItsOwn_data(); }

    void theBoardTakesTheWidthAndTheRoomUnderThePad()
    {
        QFETCH(QSize, extra);
        open();
        QWidget &form = *f->form;
        form.resize(form.minimumSize() + extra);
        f->clickNumber(6720);
        const auto onWindow = [&form](const QWidget *w) { return QRect(w->mapTo(&form, QPoint()), w->size()); };
        const QRect pad = onWindow(f->part<QWidget>(QStringLiteral("writingPad")));
        int under = 0;
        for (int list = 0; list < TierBoard::ListCount; ++list) {
            const QRect r = onWindow(f->list(list));
            QVERIFY2(!r.intersects(pad), qPrintable(QString::number(list)));
            QVERIFY(qAbs(r.width() - f->list(0)->width()) <= 1);
            if (r.right() >= pad.left())
                ++under;
            else
                QCOMPARE(r.top(), onWindow(f->list(0)).top());
        }
        QVERIFY(under >= 3);
        QVERIFY(onWindow(f->list(0)).top() < pad.bottom());
        QVERIFY(qAbs(onWindow(f->list(TierBoard::BoxIndex)).right() - pad.right()) <= 2);
    }

    void theLookupPadHasAPlaceOfItsOwn_data()
    {
        QTest::addColumn<QSize>("extra");
        QTest::newRow("smallest") << QSize(0, 0);
        QTest::newRow("1600x900") << QSize(1600 - 1264, 900 - 681);
    }

    void theLookupPadHasAPlaceOfItsOwn()
    {
        QFETCH(QSize, extra);
        open();
        QWidget &form = *f->form;
        form.resize(form.minimumSize() + extra);
        f->clickNumber(6720);
        const int boxListHeight = f->list(TierBoard::BoxIndex)->height();
        QTest::mouseClick(f->button(QStringLiteral("handwritingButton")), Qt::LeftButton);
        auto *pad = f->part<QWidget>(QStringLiteral("lookupPad"));
        QTRY_VERIFY(pad->isVisible());

        const auto onWindow = [&form](const QWidget *w) { return QRect(w->mapTo(&form, QPoint()), w->size()); };
        QVERIFY(form.rect().contains(onWindow(pad)));
        QList<QWidget *> neighbours = {f->part<QWidget>(QStringLiteral("writingPad"))};
        for (int list = 0; list < TierBoard::ListCount; ++list)
            neighbours.append(f->list(list));
        for (QWidget *neighbour : neighbours)
            QVERIFY2(!onWindow(neighbour).intersects(onWindow(pad)), qPrintable(neighbour->objectName()));
        const double padSide = childNamed<WritingCanvas>(*pad, QStringLiteral("lookupCanvas"))->writingSquare().width();
        QVERIFY(canvas()->writingSquare().width() > padSide);

        auto *field = f->part<QLineEdit>(QStringLiteral("lookupEdit"));
        QVERIFY(field->fontMetrics().horizontalAdvance(QStringLiteral("zhong1")) + 12 <= field->width());

        // Closed again, the lists have their height back.
        QVERIFY(f->list(TierBoard::BoxIndex)->height() < boxListHeight);
        QTest::mouseClick(f->button(QStringLiteral("handwritingButton")), Qt::LeftButton);
        QVERIFY(!pad->isVisible());
        QCOMPARE(f->list(TierBoard::BoxIndex)->height(), boxListHeight);
    }

    void pinyinInTheLookupFieldOpensThePadInItsPlace_data()
    {
        QTest::addColumn<bool>("openedByHand");
        QTest::newRow("pad closed") << false;
        QTest::newRow("pad already open") << true;
    }

    // The pad opens where 手写 opens it, and the lists end above it, however it is
    // opened: the pinyin row may also widen it.
    void pinyinInTheLookupFieldOpensThePadInItsPlace()
    {
        QFETCH(bool, openedByHand);
        open();
        QWidget &form = *f->form;
        f->clickNumber(6720);
        auto *pad = f->part<QWidget>(QStringLiteral("lookupPad"));
        QTest::mouseClick(f->button(QStringLiteral("handwritingButton")), Qt::LeftButton);
        QTRY_VERIFY(pad->isVisible());
        const QRect padFoot = pad->geometry();
        if (!openedByHand) {
            QTest::mouseClick(f->button(QStringLiteral("handwritingButton")), Qt::LeftButton);
            QVERIFY(!pad->isVisible());
        }
        f->part<QLineEdit>(QStringLiteral("lookupEdit"))->setText(QStringLiteral("xue"));
        f->button(QStringLiteral("lookupButton"))->click();
        QTRY_COMPARE(f->button(QStringLiteral("candidateButton0"))->text(), QStringLiteral("学"));
        QCOMPARE(pad->geometry().bottomRight(), padFoot.bottomRight());
        const auto onWindow = [&form](const QWidget *w) { return QRect(w->mapTo(&form, QPoint()), w->size()); };
        for (int list = 0; list < TierBoard::ListCount; ++list)
            QVERIFY2(!onWindow(f->list(list)).intersects(onWindow(pad)), qPrintable(QString::number(list)));
    }

    void aMultiReadingCharacterWrittenWellIsRecordedRight()
    {
        open();
        markOption(1)->click(); // the learner's last choice was 不会写
        f->clickNumber(6720);
        writeWell(QStringLiteral("中"));
        QCOMPARE(canvas()->writing().strokes().size(), 4);
        f->revealByLeftKey(0);
        QVERIFY(markOption(0)->isChecked());
        f->button(QStringLiteral("submitButton"))->click();
        QCOMPARE(markFromRecord(Record::fromFileText(f->app.dir().readTextFile(Record::FileName)), 6720), MarkGreen);
    }

    void submittingBeforeTheRevealGradesFirst()
    {
        open();
        f->clickNumber(6720);
        // Only the first stroke of 中.
        drawAcrossTheWindow(*f->form, canvas(), m_strokes.load(QStringLiteral("中"))->medians().first());
        QVERIFY(markOption(0)->isChecked());
        f->button(QStringLiteral("submitButton"))->click();
        QCOMPARE(f->markOf(6720), MarkRed);
        QVERIFY(markOption(1)->isChecked());
        // The next character starts without that verdict.
        f->clickNumber(6721);
        QVERIFY(markOption(0)->isChecked());
    }

    void writingAfterTheRevealIsPractice()
    {
        open();
        f->clickNumber(6720);
        markOption(1)->click();
        f->revealByLeftKey(0);
        // Copied from the animation, then checked: shown, never the mark.
        writeWell(QStringLiteral("中"));
        for (QPushButton *b : f->form->findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("检查"))
                b->click();
        QVERIFY(markOption(1)->isChecked());
        f->button(QStringLiteral("submitButton"))->click();
        QCOMPARE(f->markOf(6720), MarkRed);
    }

    void theStrokeOrderTakesTheGlyphsPlaceUntilItEnds()
    {
        open();
        f->clickNumber(6720);
        auto *replay = f->button(QStringLiteral("strokeReplayButton"));
        QVERIFY(!replay->isVisible());
        f->revealByLeftKey(0);
        CharacterTile *tile = f->tiles()[0];
        QWidget *animation = f->part<QWidget>(QStringLiteral("strokeAnimation"));
        QCOMPARE(tile->text(), QStringLiteral("中"));
        QVERIFY(animation->isVisible());
        QVERIFY(!tile->label()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!animation->isVisible(), 15000);
        QVERIFY(tile->label()->isVisible());

        // A click on the character looks it up, as it always did, while the
        // animation plays too.
        QVERIFY(replay->isVisible());
        QVERIFY(replay->focusPolicy() & Qt::TabFocus);
        QAccessibleInterface *replayed = QAccessible::queryAccessibleInterface(replay);
        QCOMPARE(replayed->text(QAccessible::Name), QStringLiteral("重播笔顺"));
        QVERIFY(!replayed->text(QAccessible::Description).isEmpty());
        replay->setFocus();
        QTest::keyClick(replay, Qt::Key_Space);
        QVERIFY(animation->isVisible());
        QVERIFY(!tile->label()->isVisible());
        const QPoint centre = tile->mapTo(f->form.get(), tile->rect().center());
        QWidget *underMouse = f->form->childAt(centre);
        QVERIFY(underMouse == tile || tile->isAncestorOf(underMouse));
        // What a screen reader hears of the playing tile is what a click does here.
        const QString told = QAccessible::queryAccessibleInterface(animation)->text(QAccessible::Description);
        QVERIFY2(told.contains(QStringLiteral("查这个字")) && told.contains(QStringLiteral("重播笔顺"))
                     && !told.contains(QStringLiteral("停止")),
                 qPrintable(told));
        QTest::mouseClick(underMouse, Qt::LeftButton, {}, underMouse->mapFrom(f->form.get(), centre));
        QCOMPARE(f->platform.desktopFake.opened,
                 QStringList{LookupUrls::searchDesktop(f->platform.settings(), QStringLiteral("中"))});

        // The next dictation takes both away.
        f->clickNumber(6721);
        QVERIFY(!animation->isVisible() && !replay->isVisible());
        QVERIFY(tile->label()->isVisible());
    }
};

QTEST_MAIN(TestDictationPad)
#include "tst_dictationpad.moc"
