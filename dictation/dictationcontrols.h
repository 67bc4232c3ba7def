#pragma once

#include "objectnames.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QString>

// The dictation window's controls as it makes them: named, the frames and labels
// placed, the buttons and options left to a layout, and a push button that never
// takes Enter for itself.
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

inline QGroupBox *frame(const QString &caption, const QString &name, QWidget *parent, const QRect &geometry)
{
    auto *f = named(new QGroupBox(caption, parent), name);
    f->setGeometry(geometry);
    // Inside the outer frame a group box would otherwise be named by that frame's caption.
    f->setAccessibleName(caption);
    return f;
}

inline QLabel *label(const QString &caption, QWidget *parent, const QRect &geometry)
{
    auto *l = new QLabel(caption, parent);
    l->setGeometry(geometry);
    return l;
}

} // namespace DictationControls
