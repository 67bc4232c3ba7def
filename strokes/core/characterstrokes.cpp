/*
 * Parses one stroke per line, an outline and a centre line separated by "|". The outline goes to
 * parseSvgPath and the points to parseMedian; one bad line rejects the whole record, leaving the
 * character without strokes.
 */
#include "characterstrokes.h"

QList<Polyline> CharacterStrokes::medians() const
{
    QList<Polyline> result;
    result.reserve(strokes.size());
    for (const Stroke &stroke : strokes)
        result.append(stroke.median);
    return result;
}

namespace {

// Reads points such as "0,0 10,5". On false, median may hold the points before the bad pair, so
// the caller must discard it.
bool parseMedian(QStringView text, Polyline &median)
{
    for (QStringView pair : text.split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype comma = pair.indexOf(u',');
        bool xOk = false;
        bool yOk = false;
        // Without a comma both flags stay false, so the pair is refused below.
        const double x = comma < 0 ? 0 : pair.left(comma).toDouble(&xOk);
        const double y = comma < 0 ? 0 : pair.mid(comma + 1).toDouble(&yOk);
        if (!xOk || !yOk)
            return false;
        median.append(QPointF(x, y));
    }
    return median.size() >= 2;
}

} // namespace

CharacterStrokes parseStrokeRecord(const QString &character, QStringView text, QString *error)
{
    CharacterStrokes result{character, {}};
    // Stroke numbers in messages start at 1 and do not count empty lines. error is written only on
    // failure.
    const auto fail = [&](int line, const QString &why) {
        if (error)
            *error = QStringLiteral("%1, stroke %2: %3").arg(character).arg(line + 1).arg(why);
        return CharacterStrokes{character, {}};
    };
    const QList<QStringView> lines = text.split(u'\n', Qt::SkipEmptyParts);
    for (int i = 0; i < lines.size(); ++i) {
        const qsizetype bar = lines[i].indexOf(u'|');
        if (bar < 0)
            return fail(i, QStringLiteral("no centre line"));
        SvgPathParse outline = parseSvgPath(lines[i].left(bar));
        if (!outline.ok())
            return fail(i, outline.error);
        Stroke stroke{std::move(outline.outline), {}};
        if (!parseMedian(lines[i].mid(bar + 1), stroke.median))
            return fail(i, QStringLiteral("malformed centre line"));
        result.strokes.append(std::move(stroke));
    }
    // Empty text has no lines to fail on and is caught here.
    if (result.strokes.isEmpty())
        return fail(0, QStringLiteral("no strokes"));
    return result;
}
