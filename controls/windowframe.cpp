/*
 * Applies a frame's title, font, flags and size to a window, then centres it.
 */
#include "windowframe.h"

#include "twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void WindowFrame::applyTo(QWidget &window) const
{
    window.setWindowTitle(title);
    if (captionFont)
        window.setFont(*captionFont);
    // Replaces all earlier flags, and can hide a window already shown, so this belongs before
    // show().
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window.resize(Twips::size(widthTwips, heightTwips));
    centreOnScreen(window);
}

void centreOnScreen(QWidget &window)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // Uses the size just set: 800 x 600 in a free area of 1920 x 1040 at (0, 0) lands at (560,
        // 220).
        QRect frame(QPoint(), window.size());
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
}
