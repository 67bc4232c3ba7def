#pragma once

#include "sheetlayout.h"

#include <QByteArray>
#include <QPageSize>

class QPagedPaintDevice;

// Draws laid-out sheets as vectors and text: the 田字格 with their middle lines, the
// stroke order in small 田字格 and the grey characters to trace from the stroke data
// (from the 楷 face where it has none), the characters in the program's 楷 face and
// the pinyin in Andika (both embedded in a PDF by Qt's writer).
namespace SheetPainter {

QPageSize pageSize(PaperSize paper);

// The square a character of the stroke data fills in a box, in millimetres: the
// data's glyphs fill their whole box, on a sheet they keep a margin like a written
// character.
QRectF glyphSquare(const QRectF &box);

// One device page per sheet page, the paper mapped onto the device's whole page.
// The device must already have the sheet's paper (a printer may print elsewhere).
void paint(const SheetLayout &layout, QPagedPaintDevice &device);

// The sheet as a PDF document.
QByteArray pdf(const SheetLayout &layout);

} // namespace SheetPainter
