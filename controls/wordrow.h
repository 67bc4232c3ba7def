#pragma once

#include <QColor>
#include <QStringList>
#include <QVector>
#include <QWidget>

// A horizontal run of bordered text labels painted by one widget. A row of words
// can hold thousands of labels (a frequent character occurs in thousands of
// entries), so labels are plain values, not child widgets: only the visible ones
// are painted and clicks are hit-tested.
//
// Label 0 starts at origin(); label k + 1 starts at the right edge of label k. The
// callers choose each label's width (usually the text's length times one character
// cell), so a label may be wider or narrower than its text. Labels fill the
// widget's height. The widget's font is the labels' font (宋体 12 pt unless set).
// Parts of the widget that hold no label are transparent.
class WordRow : public QWidget
{
    Q_OBJECT
public:
    // One character cell of the labels, in twips: a character of the rows' Song face.
    static constexpr double CellWidthTwips = 255;
    // The same in pixels.
    static int cellWidth();

    explicit WordRow(QWidget *parent = nullptr);
    ~WordRow() override;

    // Replaces every label: one per text, each as wide as its text's length times
    // cellWidthPx. An empty list keeps label 0 (a row always has one label).
    void setLabels(const QStringList &texts, int cellWidthPx);
    // Lexicon entries side by side from label 0, each as wide as its text times one
    // character cell; with none (or Lexicon::NothingFound alone, as the dictation
    // hands a row without entries), label 0 alone remains, holding NothingFound at
    // its old width. Label 0 keeps its left edge: a scrolled row stays scrolled.
    void showEntries(const QStringList &entries, int cellWidthPx);
    // Sets label i's text and width; i == count() appends a label.
    void setLabel(int i, const QString &text, int widthPx);
    // Sets label i's text and keeps its width.
    void setText(int i, const QString &text);
    // Removes every label but label 0; label 0 keeps its text, width and origin.
    void clearToFirst();

    int count() const;
    QString text(int i) const;
    QStringList texts() const;
    int labelWidth(int i) const;
    // Label i in widget coordinates (may lie wholly outside the widget).
    QRect labelRect(int i) const;
    // The label under pos, or -1.
    int labelAt(const QPoint &pos) const;

    // Left edge of label 0 in widget coordinates.
    int origin() const;
    void setOrigin(int x);
    // Moves every label by dx pixels (positive: right). No bounds.
    void scrollBy(int dx);

    void setLabelBackground(const QColor &colour);

    QSize sizeHint() const override;

signals:
    void labelClicked(int index);
    // Preceded by labelClicked for the first click of the pair.
    void labelDoubleClicked(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void relayoutFrom(int first);
    void labelsChanged();

    QStringList m_texts;
    QVector<int> m_widths;
    // Left edge of each label relative to the origin: prefix sums of the widths.
    QVector<int> m_offsets;
    int m_origin = 0;
    int m_pressedLabel = -1;
    QColor m_background = Qt::white;
};
