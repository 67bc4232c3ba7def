#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The shared-list protocol: every name the textbook dialog and the list server must
// agree on. It is the protocol of the school servers that came before ours, and
// copies of the program already in classrooms speak it, so none of these names can
// change: the paths keep their ".asp", and the query keys are the pinyin of the
// fields they carry (chubanshe 出版社, nianji 年级, mingzi 名字, zi 字, ci 词).
//
// Every request is a GET. An upload carries the five values under UploadKeys,
// percent-encoded UTF-8 (older clients send GB18030); a delete carries the set's id
// and the administrator's password as HTTP Basic credentials for AdminUser, never in
// the URL. A change that worked is answered with a page holding GoodReply.
namespace SharedListProtocol {
inline const QString ListPath = QStringLiteral("/qjdictall1.asp");
inline const QString UploadPath = QStringLiteral("/qjdict.asp");
inline const QString DeletePath = QStringLiteral("/qjdictdel.asp");

// In the order of a set's fields: edition, grade, lesson, characters, words.
inline const QStringList UploadKeys = {QStringLiteral("chubanshe"), QStringLiteral("nianji"), QStringLiteral("mingzi"),
                                       QStringLiteral("zi"), QStringLiteral("ci")};
inline const QString IdKey = QStringLiteral("id");

inline const QString AdminUser = QStringLiteral("admin");
inline const QString GoodReply = QStringLiteral("good");

// The page of all sets. A page holding ListPageMark is a list page. Each set is a
// run of six cells: one whose start tag holds IdColour, with the set's id as its
// text, then five whose start tags hold FieldColour, with the five values. Clients
// find the colours anywhere in the page and in either letter case, so no value may
// hold one.
inline const QString ListPageMark = QStringLiteral("出版社");
inline const QString IdColour = QStringLiteral("#ff88ff");
inline const QString FieldColour = QStringLiteral("#ff99ff");
} // namespace SharedListProtocol
