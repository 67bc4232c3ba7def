#pragma once

#include <QWidget>

// A panel holding one widget that fills it. What changes inside that widget (labels
// made and removed, texts of other lengths) is laid out within it alone: the panel
// never asks the window around it to lay itself out again, as a widget in a layout
// does whenever its contents change, which for a window of many lists costs more
// than the change itself. The window's layout gives the panel its place.
class SettledPanel : public QWidget
{
public:
    explicit SettledPanel(QWidget *parent);

    // Where the panel's controls go, with a layout of their own.
    QWidget *content() const { return m_content; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_content;
};
