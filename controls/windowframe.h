#pragma once

#include <QFont>
#include <QString>

#include <optional>

class QWidget;

// How a main window of the program opens: its title, a title bar with minimise and
// close but no maximise, the size it starts with in twips, centred on the screen. Its
// layouts take whatever size the learner gives it from there.
struct WindowFrame
{
    QString title;
    double widthTwips = 0;
    double heightTwips = 0;
    // The face of the captions of frames, buttons and options; none keeps the
    // program's own.
    std::optional<QFont> captionFont;

    void applyTo(QWidget &window) const;
};

// Places window in the middle of the primary screen's free area.
void centreOnScreen(QWidget &window);
