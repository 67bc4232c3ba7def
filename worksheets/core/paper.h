#pragma once

#include <QSizeF>
#include <QString>
#include <QStringView>

// The paper a sheet is laid out for: A4 unless qingjian.ini asks for Letter
// ([Sheets] PaperSize).
enum class PaperSize { A4, Letter };

namespace Paper {
// Portrait, in millimetres.
QSizeF sizeMm(PaperSize paper);
// "Letter" in any case is Letter; anything else, a missing value included, is A4.
PaperSize named(QStringView name);
QString name(PaperSize paper);
} // namespace Paper
