#pragma once

#include <QString>

// What a dictation session asks of the window around its display (DictationFrontEnd):
// the tips, the mark options of "提交记录" and the box list, which 今日复习 borrows.
// The dictation window in the program, a recording double in tests.
class DictationWindowFrontEnd
{
public:
    virtual ~DictationWindowFrontEnd() = default;

    // The tips make room for the dictation.
    virtual void hideTips() = 0;
    // The mark "提交记录" gives: 会写 (true) or 不会写.
    virtual void offerMark(bool canWrite) = 0;
    // 今日复习 started (on) or ended: the box list shows the sitting instead of the
    // learner's box, which is kept aside meanwhile.
    virtual void showReviewSitting(bool on) = 0;
    // "今日待复习 n 个字"; empty without a schedule.
    virtual void showReviewCaption(const QString &caption) = 0;
};
