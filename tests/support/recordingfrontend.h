/*
 * Stands in for the dictation display and its window, so that a test can drive a session without
 * showing either. Many requests leave a text entry in calls, which shows their order, while fields
 * keep the latest content shown; timers, captions, marks and failed saves go to fields alone. The
 * test sets writing and keepOpen beforehand as the answers the session will get.
 */
#pragma once

#include "dictationfrontend.h"
#include "dictationwindowfrontend.h"

#include <QStringList>

#include <functional>
#include <utility>

// Writes down every request of the session, to the display and to the window around
// it, in order, and holds its delayed steps until the test runs them.
class RecordingFrontEnd : public DictationFrontEnd, public DictationWindowFrontEnd
{
public:
    QStringList calls;
    QList<std::pair<int, std::function<void()>>> pending;
    QStringList spoken;
    QStringList tiles;
    WordPanel::Rows rows;
    QStringList hints;
    int revealTimerMs = 0;
    int autoTimerMs = 0;
    QStringList failedSaves;
    bool keepOpen = false;
    QString reviewCaption;
    // What the pad would grade; nothing when nothing is written on it.
    std::optional<bool> writing;
    int gradings = 0;
    // Every mark offered, in order.
    QList<bool> offered;

    void runPending()
    {
        // Emptying pending first lets a step call after while the loop runs: the new step waits
        // for the next runPending instead of changing the list being walked.
        const auto steps = std::exchange(pending, {});
        for (const auto &[ms, step] : steps)
            step();
    }

    void after(int ms, std::function<void()> step) override
    {
        calls << QStringLiteral("after %1").arg(ms);
        pending.append({ms, std::move(step)});
    }
    void showDictation(const QString &, const DictationPlan &plan, bool polyphone,
                       const WordPanel::Rows &shown) override
    {
        // A plan of 5 with polyphone set is logged as "showDictation 5 polyphone".
        calls << QStringLiteral("showDictation %1%2").arg(plan.count()).arg(polyphone ? " polyphone" : "");
        rows = shown;
        // Tiles found after this call therefore come from a later showTiles, not from an earlier
        // dictation.
        tiles.clear();
    }
    void showTiles(const QStringList &texts) override
    {
        calls << QStringLiteral("showTiles");
        tiles = texts;
    }
    void showRevealedRows(const WordPanel::Rows &shown, const QStringList &shownHints, bool) override
    {
        calls << QStringLiteral("showRevealedRows");
        rows = shown;
        hints = shownHints;
    }
    void hideTips() override { calls << QStringLiteral("hideTips"); }
    void speak(const QString &text) override
    {
        calls << QStringLiteral("speak");
        spoken << text;
    }
    void inform(const QString &message) override { calls << QStringLiteral("inform ") + message; }
    void setRevealTimer(int ms) override { revealTimerMs = ms; }
    void setAutoTimer(int ms) override { autoTimerMs = ms; }
    std::optional<bool> gradeWriting() override
    {
        // Counts the request even when writing is empty and there is nothing to grade.
        ++gradings;
        return writing;
    }
    void offerMark(bool canWrite) override { offered << canWrite; }
    void showReviewSitting(bool on) override
    {
        calls << (on ? QStringLiteral("sitting on") : QStringLiteral("sitting off"));
    }
    void showReviewCaption(const QString &caption) override { reviewCaption = caption; }
    bool keepOpenAfterFailedSave(const QString &fileName) override
    {
        failedSaves << fileName;
        return keepOpen;
    }
};
