#include "tonechanges.h"

namespace {
// Characters that make a neighbouring 一 part of a number (十一, 一二三, 三百一十).
const QString NumeralsAfter = QStringLiteral("〇零一二三四五六七八九十");
const QString NumeralsBefore = QStringLiteral("〇零一二三四五六七八九十百千万亿第");

// One syllable of the clause, flattened out of its word.
struct Syllable
{
    QChar character;
    QString reading;
    bool endsWord = false;
    bool inLongWord = false;

    int tone() const { return reading.isEmpty() ? 0 : reading.back().digitValue(); }
    void setTone(int tone) { reading.back() = QChar(u'0' + tone); }
};

using Span = QList<qsizetype>; // indices of the syllables of one piece

void changeYiAndBu(QList<Syllable> &s)
{
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        const bool yi = s[i].character == u'一' && s[i].reading == u"yi1";
        const bool bu = s[i].character == u'不' && s[i].reading == u"bu4";
        if (!yi && !bu)
            continue;
        const QChar before = i > 0 ? s[i - 1].character : QChar();
        const QChar after = i + 1 < n ? s[i + 1].character : QChar();
        if (i > 0 && i + 1 < n && before == after) {
            s[i].setTone(5);
            continue;
        }
        if (i + 1 == n)
            continue;
        const int next = s[i + 1].tone();
        if (bu) {
            if (next == 4)
                s[i].setTone(2);
            continue;
        }
        const bool number = NumeralsBefore.contains(before) || NumeralsAfter.contains(after) || after == u'月';
        if (number || (s[i].endsWord && s[i].inLongWord) || next == 0)
            continue;
        s[i].setTone(next == 4 || next == 5 ? 2 : 4);
    }
}

// All but the last third tone of each run in span are said in the second.
void changeRuns(QList<Syllable> &s, const Span &span)
{
    for (qsizetype k = 0; k + 1 < span.size(); ++k) {
        if (s[span[k]].tone() == 3 && s[span[k + 1]].tone() == 3)
            s[span[k]].setTone(2);
    }
}

// Joins pieces already said each as a whole: neighbouring one-syllable pieces form
// one run; then, from the right, a piece ending in a third tone before a piece now
// starting with one says its last syllable in the second.
void joinPieces(QList<Syllable> &s, const QList<Span> &pieces)
{
    QList<Span> groups;
    bool lastSingle = false;
    for (const Span &piece : pieces) {
        const bool single = piece.size() == 1;
        if (single && lastSingle)
            groups.last() += piece;
        else
            groups.append(piece);
        lastSingle = single;
    }
    for (const Span &group : groups)
        changeRuns(s, group);
    for (qsizetype g = groups.size() - 2; g >= 0; --g) {
        Syllable &end = s[groups[g].last()];
        if (end.tone() == 3 && s[groups[g + 1].first()].tone() == 3)
            end.setTone(2);
    }
}

Span spanOf(qsizetype start, qsizetype length)
{
    Span span;
    for (qsizetype i = 0; i < length; ++i)
        span.append(start + i);
    return span;
}
} // namespace

QList<QStringList> saidSyllables(const QList<WordReadings::Word> &clause)
{
    QList<Syllable> s;
    for (const WordReadings::Word &word : clause) {
        for (qsizetype i = 0; i < word.syllables.size(); ++i) {
            s.append({i < word.characters.size() ? word.characters.at(i) : QChar(), word.syllables.at(i),
                      i + 1 == word.syllables.size(), word.syllables.size() > 1});
        }
    }
    changeYiAndBu(s);

    QList<Span> words;
    qsizetype start = 0;
    for (const WordReadings::Word &word : clause) {
        QList<Span> parts;
        qsizetype at = start;
        for (int length : word.parts) {
            parts.append(spanOf(at, std::min<qsizetype>(length, start + word.syllables.size() - at)));
            at += length;
        }
        joinPieces(s, parts);
        words.append(spanOf(start, word.syllables.size()));
        start += word.syllables.size();
    }
    joinPieces(s, words);

    QList<QStringList> said;
    start = 0;
    for (const WordReadings::Word &word : clause) {
        QStringList readings;
        for (qsizetype i = 0; i < word.syllables.size(); ++i)
            readings.append(s[start + i].reading);
        said.append(readings);
        start += word.syllables.size();
    }
    return said;
}
