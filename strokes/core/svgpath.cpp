/*
 * Turns path text into drawing commands with absolute coordinates in a single pass. A small reader
 * moves through the characters, and the parser takes a command letter and then as many groups of
 * numbers as follow it. The current point and the start of the subpath carry over between
 * commands, because relative coordinates and closing depend on them. The first error ends the
 * parse and discards what was collected.
 */
#include "svgpath.h"

namespace {

class Reader
{
public:
    explicit Reader(QStringView text)
        : m_text(text)
    { }

    void skipSeparators()
    {
        while (m_pos < m_text.size() && (m_text[m_pos].isSpace() || m_text[m_pos] == u','))
            ++m_pos;
    }

    bool atEnd()
    {
        skipSeparators();
        return m_pos >= m_text.size();
    }

    // Looks at one character only, so a lone sign counts as a number here and takeNumber then
    // reports the error.
    bool atNumber()
    {
        skipSeparators();
        if (m_pos >= m_text.size())
            return false;
        const QChar c = m_text[m_pos];
        return c.isDigit() || c == u'-' || c == u'+' || c == u'.';
    }

    // Checks no bounds: call it only after atEnd() has returned false, which also skips the
    // separators before the letter.
    QChar takeCommand() { return m_text[m_pos++]; }

    // A number as SVG writes it: optional sign, digits with an optional point,
    // optional exponent. "1-2" is two numbers.
    bool takeNumber(double &value)
    {
        skipSeparators();
        const qsizetype start = m_pos;
        if (m_pos < m_text.size() && (m_text[m_pos] == u'-' || m_text[m_pos] == u'+'))
            ++m_pos;
        const qsizetype digitsStart = m_pos;
        bool seenPoint = false;
        // A second point ends the number, so "1.5.5" reads as 1.5 and .5.
        while (m_pos < m_text.size() && (m_text[m_pos].isDigit() || (m_text[m_pos] == u'.' && !seenPoint))) {
            seenPoint |= m_text[m_pos] == u'.';
            ++m_pos;
        }
        // No digit was found, at most a sign and a point. Going back makes the error position show
        // where the number should have begun.
        if (m_pos == digitsStart || (m_pos == digitsStart + 1 && seenPoint)) {
            m_pos = start;
            return false;
        }
        if (m_pos < m_text.size() && (m_text[m_pos] == u'e' || m_text[m_pos] == u'E')) {
            qsizetype exponent = m_pos + 1;
            if (exponent < m_text.size() && (m_text[exponent] == u'-' || m_text[exponent] == u'+'))
                ++exponent;
            // The exponent is taken only if digits follow. In "5e" the number is 5, and the e is
            // left to be read as an unknown command.
            if (exponent < m_text.size() && m_text[exponent].isDigit()) {
                m_pos = exponent;
                while (m_pos < m_text.size() && m_text[m_pos].isDigit())
                    ++m_pos;
            }
        }
        bool ok = false;
        value = m_text.mid(start, m_pos - start).toDouble(&ok);
        return ok;
    }

    qsizetype position() const { return m_pos; }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
};

// Also the number of x,y pairs the parser reads for one group of arguments.
int pointCount(PathCommand::Kind kind)
{
    switch (kind) {
    case PathCommand::MoveTo:
    case PathCommand::LineTo:
        return 1;
    case PathCommand::QuadTo:
        return 2;
    case PathCommand::CubicTo:
        return 3;
    case PathCommand::Close:
        return 0;
    }
    return 0;
}

// Ignores case; the parser takes relative or absolute from the letter itself. On false, kind is
// left unset.
bool commandKind(QChar letter, PathCommand::Kind &kind)
{
    switch (letter.toUpper().unicode()) {
    case 'M':
        kind = PathCommand::MoveTo;
        return true;
    case 'L':
        kind = PathCommand::LineTo;
        return true;
    case 'Q':
        kind = PathCommand::QuadTo;
        return true;
    case 'C':
        kind = PathCommand::CubicTo;
        return true;
    case 'Z':
        kind = PathCommand::Close;
        return true;
    default:
        return false;
    }
}

SvgPathParse failure(const QString &what, qsizetype position)
{
    return {{}, QStringLiteral("%1 at character %2").arg(what).arg(position)};
}

} // namespace

SvgPathParse parseSvgPath(QStringView text)
{
    Reader reader(text);
    SvgPathParse result;
    QPointF current;
    QPointF subpathStart;
    bool started = false;
    while (!reader.atEnd()) {
        const qsizetype at = reader.position();
        const QChar letter = reader.takeCommand();
        PathCommand::Kind kind;
        if (!commandKind(letter, kind))
            return failure(QStringLiteral("unknown command '%1'").arg(letter), at);
        // Without a move there is no current point for a line or curve to start from.
        if (!started && kind != PathCommand::MoveTo)
            return failure(QStringLiteral("path does not start with a move"), at);
        started = true;
        const bool relative = letter.isLower();
        if (kind == PathCommand::Close) {
            result.outline.append(PathCommand{PathCommand::Close, {}});
            // Closing returns to the start of the subpath: in "M10 10 l5 0 z l0 5" the last line
            // runs from (10,10) to (10,15).
            current = subpathStart;
            continue;
        }
        // A command's arguments may repeat; after a move the repeats are lines.
        bool first = true;
        // The body runs at least once, so a letter without numbers is an error. "M0 0 10 0 10 10"
        // gives one move and two lines.
        do {
            PathCommand command{first || kind != PathCommand::MoveTo ? kind : PathCommand::LineTo, {}};
            // Fixed for the whole group: in a relative curve the control points and the end all
            // count from its start. From (10,10), "q5 0 10 10" gives (15,10) and (20,20).
            const QPointF origin = relative ? current : QPointF();
            for (int i = 0; i < pointCount(kind); ++i) {
                double x = 0;
                double y = 0;
                if (!reader.takeNumber(x) || !reader.takeNumber(y))
                    return failure(QStringLiteral("'%1' lacks a number").arg(letter), reader.position());
                command.points.append(origin + QPointF(x, y));
            }
            current = command.points.last();
            // Tests the command's own kind, so the lines repeated after a move leave the subpath
            // start alone.
            if (command.kind == PathCommand::MoveTo)
                subpathStart = current;
            result.outline.append(command);
            first = false;
        } while (reader.atNumber());
    }
    // Reached with no command when the text is empty or holds only separators.
    if (!started)
        return failure(QStringLiteral("empty path"), 0);
    return result;
}
