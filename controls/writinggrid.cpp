/*
 * Draws a practice square with a frame and dashed guide lines, either straight onto a painter or
 * into a pixmap, and provides a tile widget that shows a character over it. The tile paints the
 * grid itself and leaves the character to a child label, which lies on top and lets the mouse
 * through, so that clicks are judged by the tile.
 */
#include "writinggrid.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

WritingGridColours WritingGridColours::red()
{
    return {QColor(0xd0, 0x10, 0x10), QColor(0xe8, 0x80, 0x80)};
}

WritingGridColours WritingGridColours::grey()
{
    return {QColor(0x70, 0x70, 0x70), QColor(0xb0, 0xb0, 0xb0)};
}

WritingGridColours WritingGridColours::green()
{
    return {QColor(0x10, 0x90, 0x30), QColor(0x70, 0xc0, 0x80)};
}

namespace WritingGrid {

void paint(QPainter &painter, const QRect &area, const WritingGridColours &colours)
{
    // The largest centred square is used: an area of 100 x 60 gives a side of 60, set in 20 pixels
    // from the left.
    const int side = std::min(area.width(), area.height());
    if (side < 4)
        return;
    const QRectF square(area.left() + (area.width() - side) / 2.0, area.top() + (area.height() - side) / 2.0, side,
                        side);
    // Paired with restore() below, so the caller's pen, brush and hints survive.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const qreal frameWidth = 2;
    // A pen straddles its line, so moving in by half its width keeps the whole frame inside the
    // square.
    const QRectF inner = square.adjusted(frameWidth / 2, frameWidth / 2, -frameWidth / 2, -frameWidth / 2);

    QPen guides(colours.guides, 1, Qt::DashLine);
    painter.setPen(guides);
    const QPointF centre = inner.center();
    painter.drawLine(QPointF(inner.left(), centre.y()), QPointF(inner.right(), centre.y()));
    painter.drawLine(QPointF(centre.x(), inner.top()), QPointF(centre.x(), inner.bottom()));
    painter.drawLine(inner.topLeft(), inner.bottomRight());
    painter.drawLine(inner.topRight(), inner.bottomLeft());

    // Drawn after the guides, so the frame covers their ends.
    painter.setPen(QPen(colours.frame, frameWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(inner);
    painter.restore();
}

QPixmap picture(int sizePx, const WritingGridColours &colours, qreal devicePixelRatio)
{
    // A size of 32 at a ratio of 2 allocates 64 x 64 device pixels, while painting below still
    // uses 0 to 32.
    QPixmap picture(QSize(sizePx, sizePx) * devicePixelRatio);
    picture.setDevicePixelRatio(devicePixelRatio);
    // A new pixmap's contents are undefined, so it must be cleared before painting.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    paint(painter, QRect(0, 0, sizePx, sizePx), colours);
    return picture;
}

} // namespace WritingGrid

CharacterTile::CharacterTile(const WritingGridColours &colours, QWidget *parent)
    : QWidget(parent)
    , m_colours(colours)
    , m_label(new QLabel(this))
{
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setAttribute(Qt::WA_TranslucentBackground);
    // Without this the label, which covers the whole tile, would be the target of the presses.
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_label->setAccessibleDescription(QStringLiteral("汉字"));
    setAccessibleDescription(QStringLiteral("汉字"));
}

QLabel *CharacterTile::label() const
{
    return m_label;
}

QString CharacterTile::text() const
{
    return m_label->text();
}

void CharacterTile::setText(const QString &text)
{
    m_label->setText(text);
}

void CharacterTile::setCharacterFont(const QFont &font)
{
    m_label->setFont(font);
}

// From the face's size rather than its metrics, which would load the face while a
// layout places the empty tile before the window is first shown; a line of a face
// is about 1.3 times its size.
QSize CharacterTile::sizeHint() const
{
    const QFont font = m_label->font();
    // pixelSize() is -1 for a font set in points. At 96 dpi, 72 pt is 96 pixels and gives a side
    // of 125; 12 pt would give 21 and is raised to 32.
    const double pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * logicalDpiY() / 72.0;
    const int side = std::max(int(std::lround(1.3 * pixels)), 32);
    return QSize(side, side);
}

void CharacterTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    WritingGrid::paint(painter, rect(), m_colours);
}

void CharacterTile::resizeEvent(QResizeEvent *)
{
    // The label is in no layout, so it has to follow the tile's size here.
    m_label->setGeometry(rect());
}

void CharacterTile::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void CharacterTile::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    // Releasing outside the tile cancels the click.
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    event->accept();
}

void CharacterTile::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The release ending a double click then emits no further clicked().
    m_pressed = false;
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    event->accept();
}
