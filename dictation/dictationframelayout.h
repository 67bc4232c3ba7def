#pragma once

#include <QVBoxLayout>

#include <functional>

// The dictation frame's layout. The width of the writing pad's column follows the
// frame's height, and the writing pad, the board and the open lookup pad stand across
// its rows (the pad reaches down beside the board, whose lists under it start
// lower), which no box layout holds: each time it places its rows it has the window
// fit the column first and place those after.
class DictationFrameLayout : public QVBoxLayout
{
public:
    DictationFrameLayout(std::function<void(const QRect &)> placing, std::function<void()> placed, QWidget *frame)
        : QVBoxLayout(frame)
        , m_placing(std::move(placing))
        , m_placed(std::move(placed))
    {
    }

    void setGeometry(const QRect &rect) override
    {
        m_placing(contentsRect(rect));
        QVBoxLayout::setGeometry(rect);
        m_placed();
    }

private:
    QRect contentsRect(const QRect &rect) const { return rect.marginsRemoved(contentsMargins()); }

    std::function<void(const QRect &)> m_placing;
    std::function<void()> m_placed;
};
