#pragma once

#include <QHash>
#include <QString>

// The built-in pinyin dictionary (pinyin): lines "字 syllable+digit" joined by
// CR LF. A character may stand on several lines; only its first line counts.
class PinyinDictionary
{
public:
    PinyinDictionary() = default;
    explicit PinyinDictionary(QString pinyin);

    // The dictionary as built into the program.
    static PinyinDictionary builtIn();

    const QString &pinyin() const { return m_text; }
    bool isEmpty() const { return m_text.isEmpty(); }

    // The syllable of c's first line, tone digit kept ("zhong1"); empty when c has
    // no line.
    QString syllableOf(const QString &c) const;
    // The same in tone marks ("zhōng").
    QString pinyinOf(const QString &c) const;

private:
    QString m_text;
    // First syllable per character, so a lookup costs one hash probe instead of a
    // scan of 27 000 lines.
    QHash<QString, QString> m_firstSyllable;
};
