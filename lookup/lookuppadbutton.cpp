/*
 * Toggles a handwriting lookup pad that lies over its sibling widgets. A click and a direct call
 * both go through showPad(), which sets the button's checked state and the pad's visibility
 * together. The pad's position is worked out afresh at each opening.
 */
#include "lookuppadbutton.h"

#include "objectnames.h"

LookupPadButton::LookupPadButton(SharedTable<LookupTables> tables, LookupPad::PinyinField field, QWidget *parent)
    : QPushButton(QStringLiteral("手写"), parent)
    , lookupPad(named(new LookupPad(std::move(tables), field, parent), QStringLiteral("lookupPad")))
{
    setCheckable(true);
    setAutoDefault(false);
    setAccessibleDescription(QStringLiteral("打开或收起手写查字板：写出不会打的字，从候选中选出"));
    // Opened over other controls, it is a panel of its own.
    lookupPad->setAutoFillBackground(true);
    lookupPad->setFrameStyle(QFrame::Panel | QFrame::Raised);
    lookupPad->setLineWidth(2);
    lookupPad->hide();
    connect(this, &QPushButton::toggled, this, &LookupPadButton::showPad);
}

void LookupPadButton::showPad(bool shown)
{
    // A direct call that changes the state emits toggled here and enters showPad() once more; the
    // state then matches, so nothing is emitted and the recursion ends.
    setChecked(shown);
    if (!shown) {
        lookupPad->hide();
        return;
    }
    lookupPad->setGeometry(padGeometry());
    lookupPad->raise();
    lookupPad->show();
    lookupPad->setFocus();
}

void LookupPadButton::setPadPlace(const QRect &place, Qt::Corner corner)
{
    m_padPlace = {place, corner};
}

QRect LookupPadButton::padGeometry() const
{
    const QSize size = lookupPad->sizeHint();
    // QRect::right() is left + width - 1, hence the + 1: a button over x 300 to 379 and a pad 200
    // wide give x 180.
    if (!m_padPlace)
        return {QPoint(std::max(0, geometry().right() + 1 - size.width()), geometry().bottom() + 4), size};
    const auto &[place, corner] = *m_padPlace;
    const bool left = corner == Qt::TopLeftCorner || corner == Qt::BottomLeftCorner;
    const bool top = corner == Qt::TopLeftCorner || corner == Qt::TopRightCorner;
    return {QPoint(left ? place.left() : place.right() + 1 - size.width(),
                   top ? place.top() : place.bottom() + 1 - size.height()),
            size};
}
