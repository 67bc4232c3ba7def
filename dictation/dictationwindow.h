#pragma once

#include "destination.h"
#include "dictationsession.h"
#include "dictationtables.h"
#include "lookuptables.h"
#include "tierboard.h"
#include "worksheetdialog.h"

#include <QString>
#include <QWidget>

#include <QHBoxLayout>
#include <QSpacerItem>

#include <array>
#include <memory>

class AppDir;
class LookupPadButton;
class ButtonBar;
class DictationDisplay;
class Platform;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class StrokeDataFile;
class TierListView;
class TipsPage;
struct DictationState;

// The dictation window: the bar of buttons, the dictation display, the option
// frames, the tips and the tier board with the commands of the new-character box.
// It assembles them and wires the controls to its DictationSession, which makes
// every change; the display is the session's front end, and the window its front end
// for what lies around the display (DictationWindowFrontEnd). Its state that outlives a
// close lives in DictationState; everything else is loaded afresh whenever the
// window is created. Tests and tools find its controls by their object names.
class DictationWindow : public QWidget, private DictationWindowFrontEnd
{
    Q_OBJECT
public:
    // strokes: none leaves out the writing pad and the stroke order; lookup: the run's
    // tables of the lookup pad.
    DictationWindow(Platform &platform, const AppDir &dir, DictationState &state, DictationTables tables,
                    const StrokeDataFile *strokes, SharedTable<LookupTables> lookup, QWidget *parent = nullptr);
    ~DictationWindow() override;

    // Read only; the session makes every change.
    const TierBoard &board() const { return m_session->board(); }
    // The record's digits with the marks made since the window opened.
    QString recordDigits() const { return m_session->recordDigits(); }
    // The textbook lesson's characters and words join the new-character box.
    void appendTextbookEntries(const QString &characters, const QString &words);

signals:
    void navigate(Destination destination);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Layout and controls.
    void createBar();
    void layOut();
    void createBoard();
    void createOptionFrames();
    void createTips();
    void wireDisplay();
    void openTipsPage();
    // DictationWindowFrontEnd
    void hideTips() override;
    void offerMark(bool canWrite) override;
    void showReviewSitting(bool on) override;
    void showReviewCaption(const QString &caption) override;
    void chooseMode(DictationSession::Mode mode);

    // Record, new-character box, test mode, worksheets and lookup.
    void wireRecordCommands();
    void onStartTestClicked();
    void onRemoveFromBoxClicked();
    void clearTierMarks(const QString &question, Mark mark);
    void onLookupClicked();
    void buildLookupPad();
    void fitPadColumn(const QRect &place);
    void placeBoard();
    void refitBoard(const QRect &place);
    void onPrintRangeClicked();
    void onPrintTestClicked();
    // "打印练习纸": the sheet of source as PDF. True when the learner chose the web
    // page print.htm instead (only offered with PdfOrWebPage).
    bool chooseWorksheet(const WorksheetSource &source, WorksheetDialog::Offer offer);
    void openWorksheet(const QString &page);

    Platform &m_platform;
    const AppDir &m_dir;
    const StrokeDataFile *m_strokes;
    SharedTable<LookupTables> m_lookupTables;

    ButtonBar *buttonBar = nullptr;
    QLabel *reviewCaption = nullptr; // "今日待复习 n 个字"
    QGroupBox *dictationFrame = nullptr;
    DictationDisplay *display = nullptr;
    std::array<QLabel *, TierBoard::ListCount> tierCaptions{};
    std::array<TierListView *, TierBoard::ListCount> tierLists{};
    std::unique_ptr<QHBoxLayout> m_board; // the captions and lists, placed by placeBoard
    // Owned by the board's layout.
    std::array<QSpacerItem *, TierBoard::ListCount> m_listHeads{};
    std::array<QSpacerItem *, TierBoard::ListCount> m_listFeet{};
    // Owned by the frame's layout: where the writing pad and the board stand, and the
    // row of the pad's column.
    QHBoxLayout *m_padRow = nullptr;
    QSpacerItem *m_padColumn = nullptr;
    QSpacerItem *m_boardSlot = nullptr;
    QWidget *boxCommands = nullptr;
    QPushButton *moveToBoxButton = nullptr;
    QPushButton *removeFromBoxButton = nullptr;
    QPushButton *clearBoxButton = nullptr;
    QPushButton *printSheetButton = nullptr; // the box's or today's review's worksheet
    QLineEdit *lookupEdit = nullptr;
    QPushButton *lookupButton = nullptr;
    LookupPadButton *handwritingButton = nullptr;

    QGroupBox *revealDelayFrame = nullptr;
    std::array<QRadioButton *, 4> revealDelayOptions{};
    QGroupBox *recordFrame = nullptr;
    std::array<QRadioButton *, 2> markOptions{};
    QPushButton *submitButton = nullptr;
    QPushButton *clearRedButton = nullptr;
    QPushButton *clearGreenButton = nullptr;
    QPushButton *printRangeButton = nullptr;
    QGroupBox *modeFrame = nullptr;
    std::array<QRadioButton *, 3> modeOptions{};
    QLineEdit *autoIntervalEdit = nullptr;
    QPushButton *startTestButton = nullptr;
    QPushButton *clearBlueButton = nullptr;
    QPushButton *printTestButton = nullptr;

    QGroupBox *tipsFrame = nullptr;
    TipsPage *tipsPage = nullptr; // filled after the window is first painted

    // Made once the display, its front end, exists.
    std::unique_ptr<DictationSession> m_session;
};
