#include "dictationkeys.h"

#include "tierlistview.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

DictationKeys::DictationKeys(QWidget &window)
    : QObject(&window)
    , m_window(window)
{
    // The application sees a key before the focused control does; a filter on the
    // window alone would hear only what its controls leave.
    qApp->installEventFilter(this);
}

bool DictationKeys::handles(QObject *watched) const
{
    auto *focused = qobject_cast<QWidget *>(watched);
    if (!focused || focused != QApplication::focusWidget())
        return false;
    if (focused != &m_window && !m_window.isAncestorOf(focused))
        return false;
    return !qobject_cast<QLineEdit *>(focused) && !qobject_cast<QAbstractSpinBox *>(focused)
        && !qobject_cast<QTextEdit *>(focused) && !qobject_cast<QPlainTextEdit *>(focused)
        && !qobject_cast<TierListView *>(focused);
}

bool DictationKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if ((key->key() != Qt::Key_Down && key->key() != Qt::Key_Left) || key->modifiers() & ~Qt::KeypadModifier
        || !handles(watched))
        return false;
    const bool press = event->type() == QEvent::KeyPress;
    if (key->key() == Qt::Key_Down && press)
        emit nextRequested();
    // Shown when the key comes up, as in the tier lists.
    if (key->key() == Qt::Key_Left && !press && !key->isAutoRepeat())
        emit revealRequested();
    return true;
}
