/*
 * Converts what the lesson editor holds into what others take from it: a row to save, entries for
 * the new-character box, a heading and texts for a worksheet, or the message that stops a save.
 * The functions keep no state and leave their arguments unchanged. Cleaning happens here, on the
 * way out, so the editor itself may hold raw text.
 */
#include "editorcontent.h"

#include "incomingtext.h"
#include "textbookchoices.h"
#include "textcharacters.h"

#include <QRegularExpression>

namespace {
// Typed or pasted text is made well-formed first: the expression matches nothing in
// text that holds a lone surrogate.
QString withoutLineBreaks(const QString &text)
{
    // The "+" folds a whole run into one match, so "a\r\n\r\nb" becomes "a b" with one space, not
    // four.
    static const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]+"));
    return replaceLoneSurrogates(text).replace(lineBreaks, QStringLiteral(" "));
}

QString storable(const QString &field)
{
    return withoutLineBreaks(field).replace(u'|', u'｜');
}
} // namespace

namespace Editor {

EditorContent fromRow(const TextbookList &row)
{
    return {row.edition, row.grade, row.lesson, QString(row.characters).remove(u'、'),
            QString(row.words).remove(u'、')};
}

std::optional<QString> saveCheckFailure(const EditorContent &content)
{
    if (content.edition == TextbookChoices::EditionPrompt)
        return QStringLiteral("请选择教材");
    if (content.grade == TextbookChoices::GradePrompt)
        return QStringLiteral("请选择年级");
    if (content.lesson.isEmpty())
        return QStringLiteral("请输入课文名字");
    // Either box alone is enough; only two empty ones stop the save.
    if (content.characters.isEmpty() && content.words.isEmpty())
        return QStringLiteral("请输入要听写的字或者词!");
    return std::nullopt;
}

TextbookList setToSave(const EditorContent &content)
{
    return {storable(content.edition),    storable(content.grade), storable(content.lesson),
            storable(content.characters), storable(content.words), QString()};
}

QString boxEntries(const QString &typed)
{
    return withoutLineBreaks(typed);
}

QString sheetTitle(const EditorContent &content)
{
    QStringList parts;
    for (const QString &part :
         {content.edition == TextbookChoices::EditionPrompt ? QString() : content.edition,
          content.grade == TextbookChoices::GradePrompt ? QString() : content.grade, content.lesson}) {
        // Blank parts are left out so that join() adds no stray spaces: the edition prompt, grade
        // "G" and lesson " L " give "G L".
        if (!part.trimmed().isEmpty())
            parts.append(withoutLineBreaks(part).trimmed());
    }
    return parts.isEmpty() ? QStringLiteral("课本上的字") : parts.join(u' ');
}

QStringList sheetTexts(const EditorContent &content)
{
    QStringList texts = lessonCharacters(replaceLoneSurrogates(content.characters));
    texts.append(lessonWords(replaceLoneSurrogates(content.words)));
    return texts;
}

} // namespace Editor
