#pragma once

#include <QDialog>

class AppDir;

// The about window: the program's title, what it is for and how to begin, its
// licence and the credits of the recorded voice and the stroke data in dir.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(const AppDir &dir, QWidget *parent = nullptr);
};
