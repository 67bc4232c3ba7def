#pragma once

#include <QFont>
#include <QStringList>

// The typeface names the windows ask for ("宋体", "楷体_GB2312", …) are those of
// the fonts the program was designed with. install() maps each of them, once for
// the whole program, to an ordered list of font families found on Debian, so a
// window just asks for QFont("楷体_GB2312", 72) and Chinese never shows as boxes.
namespace FontMap {

// Every typeface name the program uses.
QStringList typefaceNames();
// The families tried for a typeface name, best first; empty for an unknown name.
QStringList familiesFor(const QString &typeface);
// Registers the substitutions with QFont; call after QGuiApplication exists.
// Calling it again changes nothing.
void install();
// The font for a typeface name and point size (fractional sizes such as 54.75 kept).
QFont font(const QString &typeface, qreal pointSize);

} // namespace FontMap
