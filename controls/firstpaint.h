#pragma once

#include <functional>

class QWidget;

// Runs work once, when the paint pass that first paints widget is over: the one way
// the program defers what its first window does not show (the tables of the run, the
// tips page), so that it never delays that window. Nothing runs if the widget goes
// first.
void afterFirstPaint(QWidget &widget, std::function<void()> work);
