#pragma once

#include <QDialog>

// The about window: the program's title, what it is for and how to begin.
class frmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit frmAbout(QWidget *parent = nullptr);
};
