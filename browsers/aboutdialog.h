#pragma once

#include <QDialog>

class AppDir;
class StrokeDataFile;

// The about window: the program's title, what it is for and how to begin, its
// licence, the credits of the recorded voice and the stroke data in dir, and, when
// the stroke data cannot be read whole, which file and what is wrong with it.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    // strokeData: the program's stroke data file, or none when it runs without.
    AboutDialog(const AppDir &dir, const StrokeDataFile *strokeData, QWidget *parent = nullptr);
};
