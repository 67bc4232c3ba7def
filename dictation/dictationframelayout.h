#pragma once

#include <QVBoxLayout>

#include <functional>

// The dictation frame's layout. The writing pad, the board and the open lookup pad
// stand across its rows (the pad reaches down beside the board, whose lists under it
// start lower), which no box layout holds; each time it has placed its rows it has
// the window place those after them.
class DictationFrameLayout : public QVBoxLayout
{
public:
    DictationFrameLayout(std::function<void()> placed, QWidget *frame)
        : QVBoxLayout(frame)
        , m_placed(std::move(placed))
    {
    }

    void setGeometry(const QRect &rect) override
    {
        QVBoxLayout::setGeometry(rect);
        m_placed();
    }

private:
    std::function<void()> m_placed;
};
