#pragma once

#include <QLabel>

// A label whose text changes while the window is open (a character, a reading, a
// progress line). A screen reader hears its current text as its name, even when it
// is empty, never a caption borrowed from the frame around it, and hears what the
// label is from its description.
class ChangingLabel : public QLabel
{
    Q_OBJECT
public:
    ChangingLabel(const QString &description, QWidget *parent);
};
