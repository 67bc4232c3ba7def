#pragma once

#include "destination.h"

#include <QList>
#include <QString>
#include <QWidget>

class QPushButton;

// One button of a bar: its caption, the window it leads to, and whether it starts
// enabled (a window's own button is disabled).
struct ButtonBarEntry
{
    QString caption;
    Destination destination;
    bool enabled = true;
};

// The row of push buttons along the top of each main window, left to right in
// the order given. A click asks for a destination; what that means (show, hide,
// open modally) is decided by whoever listens.
class ButtonBar : public QWidget
{
    Q_OBJECT
public:
    explicit ButtonBar(const QList<ButtonBarEntry> &entries, QWidget *parent = nullptr);

    int count() const;
    // The button at a position of the bar, left to right.
    QPushButton *button(int index) const;
    // The first button leading to destination, or null.
    QPushButton *buttonFor(Destination destination) const;

    // Every button this wide; 0 (the default) sizes each button to its caption.
    void setButtonWidth(int pixels);
    // Every button this high; 0 (the default) keeps the style's height.
    void setButtonHeight(int pixels);
    void setButtonFont(const QFont &font);

signals:
    void requested(Destination destination);

private:
    QList<QPushButton *> m_buttons;
    QList<Destination> m_destinations;
};
