#pragma once

#include <QDialog>

// The about window: the program's title, what it is for and how to begin.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *parent = nullptr);
};
