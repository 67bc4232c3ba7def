#include "speechplan.h"

#include "pinyindictionary.h"
#include "tonechanges.h"
#include "wordreadings.h"

#include <QRegularExpression>

namespace {
const QString CommaStops = QStringLiteral("，、；：,;:");
const QString SentenceStops = QStringLiteral("。！？!?.");

bool isReading(QStringView token)
{
    static const QRegularExpression syllable(QStringLiteral("^[a-zü]+[1-5]$"));
    return syllable.match(token).hasMatch();
}

bool isHan(QChar c)
{
    return c.script() == QChar::Script_Han;
}

bool isLatin(QChar c)
{
    return c.isLetterOrNumber() && !isHan(c);
}

// Latin text runs to a space, a Chinese character or a stop; a point or hyphen
// between two letters or digits is part of it ("3.5", "e-mail").
bool continuesLatin(QStringView text, qsizetype i)
{
    const QChar c = text.at(i);
    if (isLatin(c))
        return true;
    return (c == u'.' || c == u'-') && i + 1 < text.size() && isLatin(text.at(i + 1));
}

// What stands between two pieces of speech: nothing, or the pause a stop asks for.
int pauseAt(QChar c)
{
    if (SentenceStops.contains(c))
        return SentencePauseMs;
    if (CommaStops.contains(c))
        return CommaPauseMs;
    return 0;
}

// Adds text for the synthetic voice, joined to a synthetic part just before it so the
// voice reads the words together as it always did.
void appendSynthetic(QList<SpokenPart> &parts, const QString &text)
{
    if (!parts.isEmpty() && parts.last().kind == SpokenPart::Kind::Synthetic)
        parts.last().text += u' ' + text;
    else
        parts.append(SpokenPart::synthetic(text));
}

// Builds the recorded plan piece by piece: a clause's words are gathered until a
// stop or Latin text ends them, then said with their tone changes.
class Planner
{
public:
    Planner(const std::function<bool(const QString &)> &hasRecording, const PinyinDictionary &dictionary,
            const WordReadings &readings)
        : m_hasRecording(hasRecording)
        , m_dictionary(dictionary)
        , m_readings(readings)
    { }

    void addRun(QStringView run) { m_words += m_readings.wordsOf(run, m_dictionary); }
    void addReading(const QString &reading) { m_words.append({{}, {reading}, {1}}); }
    void addLatin(const QString &text)
    {
        sayWords();
        if (m_lastWasLatin && m_pauseMs == 0) {
            m_parts.last().text += u' ' + text;
            return;
        }
        startPiece();
        m_parts.append(SpokenPart::synthetic(text));
        m_lastWasLatin = true;
    }
    void addStop(int pauseMs)
    {
        sayWords();
        m_pauseMs = std::max(m_pauseMs, pauseMs);
    }

    QList<SpokenPart> parts()
    {
        sayWords();
        return m_parts;
    }

private:
    // The pause before the next piece: the one a stop asked for, else a word's.
    void startPiece()
    {
        if (!m_parts.isEmpty())
            m_parts.append(SpokenPart::pause(m_pauseMs > 0 ? m_pauseMs : WordPauseMs));
        m_pauseMs = 0;
    }

    // A character the dictionary cannot read is left to the synthetic voice as it is.
    // A neutral tone after a third tone is said higher, by its own recording where
    // there is one.
    SpokenPart partFor(const QString &syllable, const QString &character, const QString &before) const
    {
        if (syllable.isEmpty())
            return SpokenPart::synthetic(character);
        if (syllable.endsWith(u'5') && before.endsWith(u'3')) {
            const QString higher = syllable + NeutralAfterThirdSuffix;
            if (m_hasRecording(higher))
                return SpokenPart::recording(higher);
        }
        return m_hasRecording(syllable) ? SpokenPart::recording(syllable) : SpokenPart::synthetic(syllable);
    }

    void sayWords()
    {
        const QList<QStringList> said = saidSyllables(m_words);
        QString before;
        for (qsizetype w = 0; w < m_words.size(); ++w) {
            startPiece();
            const QStringList &syllables = said.at(w);
            for (qsizetype i = 0; i < syllables.size(); ++i) {
                SpokenPart part = partFor(syllables.at(i), m_words[w].characters.mid(i, 1), before);
                before = syllables.at(i);
                part.joinsNext = i + 1 < syllables.size();
                m_parts.append(part);
            }
            m_lastWasLatin = false;
        }
        m_words.clear();
    }

    const std::function<bool(const QString &)> &m_hasRecording;
    const PinyinDictionary &m_dictionary;
    const WordReadings &m_readings;
    QList<WordReadings::Word> m_words;
    QList<SpokenPart> m_parts;
    int m_pauseMs = 0;
    bool m_lastWasLatin = false;
};
} // namespace

QList<SpokenPart> planSpeech(const QString &text, const std::function<bool(const QString &)> &hasRecording,
                             const PinyinDictionary &dictionary, const WordReadings &readings)
{
    Planner planner(hasRecording, dictionary, readings);
    const QStringView all(text);
    for (qsizetype at = 0; at < all.size();) {
        const QChar c = all.at(at);
        qsizetype end = at + 1;
        if (isHan(c)) {
            while (end < all.size() && isHan(all.at(end)))
                ++end;
            planner.addRun(all.mid(at, end - at));
        } else if (c.isHighSurrogate() && end < all.size()
                   && QChar::isLetterOrNumber(QChar::surrogateToUcs4(c, all.at(end)))) {
            // A character past the basic plane (a rare Han one among them), which no
            // recording holds: the synthetic voice says it rather than nobody.
            ++end;
            planner.addLatin(all.mid(at, end - at).toString());
        } else if (c.isSpace() || !c.isLetterOrNumber()) {
            if (const int pauseMs = pauseAt(c))
                planner.addStop(pauseMs);
        } else {
            while (end < all.size() && continuesLatin(all, end))
                ++end;
            const QStringView token = all.mid(at, end - at);
            if (isReading(token))
                planner.addReading(token.toString());
            else
                planner.addLatin(token.toString());
        }
        at = end;
    }
    return planner.parts();
}

QList<SpokenPart> planSyntheticSpeech(const QString &text, const PinyinDictionary &dictionary)
{
    QList<SpokenPart> parts;
    for (const QString &rawClause : text.split(u'。')) {
        const QString clause = rawClause.trimmed();
        if (clause.isEmpty())
            continue;
        if (!parts.isEmpty())
            parts.append(SpokenPart::pause(SentencePauseMs));
        const QString reading = clause.size() == 1 && isHan(clause.at(0)) ? dictionary.syllableOf(clause) : QString();
        if (!reading.isEmpty()) {
            appendSynthetic(parts, reading);
            continue;
        }
        for (const QString &token : clause.split(u' ', Qt::SkipEmptyParts))
            appendSynthetic(parts, token);
    }
    return parts;
}
