#pragma once

#include "objectnames.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

// The dictation window's controls as it makes them, named, for its layouts to place;
// a push button that never takes Enter for itself.
namespace DictationControls {

inline QPushButton *button(const QString &caption, const QString &name, QWidget *parent)
{
    auto *b = named(new QPushButton(caption, parent), name);
    b->setAutoDefault(false);
    return b;
}

inline QRadioButton *option(const QString &caption, const QString &name, QWidget *parent)
{
    return named(new QRadioButton(caption, parent), name);
}

inline QGroupBox *frame(const QString &caption, const QString &name, QWidget *parent)
{
    auto *f = named(new QGroupBox(caption, parent), name);
    // Inside the outer frame a group box would otherwise be named by that frame's caption.
    f->setAccessibleName(caption);
    return f;
}

} // namespace DictationControls
