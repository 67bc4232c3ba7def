#pragma once

#include <QList>
#include <QSet>
#include <QString>

// The table of polyphonic characters: lines "[字](reading reading){word word}",
// readings in tone marks, the n-th word showing the n-th reading.
class PolyphoneTable
{
public:
    struct Reading
    {
        QString pinyin;
        QString word;
        friend bool operator==(const Reading &, const Reading &) = default;
    };

    PolyphoneTable() = default;
    explicit PolyphoneTable(QString text);
    static PolyphoneTable builtIn();

    const QString &text() const { return m_text; }

    bool isPolyphone(const QString &c) const;
    // Two or three readings with their words; empty when c has no line.
    QList<Reading> readings(const QString &c) const;

private:
    QString m_text;
    // The "[X]" keys, so that a check is one hash probe instead of a scan of the
    // text: the dictation window checks all 6730 characters as it opens. A key is
    // the text from a "[" to the next "]"; an entry holding "]" is looked up in the
    // text itself.
    QSet<QString> m_keys;
};
