#pragma once

#include <QStringList>

class AppDir;

// The credits the shipped data files ask to be shown (the recorded voice, the stroke
// data), one text each, from the credit files beside them (UTF-8). A file that is
// missing is left out.
QStringList dataCredits(const AppDir &dir);
