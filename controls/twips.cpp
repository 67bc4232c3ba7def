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
    return int(std::lround(twips * logicalDpi / TwipsPerInch));
}

double fromPixels(int pixels, double logicalDpi)
{
    return pixels * TwipsPerInch / logicalDpi;
}

double screenDpi()
{
    const QScreen *screen =
        qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

int toPixels(double twips)
{
    return toPixels(twips, screenDpi());
}

double fromPixels(int pixels)
{
    return fromPixels(pixels, screenDpi());
}

QSize size(double widthTwips, double heightTwips)
{
    const double dpi = screenDpi();
    return QSize(toPixels(widthTwips, dpi), toPixels(heightTwips, dpi));
}

QRect rect(double leftTwips, double topTwips, double widthTwips, double heightTwips)
{
    const double dpi = screenDpi();
    return QRect(toPixels(leftTwips, dpi), toPixels(topTwips, dpi), toPixels(widthTwips, dpi),
                 toPixels(heightTwips, dpi));
}

} // namespace Twips
