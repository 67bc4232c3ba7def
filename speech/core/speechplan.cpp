/*
 * Cuts text into clauses at "。" and turns each into parts. A lone Han character is replaced by its
 * dictionary reading; other clauses are taken token by token. Readings pass through appendReading,
 * which falls back to appendSynthetic when there is no recording.
 */
#include "speechplan.h"

#include "pinyindictionary.h"

#include <QRegularExpression>

namespace {
bool isReading(const QString &token)
{
    // The tone digit is required and capitals do not match: "da4" is a reading, "da" and "Da4" are
    // not.
    static const QRegularExpression syllable(QStringLiteral("^[a-zü]+[1-5]$"));
    return syllable.match(token).hasMatch();
}

bool isLoneCharacter(const QString &clause)
{
    // size() counts UTF-16 units, so a character stored as a surrogate pair is not taken as lone.
    return clause.size() == 1 && clause.at(0).script() == QChar::Script_Han;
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

void appendReading(QList<SpokenPart> &parts, const QString &reading,
                   const std::function<bool(const QString &)> &hasRecording)
{
    if (hasRecording(reading))
        parts.append(SpokenPart::recording(reading));
    else
        appendSynthetic(parts, reading);
}
} // namespace

QList<SpokenPart> planSpeech(const QString &text, const std::function<bool(const QString &)> &hasRecording,
                             const PinyinDictionary &dictionary)
{
    QList<SpokenPart> parts;
    for (const QString &rawClause : text.split(u'。')) {
        const QString clause = rawClause.trimmed();
        if (clause.isEmpty())
            continue;
        // Added before a clause, not after, so leading, trailing and doubled stops make no extra
        // pause.
        if (!parts.isEmpty())
            parts.append(SpokenPart::pause(SentencePauseMs));
        const QString reading = isLoneCharacter(clause) ? dictionary.syllableOf(clause) : QString();
        if (!reading.isEmpty()) {
            appendReading(parts, reading, hasRecording);
            continue;
        }
        // With da4 recorded, "大人的 da4" becomes a synthetic part and a recording. A lone character
        // without a reading also ends up here.
        for (const QString &token : clause.split(u' ', Qt::SkipEmptyParts)) {
            if (isReading(token))
                appendReading(parts, token, hasRecording);
            else
                appendSynthetic(parts, token);
        }
    }
    return parts;
}
