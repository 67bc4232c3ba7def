#pragma once

#include "lookuppad.h"

#include <QPushButton>

class StrokeDataFile;

// "手写": opens the lookup pad below itself, over whatever is there, its right edge
// at the button's, and closes it again. The pad belongs to the button's parent.
// Without stroke data (strokes none) the pad still looks up pinyin.
class LookupPadButton : public QPushButton
{
    Q_OBJECT
public:
    LookupPadButton(const StrokeDataFile *strokes, AppDir dir, LookupPad::PinyinField field, QWidget *parent);

    LookupPad *pad() const { return lookupPad; }
    void showPad(bool shown);

private:
    LookupPad *lookupPad;
};
