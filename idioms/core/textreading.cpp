/*
 * Builds a text's reading one character at a time, from the dictionary first and then the context
 * rules.
 */
#include "textreading.h"

#include "contextreading.h"
#include "pinyindictionary.h"
#include "tonemarks.h"

QString textReading(QStringView text, const PinyinDictionary &dictionary)
{
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch.unicode() >= 0x80) {
            QString reading = dictionary.syllableOf(QString(ch));
            // A character missing from the dictionary stays empty, even where a context rule would
            // match it.
            if (!reading.isEmpty() && text.size() > 1) {
                const QString byContext = contextReading(ch, text, i + 1);
                if (!byContext.isEmpty())
                    reading = byContext;
            }
            result += toneMarked(reading);
        }
        result += u' ';
    }
    return result;
}
