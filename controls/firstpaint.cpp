/*
 * Defers work with an event filter that lives as a child of the watched widget and retires itself
 * at the first paint event.
 */
#include "firstpaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {
class FirstPaintWatch : public QObject
{
public:
    FirstPaintWatch(QWidget &widget, std::function<void()> work)
        : QObject(&widget)
        , m_work(std::move(work))
    {
        widget.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            // Later paints must not get here, since m_work has been moved out.
            watched->removeEventFilter(this);
            // The filter runs before the widget paints; the zero timer waits for the event loop.
            QTimer::singleShot(0, watched, std::move(m_work));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_work;
};
} // namespace

void afterFirstPaint(QWidget &widget, std::function<void()> work)
{
    new FirstPaintWatch(widget, std::move(work));
}
