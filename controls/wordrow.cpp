/*
 * Keeps the labels as three parallel lists of texts, widths and offsets, and paints and hit-tests
 * from them. Changes to the set or widths of labels end in labelsChanged(), after relayoutFrom()
 * where offsets may have moved. Scrolling changes only m_origin, so the offsets stay valid. The
 * lists have equal length and are never empty, which sizeHint() and relayoutFrom() rely on.
 */
#include "wordrow.h"

#include "lexicon.h"

#include "twips.h"
#include "wordrowaccessible.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

#include <algorithm>

namespace {
// Height of a row of labels: one line of 宋体 12 pt.
constexpr int LabelHeightTwips = 255;
} // namespace

WordRow::WordRow(QWidget *parent)
    : QWidget(parent)
{
    WordRowAccessible::installFactory();
    setFont(QFont(QStringLiteral("宋体"), 12));
    // Label 0 exists from the start, empty and of zero width, so it is neither painted nor hit
    // until it is given a width.
    m_texts.append(QString());
    m_widths.append(0);
    m_offsets.append(0);
}

WordRow::~WordRow() = default;

void WordRow::setLabels(const QStringList &texts, int cellWidthPx)
{
    if (texts.isEmpty()) {
        clearToFirst();
        return;
    }
    m_texts = texts;
    m_widths.resize(texts.size());
    // Texts of 2, 1 and 3 characters at 17 pixels a cell get widths 34, 17 and 51, hence offsets
    // 0, 34 and 51.
    for (int i = 0; i < texts.size(); ++i)
        m_widths[i] = int(texts[i].size()) * cellWidthPx;
    relayoutFrom(0);
    labelsChanged();
}

void WordRow::setLabel(int i, const QString &text, int widthPx)
{
    // An index past count() would leave a gap in the lists, so it is ignored.
    if (i < 0 || i > count())
        return;
    if (i == count()) {
        m_texts.append(text);
        m_widths.append(widthPx);
        // A placeholder that keeps the lists equally long; relayoutFrom() computes the real
        // offset.
        m_offsets.append(0);
    } else {
        m_texts[i] = text;
        m_widths[i] = widthPx;
    }
    // Labels before i keep their offsets; those after it may shift with the new width.
    relayoutFrom(i);
    labelsChanged();
}

void WordRow::setText(int i, const QString &text)
{
    if (i < 0 || i >= count())
        return;
    m_texts[i] = text;
    // The width is unchanged, so no other label moves and repainting this one is enough.
    update(labelRect(i));
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        // The child number is the label's index, as in WordRowAccessible::child().
        event.setChild(i);
        QAccessible::updateAccessibility(&event);
    }
}

int WordRow::cellWidth()
{
    return Twips::toPixels(CellWidthTwips);
}

void WordRow::showEntries(const QStringList &entries, int cellWidthPx)
{
    if (entries.isEmpty() || entries == QStringList{Lexicon::NothingFound}) {
        // Going through setLabels() would also change label 0's width, which must stay as it was.
        clearToFirst();
        setText(0, Lexicon::NothingFound);
        return;
    }
    setLabels(entries, cellWidthPx);
}

void WordRow::clearToFirst()
{
    if (count() == 1)
        return;
    m_texts.resize(1);
    m_widths.resize(1);
    m_offsets.resize(1);
    // No relayout is needed, because label 0's offset is 0 whatever was removed.
    labelsChanged();
}

int WordRow::count() const
{
    return int(m_texts.size());
}

QString WordRow::text(int i) const
{
    // An index outside the row gives an empty string; labelWidth() likewise gives 0.
    return m_texts.value(i);
}

QStringList WordRow::texts() const
{
    return m_texts;
}

int WordRow::labelWidth(int i) const
{
    return m_widths.value(i);
}

QRect WordRow::labelRect(int i) const
{
    if (i < 0 || i >= count())
        return {};
    return QRect(m_origin + m_offsets[i], 0, m_widths[i], height());
}

int WordRow::labelAt(const QPoint &pos) const
{
    // With offsets 0, 34, 51 and widths 34, 17, 51, x = 40 finds offset 51 as the first one
    // greater, steps back to label 1 and hits it, as 40 < 51. At x = 110 the step back gives label
    // 2, which ends at 102, so the result is -1. The binary search needs ascending offsets, so
    // widths must not be negative.
    if (pos.y() < 0 || pos.y() >= height())
        return -1;
    const int x = pos.x() - m_origin;
    // The last label whose left edge is at or before x; zero-width labels are
    // never hit.
    const auto after = std::upper_bound(m_offsets.cbegin(), m_offsets.cend(), x);
    // The point lies left of label 0.
    if (after == m_offsets.cbegin())
        return -1;
    const int i = int(after - m_offsets.cbegin()) - 1;
    return x < m_offsets[i] + m_widths[i] ? i : -1;
}

int WordRow::origin() const
{
    return m_origin;
}

void WordRow::setOrigin(int x)
{
    if (x == m_origin)
        return;
    m_origin = x;
    update();
}

void WordRow::scrollBy(int dx)
{
    setOrigin(m_origin + dx);
}

void WordRow::setLabelBackground(const QColor &colour)
{
    m_background = colour;
    update();
}

QSize WordRow::sizeHint() const
{
    const int right = m_offsets.last() + m_widths.last();
    return QSize(m_origin + right, Twips::toPixels(LabelHeightTwips));
}

void WordRow::relayoutFrom(int first)
{
    m_offsets.resize(m_widths.size());
    // Each offset builds on the one before it, so the loop must run upwards, and it starts at 1 at
    // the earliest because label 0 has no predecessor.
    for (int i = std::max(first, 1); i < m_widths.size(); ++i)
        m_offsets[i] = m_offsets[i - 1] + m_widths[i - 1];
    m_offsets[0] = 0;
}

void WordRow::labelsChanged()
{
    // The remembered index may now belong to another label, so a press begun before the change
    // must not become a click.
    m_pressedLabel = -1;
    update();
    // sizeHint() depends on the widths.
    updateGeometry();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&event);
    }
}

void WordRow::paintEvent(QPaintEvent *event)
{
    const QRect dirty = event->rect();
    // Labels are sorted by their left edge: start at the one under the dirty
    // area's left edge and stop past its right edge.
    int first = labelAt(QPoint(dirty.left(), 0));
    if (first < 0) {
        // No label lies under the left edge: take the first one starting to its right, or count(),
        // which skips the loop.
        const auto after = std::upper_bound(m_offsets.cbegin(), m_offsets.cend(), dirty.left() - m_origin);
        first = int(after - m_offsets.cbegin());
    }
    QPainter painter(this);
    painter.setFont(font());
    const QPen border(palette().color(QPalette::WindowText));
    for (int i = first; i < count(); ++i) {
        const QRect box = labelRect(i);
        if (box.left() > dirty.right())
            break;
        if (box.width() <= 0)
            continue;
        painter.fillRect(box, m_background);
        painter.setPen(border);
        // drawRect() with a one-pixel pen reaches one pixel past the width and height; the
        // adjustment keeps the border inside the label.
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        // Text wider than its label is cut off at the border instead of running into the next
        // label.
        painter.setClipRect(box.adjusted(1, 1, -1, -1));
        painter.drawText(box.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_texts[i]);
        painter.setClipping(false);
    }
}

void WordRow::mousePressEvent(QMouseEvent *event)
{
    // Pressing another button, or beside the labels, forgets an earlier press.
    m_pressedLabel = event->button() == Qt::LeftButton ? labelAt(event->position().toPoint()) : -1;
    event->accept();
}

void WordRow::mouseReleaseEvent(QMouseEvent *event)
{
    // A click is a press and a release of the left button on the same label; the
    // release that ends a double click has no press of its own and is no click.
    const int pressed = m_pressedLabel;
    m_pressedLabel = -1;
    if (event->button() == Qt::LeftButton && pressed >= 0 && labelAt(event->position().toPoint()) == pressed)
        emit labelClicked(pressed);
    event->accept();
}

void WordRow::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Makes the release that follows find no pressed label.
    m_pressedLabel = -1;
    if (event->button() == Qt::LeftButton) {
        const int i = labelAt(event->position().toPoint());
        if (i >= 0)
            emit labelDoubleClicked(i);
    }
    event->accept();
}
