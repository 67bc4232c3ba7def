#pragma once

#include "sheetlayout.h"

#include <QStringList>

// What every page of a sheet shares: the margins, the heading and the footer.
namespace SheetFrame {

constexpr double SideMarginMm = 15;
constexpr double TopMarginMm = 12;
constexpr double BottomMarginMm = 12;
constexpr double FooterMm = 5;

enum class Heading {
    First, // title, source and the blanks a teacher expects
    Continued, // the title and the blanks
    AnswerKey, // "答案" and the source
};

inline const QString AnswerKeyTitle = QStringLiteral("答案");

// The paper inside its margins.
QRectF contentRect(QSizeF paperMm);

// A new page with its heading; body is where its rows go, above the footer.
struct NewPage
{
    SheetPage page;
    QRectF body;
};
NewPage startPage(QSizeF paperMm, Heading kind, const QString &sheetTitle, const QString &sourceTitle,
                  const QStringList &fieldLabels);

// Gives every page its footer: the source and "第n页，共N页". The last keyPages pages
// are the answer key, counted on their own after "答案", so the pupil's pages count
// only themselves.
void numberPages(SheetLayout &layout, const QString &sourceTitle, qsizetype keyPages = 0);

} // namespace SheetFrame
