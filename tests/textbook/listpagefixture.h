#pragma once

#include "settings.h"
#include "textbooklist.h"

#include <QList>
#include <QString>

// The shared-list server the textbook tests speak to, and its administrator's password.
inline const QString TestListServer = QStringLiteral("http://lists.test");
inline const QString TestListAll = TestListServer + QStringLiteral("/qjdictall1.asp");
inline const QString TestAdminPassword = QStringLiteral("管理pw");

inline Settings testListServerSettings()
{
    Settings s;
    s.listServer = TestListServer;
    // Hashing is slow by design: once for all cases.
    static const QString hash = Settings::hashPassword(TestAdminPassword);
    s.adminPasswordHash = hash;
    return s;
}

// A page of all sets in the shape the shared-list server writes: a heading row with
// "出版社", then one table row per set, its id in a "#ff88ff" cell and its five fields
// in "#ff99ff" cells.
inline QString listPageMarkup(const QList<TextbookList> &sets)
{
    QString page = QStringLiteral("<table><tr><td>ID</td><td>出版社</td><td>年级</td><td>课文</td>"
                                  "<td>字</td><td>词</td></tr>");
    for (const TextbookList &s : sets) {
        page += QStringLiteral("<tr><td><font color=\"#FF88FF\">%1</font></td>").arg(s.id.toHtmlEscaped());
        for (const QString &field : {s.edition, s.grade, s.lesson, s.characters, s.words})
            page += QStringLiteral("<td><font color=\"#FF99FF\">%1</font></td>").arg(field.toHtmlEscaped());
        page += QStringLiteral("</tr>");
    }
    return page + QStringLiteral("</table>");
}

inline const QList<TextbookList> &sharedSets()
{
    static const QList<TextbookList> sets = {
        {QStringLiteral("人教版"), QStringLiteral("小学1年级上"), QStringLiteral("秋天"), QStringLiteral("秋、天"),
         QStringLiteral("秋天 大人"), QStringLiteral("31")},
        {QStringLiteral("苏教版"), QStringLiteral("小学1年级上"), QStringLiteral("春雨"), QStringLiteral("春、夏"),
         QStringLiteral("春雨"), QStringLiteral("7")},
        {QStringLiteral("人教版"), QStringLiteral("小学2年级上"), QStringLiteral("小小的船"), QStringLiteral("船"),
         QStringLiteral("小船 弯弯"), QStringLiteral("12")},
    };
    return sets;
}
