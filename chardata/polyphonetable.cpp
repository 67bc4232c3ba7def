/*
 * Answers which characters have several readings and what those are, from one text kept whole. The
 * constructor collects the bracketed keys into a set for the quick yes or no, while readings()
 * searches the text for the key and cuts the entry up on demand.
 */
#include "polyphonetable.h"

#include "builtintables.h"

namespace {
QString key(const QString &c)
{
    return u'[' + c + u']';
}

// The space-separated items between open and close, taken as the table's readers
// take them: two items when the entry has fewer than five pieces, else three.
QStringList itemsBetween(QStringView entry, QChar open, QChar close, int count)
{
    // A missing bracket gives an empty list; otherwise exactly count items come back, empty ones
    // standing in for those the entry lacks.
    const qsizetype from = entry.indexOf(open);
    const qsizetype to = entry.indexOf(close, from + 1);
    if (from < 0 || to < 0)
        return {};
    const QStringList parts = entry.mid(from + 1, to - from - 1).toString().split(u' ');
    QStringList items;
    for (int i = 0; i < count; ++i) {
        if (i == count - 1) {
            // The last item runs to the closing bracket.
            items.append(parts.mid(i).join(u' '));
            break;
        }
        items.append(parts.value(i));
    }
    return items;
}
} // namespace

PolyphoneTable::PolyphoneTable(QString text)
    : m_text(std::move(text))
{
    // The search goes on just after the "[", not after the "]", so "[a[b]" yields both "a[b" and
    // "b", the same keys a text search would find.
    for (qsizetype open = m_text.indexOf(u'['); open >= 0; open = m_text.indexOf(u'[', open + 1)) {
        const qsizetype close = m_text.indexOf(u']', open + 1);
        if (close < 0)
            break;
        m_keys.insert(m_text.mid(open + 1, close - open - 1));
    }
}

PolyphoneTable PolyphoneTable::builtIn()
{
    return PolyphoneTable(BuiltInTables::polyphoneText());
}

bool PolyphoneTable::isPolyphone(const QString &c) const
{
    // A stored key ends before the first "]", so the set cannot hold such an entry.
    if (c.contains(u']'))
        return m_text.contains(key(c));
    return !c.isEmpty() && m_keys.contains(c);
}

QList<PolyphoneTable::Reading> PolyphoneTable::readings(const QString &c) const
{
    if (c.isEmpty())
        return {};
    const qsizetype start = m_text.indexOf(key(c));
    if (start < 0)
        return {};
    const qsizetype end = m_text.indexOf(u'}', start);
    if (end < 0)
        return {};
    const QStringView entry = QStringView(m_text).mid(start, end - start + 1);
    // Two readings with two words have two spaces, hence three pieces; three with three have four
    // spaces, hence five.
    const int count = entry.count(u' ') + 1 < 5 ? 2 : 3;
    const QStringList pinyin = itemsBetween(entry, u'(', u')', count);
    const QStringList words = itemsBetween(entry, u'{', u'}', count);
    QList<Reading> result;
    // value() gives an empty string where a bracket pair was missing, so the result still has
    // count readings.
    for (int i = 0; i < count; ++i)
        result.append({pinyin.value(i), words.value(i)});
    return result;
}
