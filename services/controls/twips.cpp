/*
 * Converts between twips and pixels, at a given DPI or at the primary screen's, which is read anew
 * on each call.
 */
#include "twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace Twips {

namespace {
constexpr double TwipsPerInch = 1440.0;
}

int ToPixels(double twips, double logicalDpi)
{
    // Halves round away from zero; at 96 DPI, 100 twips make 6.67 pixels, so 7.
    return int(std::lround(twips * logicalDpi / TwipsPerInch));
}

double FromPixels(int pixels, double logicalDpi)
{
    return pixels * TwipsPerInch / logicalDpi;
}

double ScreenDpi()
{
    // Without a GUI application the cast yields null, and 96 DPI is used.
    const QScreen *screen = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
        ? QGuiApplication::primaryScreen()
        : nullptr;
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

int ToPixels(double twips)
{
    return ToPixels(twips, ScreenDpi());
}

double FromPixels(int pixels)
{
    return FromPixels(pixels, ScreenDpi());
}

QSize Size(double widthTwips, double heightTwips)
{
    const double dpi = ScreenDpi();
    return QSize(ToPixels(widthTwips, dpi), ToPixels(heightTwips, dpi));
}

QRect Rect(double leftTwips, double topTwips, double widthTwips, double heightTwips)
{
    const double dpi = ScreenDpi();
    // Position and size round separately: at 96 DPI, left 8 and width 8 each give 1 pixel, though
    // 16 twips also give 1.
    return QRect(ToPixels(leftTwips, dpi), ToPixels(topTwips, dpi), ToPixels(widthTwips, dpi),
                 ToPixels(heightTwips, dpi));
}

} // namespace Twips
