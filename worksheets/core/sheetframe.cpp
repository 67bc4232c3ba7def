/*
 * Builds the parts that the pages of a sheet have in common. Starting a page stacks the heading
 * lines from the top margin down and returns what is left above the footer as the body for the
 * caller to fill. Page numbers are written in a separate pass, once all pages are in the layout,
 * because each footer states a total.
 */
#include "sheetframe.h"

#include <algorithm>

namespace SheetFrame {

namespace {
constexpr double TitleLineMm = 10;
constexpr double TitleEmMm = 7;
constexpr double SourceLineMm = 7;
constexpr double FieldLineMm = 9;
constexpr double SmallEmMm = 4.5;
constexpr double HeadingGapMm = 4;
constexpr double BlankEndGapMm = 6;
constexpr double FooterEmMm = 3.5;
constexpr double FooterGapMm = 2;

SheetText line(const QString &text, const QRectF &rect, double em, Qt::Alignment alignment = Qt::AlignCenter)
{
    return {text, rect, em, alignment};
}

// The fields share the width equally, each a label and a line to write on.
QList<HeaderField> fieldsIn(const QRectF &row, const QStringList &labels)
{
    QList<HeaderField> fields;
    // The minimum of 1 avoids dividing by zero when there are no labels.
    const double width = row.width() / std::max<qsizetype>(labels.size(), 1);
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const double left = row.left() + i * width;
        // One em per character plus 1 mm. With three fields across 180 mm, a three-character label
        // takes 14.5 mm of its 60 and the line runs from there to 54, clear of the next label.
        const double labelWidth = labels[i].size() * SmallEmMm + 1;
        const double baseline = row.bottom() - 1.5;
        fields.append({line(labels[i], QRectF(left, row.top(), labelWidth, row.height()), SmallEmMm,
                            Qt::AlignLeft | Qt::AlignVCenter),
                       QLineF(left + labelWidth, baseline, left + width - BlankEndGapMm, baseline)});
    }
    return fields;
}
} // namespace

QRectF contentRect(QSizeF paperMm)
{
    return QRectF(SideMarginMm, TopMarginMm, paperMm.width() - 2 * SideMarginMm,
                  paperMm.height() - TopMarginMm - BottomMarginMm);
}

NewPage startPage(QSizeF paperMm, Heading kind, const QString &sheetTitle, const QString &sourceTitle,
                  const QStringList &fieldLabels)
{
    const QRectF content = contentRect(paperMm);
    NewPage result;
    PageHeading &heading = result.page.heading;
    double y = content.top();
    heading.title = line(kind == Heading::AnswerKey ? AnswerKeyTitle : sheetTitle,
                         QRectF(content.left(), y, content.width(), TitleLineMm), TitleEmMm);
    y += TitleLineMm;
    // y advances only for lines that are present, so a continued page gains the 7 mm of the source
    // line as body height. Callers must therefore work out their rows from each page's own body.
    if (kind != Heading::Continued) {
        heading.source = line(sourceTitle, QRectF(content.left(), y, content.width(), SourceLineMm), SmallEmMm);
        y += SourceLineMm;
    }
    if (kind != Heading::AnswerKey && !fieldLabels.isEmpty()) {
        heading.fields = fieldsIn(QRectF(content.left(), y, content.width(), FieldLineMm), fieldLabels);
        y += FieldLineMm;
    }
    y += HeadingGapMm;
    // Keeps the body clear of the footer band that numberPages places at the bottom of the same
    // content rectangle.
    const double bodyBottom = content.bottom() - FooterMm - FooterGapMm;
    result.body = QRectF(content.left(), y, content.width(), bodyBottom - y);
    return result;
}

void numberPages(SheetLayout &layout, const QString &sourceTitle, qsizetype keyPages)
{
    const QRectF content = contentRect(layout.paperMm);
    const QRectF footer(content.left(), content.bottom() - FooterMm, content.width(), FooterMm);
    // keyPages must not exceed the page count. With 5 pages and 2 of them key, indexes 0 to 2
    // count as 1 to 3 of 3, and index 3 starts again as 1 of 2.
    const qsizetype pupilPages = layout.pages.size() - keyPages;
    for (qsizetype i = 0; i < layout.pages.size(); ++i) {
        const bool key = i >= pupilPages;
        const qsizetype number = key ? i - pupilPages : i;
        QString text = QStringLiteral("第%1页，共%2页").arg(number + 1).arg(key ? keyPages : pupilPages);
        if (key)
            text.prepend(AnswerKeyTitle + QStringLiteral("　"));
        // Prepended last, so the source stands before the answer key title; being added after
        // arg(), a percent sign in it is not taken for a placeholder.
        if (!sourceTitle.isEmpty())
            text.prepend(sourceTitle + QStringLiteral("　"));
        layout.pages[i].footer = line(text, footer, FooterEmMm);
    }
}

} // namespace SheetFrame
