#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

// The idioms of the chain window, in file order. Each entry keeps the line it came
// from in its key ("k" + line number) and a mark that only the search changes.
class IdiomList
{
public:
    enum class Mark { Black, Red };

    struct Entry
    {
        QString key;
        QString text;
        Mark mark = Mark::Black;
    };

    IdiomList() = default;
    // Lines split at CR LF and numbered from 0; line 0 and empty lines give no entry.
    static IdiomList fromText(QStringView idiomsText);

    qsizetype size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    const Entry &at(qsizetype i) const { return m_entries.at(i); }
    const QList<Entry> &entries() const { return m_entries; }

    // The positions of the entries whose first character (UTF-16 code unit) is c,
    // in list order. Returned by value: a chain step keeps it across a search that
    // runs while the step waits for events.
    QList<qsizetype> startingWith(char16_t c) const { return m_byFirstCharacter.value(c); }

    // Red for every entry containing term (code units compared exactly), black for
    // all others; the number of red entries. An empty term is never searched: it
    // changes nothing and counts 0.
    int markMatches(QStringView term);

private:
    QList<Entry> m_entries;
    // Built once at load so a chain step looks up its first part and each homophone
    // instead of scanning the whole list.
    QHash<char16_t, QList<qsizetype>> m_byFirstCharacter;
};
