#pragma once

#include <QList>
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
};
