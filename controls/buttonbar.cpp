/*
 * Builds a row of push buttons from a list of entries and turns a click on one into the requested
 * signal with that button's destination. The constructor fills m_buttons and m_destinations in
 * step, so one index serves both. The lookups and setters work on these lists.
 */
#include "buttonbar.h"

#include <QHBoxLayout>
#include <QPushButton>

ButtonBar::ButtonBar(const QList<ButtonBarEntry> &entries, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const ButtonBarEntry &entry : entries) {
        auto *button = new QPushButton(entry.caption, this);
        button->setEnabled(entry.enabled);
        // Inside a dialog a push button is auto-default unless told otherwise, and Enter could
        // then click it.
        button->setAutoDefault(false);
        const Destination destination = entry.destination;
        connect(button, &QPushButton::clicked, this, [this, destination] { emit requested(destination); });
        layout->addWidget(button);
        m_buttons.append(button);
        m_destinations.append(destination);
    }
    layout->addStretch(1);
}

int ButtonBar::count() const
{
    return int(m_buttons.size());
}

QPushButton *ButtonBar::button(int index) const
{
    // An index out of range gives a null pointer.
    return m_buttons.value(index);
}

QPushButton *ButtonBar::buttonFor(Destination destination) const
{
    const qsizetype i = m_destinations.indexOf(destination);
    return i >= 0 ? m_buttons[i] : nullptr;
}

void ButtonBar::setButtonWidth(int pixels)
{
    for (QPushButton *button : std::as_const(m_buttons)) {
        if (pixels > 0) {
            button->setFixedWidth(pixels);
        } else {
            // A fixed width is an equal minimum and maximum, so both are reset to let the layout
            // size the button again.
            button->setMinimumWidth(0);
            button->setMaximumWidth(QWIDGETSIZE_MAX);
        }
    }
}

void ButtonBar::setButtonHeight(int pixels)
{
    for (QPushButton *button : std::as_const(m_buttons)) {
        if (pixels > 0) {
            button->setFixedHeight(pixels);
        } else {
            button->setMinimumHeight(0);
            button->setMaximumHeight(QWIDGETSIZE_MAX);
        }
    }
}

void ButtonBar::setButtonFont(const QFont &font)
{
    for (QPushButton *button : std::as_const(m_buttons))
        button->setFont(font);
}
