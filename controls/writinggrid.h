#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

class QLabel;
class QPainter;

// The practice square of a character tile: a solid frame with dashed middle lines
// and dashed diagonals.
struct WritingGridColours
{
    QColor frame;
    QColor guides;

    static WritingGridColours red(); // dictation tiles
    static WritingGridColours grey(); // dictation tiles, subdued
    static WritingGridColours green(); // frequency browser
};

namespace WritingGrid {
// Paints the grid filling square (its largest centred square when not square).
void paint(QPainter &painter, const QRect &area, const WritingGridColours &colours);
// The grid as a picture sizePx logical pixels square, transparent around the lines.
QPixmap picture(int sizePx, const WritingGridColours &colours, qreal devicePixelRatio = 1.0);
} // namespace WritingGrid

// A character over a writing grid. The character is a transparent label in front
// of the grid, centred, in the font the caller gives; the tile reports clicks on
// any part of it. Its accessible description says it shows a character (汉字),
// since the text is empty until a character is revealed.
class CharacterTile : public QWidget
{
    Q_OBJECT
public:
    explicit CharacterTile(const WritingGridColours &colours, QWidget *parent = nullptr);

    QLabel *label() const;
    QString text() const;
    void setText(const QString &text);
    void setCharacterFont(const QFont &font);

    QSize sizeHint() const override;

signals:
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    WritingGridColours m_colours;
    QLabel *m_label;
    bool m_pressed = false;
};
