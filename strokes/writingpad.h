#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class StrokeDataFile;
class WritingCanvas;
struct WritingGrade;

// A writing pad for one target character: the 田字格 to write in, "检查" to
// grade the writing stroke by stroke, "撤销" to take back the last stroke and
// "清除" to start again, and two lines that say how the check went. The square is
// the largest the pad holds above those lines and buttons, and keeps its size
// whatever they say.
class WritingPad : public QWidget
{
    Q_OBJECT
public:
    explicit WritingPad(const StrokeDataFile &data, QWidget *parent = nullptr);

    // Clears the pad for writing character. False when there is no stroke data
    // for it (the caller hides the pad).
    bool setCharacter(const QString &character);
    bool hasData() const;
    bool hasWriting() const;
    // Grades what is written and shows the result, as "检查" does, but tells no
    // one: for a caller that asks for the grade itself. True when right.
    bool grade();

    // For a window that checks the writing itself when the learner moves on.
    WritingCanvas *canvas() const { return m_canvas; }
    QPushButton *checkButton() const { return m_checkButton; }

    QSize sizeHint() const override;

signals:
    // After each check, for the record; the caller may still let the learner
    // change the mark.
    void graded(const QString &character, bool correct);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void check();
    void strokesChanged();

    const StrokeDataFile &m_data;
    WritingCanvas *m_canvas;
    QPushButton *m_checkButton;
    QPushButton *m_undoButton;
    QPushButton *m_clearButton;
    QLabel *m_resultLabel;
};
