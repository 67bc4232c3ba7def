#pragma once

#include "lookuppad.h"

#include <QPushButton>

#include <optional>

// "手写": opens the lookup pad over whatever is there, below itself with its right
// edge at the button's unless given a place, and closes it again. The pad belongs to
// the button's parent. Over tables without stroke data it still looks up pinyin.
class LookupPadButton : public QPushButton
{
    Q_OBJECT
public:
    LookupPadButton(SharedTable<LookupTables> tables, LookupPad::PinyinField field, QWidget *parent);

    LookupPad *pad() const { return lookupPad; }
    void showPad(bool shown);
    // The pad opens inside place (in the parent's coordinates), against its corner.
    void setPadPlace(const QRect &place, Qt::Corner corner);
    // Where the pad opens, at its wanted size.
    QRect padGeometry() const;

private:
    LookupPad *lookupPad;
    std::optional<std::pair<QRect, Qt::Corner>> m_padPlace;
};
