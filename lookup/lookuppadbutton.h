#pragma once

#include "lookuppad.h"

#include <QPushButton>

// "手写": opens the lookup pad below itself, over whatever is there, its right edge
// at the button's, and closes it again. The pad belongs to the button's parent.
class LookupPadButton : public QPushButton
{
    Q_OBJECT
public:
    LookupPadButton(QString strokeDataPath, AppDir dir, LookupPad::PinyinField field, QWidget *parent);

    LookupPad *pad() const { return lookupPad; }
    void showPad(bool shown);

private:
    LookupPad *lookupPad;
};
