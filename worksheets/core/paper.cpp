/*
 * Turns a paper name into a PaperSize and back, and gives its portrait size; what name() returns,
 * named() reads back as the same paper.
 */
#include "paper.h"

namespace Paper {

QSizeF sizeMm(PaperSize paper)
{
    return paper == PaperSize::Letter ? QSizeF(215.9, 279.4) : QSizeF(210.0, 297.0);
}

PaperSize named(QStringView name)
{
    return name.trimmed().compare(QLatin1String("Letter"), Qt::CaseInsensitive) == 0 ? PaperSize::Letter
                                                                                     : PaperSize::A4;
}

QString name(PaperSize paper)
{
    return paper == PaperSize::Letter ? QStringLiteral("Letter") : QStringLiteral("A4");
}

} // namespace Paper
