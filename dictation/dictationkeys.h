#pragma once

#include <QObject>

class QWidget;

// The dictation window's two keys, as its help says: Down dictates the next
// character and Left shows the one dictated, wherever the focus is in the window,
// so a key meant for the dictation never moves the focus onto a button that
// deletes. A text field keeps its arrows, and a tier list moves its own selection.
class DictationKeys : public QObject
{
    Q_OBJECT
public:
    // Watches the keys for window and everything in it.
    explicit DictationKeys(QWidget &window);

signals:
    void nextRequested();
    void revealRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool handles(QObject *watched) const;

    QWidget &m_window;
};
