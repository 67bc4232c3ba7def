#pragma once

#include <QFont>
#include <QString>

#include <optional>

class QWidget;

// How a main window of the program opens: its title, a title bar with minimise and
// close but no maximise, its size in twips, centred on the screen. A fixed window
// keeps that size; a resizable one only starts with it.
struct WindowFrame
{
    enum class Sizing { Fixed, Resizable };

    QString title;
    double widthTwips = 0;
    double heightTwips = 0;
    Sizing sizing = Sizing::Fixed;
    // The face of the captions of frames, buttons and options; none keeps the
    // program's own.
    std::optional<QFont> captionFont;

    void applyTo(QWidget &window) const;
};

// Places window in the middle of the primary screen's free area.
void centreOnScreen(QWidget &window);
