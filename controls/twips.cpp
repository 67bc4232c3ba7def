/*
 * Converts twips to pixels at a given or the primary screen's logical dpi.
 */
#include "twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace Twips {

namespace {
constexpr double TwipsPerInch = 1440.0;
}

int toPixels(double twips, double logicalDpi)
{
    // Rounds to the nearest pixel: 255 twips are 17 pixels at 96 dpi and 21 (from 21.25) at 120.
    return int(std::lround(twips * logicalDpi / TwipsPerInch));
}

double screenDpi()
{
    // The cast yields null without an application object or with a non-GUI one.
    const QScreen *screen =
        qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

int toPixels(double twips)
{
    return toPixels(twips, screenDpi());
}

QSize size(double widthTwips, double heightTwips)
{
    const double dpi = screenDpi();
    return QSize(toPixels(widthTwips, dpi), toPixels(heightTwips, dpi));
}

} // namespace Twips
