// The outline reader against a table of paths: the forms the stroke data uses,
// the relative and repeated forms SVG allows, and malformed text, which must give
// an error and no outline.
#include "svgpath.h"

#include <QtTest>

namespace {
// Runs path texts through parseSvgPath() and compares the result with commands written out by
// hand. The small builders make those commands in absolute coordinates, so relative forms in the
// text must come out already added up. A readable text has to give its outline without an error,
// and an unreadable one a message with a position and an empty outline; both are tables, so a new
// form needs just a new row.
PathCommand move(double x, double y)
{
    return {PathCommand::MoveTo, {QPointF(x, y)}};
}
PathCommand lineTo(double x, double y)
{
    return {PathCommand::LineTo, {QPointF(x, y)}};
}
// The control point comes first and the end point last, as in the path text; the order counts in
// the comparison.
PathCommand quad(QPointF c, QPointF end)
{
    return {PathCommand::QuadTo, {c, end}};
}
PathCommand cubic(QPointF c1, QPointF c2, QPointF end)
{
    return {PathCommand::CubicTo, {c1, c2, end}};
}
// A close has no points of its own.
const PathCommand closePath{PathCommand::Close, {}};
} // namespace

class TestSvgPath : public QObject
{
    Q_OBJECT
private slots:
    void reads_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Outline>("expected");

        QTest::newRow("absolute, as in the source data")
            << "M 518 382 Q 572 385 623 389 L 350 571 C 323 583 303 583 316 556 Z"
            << Outline{move(518, 382), quad({572, 385}, {623, 389}), lineTo(350, 571),
                       cubic({323, 583}, {303, 583}, {316, 556}), closePath};
        // A minus sign also parts two numbers, so "54-3" is 54 and -3, and (518, 518) plus that
        // gives (572, 515). All points of one command are measured from where the command starts,
        // not from each other: the curve starts at (633, 531), so its end "-3-4" is (630, 527).
        QTest::newRow("relative, as in the shipped file")
            << "m518 518q54-3 105-7l10 20c1 1 2 2-3-4z"
            << Outline{move(518, 518), quad({572, 515}, {623, 511}), lineTo(633, 531),
                       cubic({634, 532}, {635, 533}, {630, 527}), closePath};
        // Closing moves the current point back to (10, 10), so "m5 5" leads to (15, 15) and not to
        // (25, 25).
        QTest::newRow("relative move after closePath starts from the subpath start")
            << "M10 10 L20 20 Z m5 5 l1 1"
            << Outline{move(10, 10), lineTo(20, 20), closePath, move(15, 15), lineTo(16, 16)};
        // Pairs after the first of a move are drawn as lines, while a repeated L stays an L.
        QTest::newRow("repeated arguments, repeats of a move are lines")
            << "M0 0 10 10 L 20 20 30 30" << Outline{move(0, 0), lineTo(10, 10), lineTo(20, 20), lineTo(30, 30)};
        // "+3e1" is 30 and ".5" needs no leading zero; the second comma is skipped like a space.
        QTest::newRow("commas, decimals, exponents, plus signs")
            << "M1.5,-2.25L+3e1,.5" << Outline{move(1.5, -2.25), lineTo(30, 0.5)};
        QTest::newRow("surrounding and missing spaces")
            << "  M1 2L3 4Z  " << Outline{move(1, 2), lineTo(3, 4), closePath};
    }

    void reads()
    {
        QFETCH(QString, text);
        QFETCH(Outline, expected);
        const SvgPathParse parse = parseSvgPath(text);
        // Comes before the comparison so that a refused text shows the reader's own message.
        QVERIFY2(parse.ok(), qPrintable(parse.error));
        QCOMPARE(parse.outline, expected);
    }

    void refuses_data()
    {
        // Positions count characters from 0, spaces included, and the messages are compared word
        // for word.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");

        QTest::newRow("empty") << ""
                               << "empty path at character 0";
        // Reported at 0 and not at the end of the spaces.
        QTest::newRow("only spaces") << "   "
                                     << "empty path at character 0";
        // L is a known command, so the message is about the missing move rather than an unknown
        // letter.
        QTest::newRow("starts with a line") << "L 1 2"
                                            << "path does not start with a move at character 0";
        QTest::newRow("arc command") << "M0 0 A 1 1 0 0 1 5 5"
                                     << "unknown command 'A' at character 5";
        QTest::newRow("stray letter") << "M0 0 x"
                                      << "unknown command 'x' at character 5";
        // The text is nine characters long, so position 9 is its end, where the second number
        // should have begun.
        QTest::newRow("odd number of coordinates") << "M 1 2 L 3"
                                                   << "'L' lacks a number at character 9";
        // Q takes two pairs; after the first, the reader looks for a number and finds the Z at
        // position 11.
        QTest::newRow("quad lacks its end point") << "M0 0 Q 1 1 Z"
                                                  << "'Q' lacks a number at character 11";
        QTest::newRow("move without numbers") << "M Z"
                                              << "'M' lacks a number at character 2";
        // A sign without digits is no number, and the position is that of the sign, where the
        // number would have started.
        QTest::newRow("lone sign") << "M - 1"
                                   << "'M' lacks a number at character 2";
        QTest::newRow("lone point") << "M . 1"
                                    << "'M' lacks a number at character 2";
        // With no command yet to repeat, the digit itself is taken for a command letter.
        QTest::newRow("number before any command") << "12 M0 0"
                                                   << "unknown command '1' at character 0";
    }

    void refuses()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        const SvgPathParse parse = parseSvgPath(text);
        QCOMPARE(parse.error, error);
        // Holds too where a valid move came before the fault: nothing of what was already read is
        // handed out.
        QVERIFY(parse.outline.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSvgPath)
#include "tst_svgpath.moc"
