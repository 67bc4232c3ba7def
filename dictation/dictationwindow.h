#pragma once

#include "destination.h"
#include "dictationfrontend.h"
#include "dictationsession.h"
#include "dictationtables.h"
#include "tierboard.h"
#include "wordrowstrip.h"

#include <QList>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>

class AppDir;
class BrowserPane;
class ButtonBar;
class CharacterTile;
class Platform;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class StrokeDataFile;
class StrokeOrderAnimation;
class WritingPad;
class SpeechVoice;
class TierListView;
class WordRow;
struct DictationState;

// The dictation window: the tier board, the dictation display, the word rows, the
// option frames and the bar of buttons. It shows what its DictationSession decides.
// Its state that outlives a close lives in DictationState; everything else is loaded
// afresh whenever the window is created.
class DictationWindow : public QWidget, private DictationFrontEnd
{
    Q_OBJECT
public:
    // strokes: none leaves out the writing pad and the stroke order.
    DictationWindow(Platform &platform, const AppDir &dir, DictationState &state, DictationTables tables,
                    const StrokeDataFile *strokes, QWidget *parent = nullptr);
    ~DictationWindow() override;

    TierBoard &board() { return m_session.board(); }
    const QString &wordsText() const { return m_session.wordsText(); }
    const QString &idiomsText() const { return m_session.idiomsText(); }
    const QString &poemsText() const { return m_session.poemsText(); }

    // The textbook lesson's characters and words join the new-character box.
    void appendTextbookEntries(const QString &characters, const QString &words);
    // The record's digits with the marks made since the window opened.
    QString recordDigits() const { return m_session.recordDigits(); }
    bool reviewing() const { return m_session.reviewing(); }

    // Controls, named by their role.
    ButtonBar *buttonBar = nullptr;
    QLabel *reviewCaption = nullptr; // "今日待复习 n 个字"
    QGroupBox *dictationFrame = nullptr;
    std::array<QLabel *, TierBoard::ListCount> tierCaptions{};
    std::array<TierListView *, TierBoard::ListCount> tierLists{};
    QPushButton *moveToBoxButton = nullptr;
    QPushButton *removeFromBoxButton = nullptr;
    QPushButton *clearBoxButton = nullptr;
    QLineEdit *lookupEdit = nullptr;
    QPushButton *lookupButton = nullptr;

    QList<CharacterTile *> tiles; // tile k shows the k-th character from the right
    QList<QLabel *> pinyinLabels;
    QList<QLabel *> hintLabels; // polyphone hints

    WordRowStrip wordsStrip;
    WordRowStrip idiomsStrip;
    WordRowStrip poemsStrip; // poem lines
    QLabel *rowsSearchHint = nullptr;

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
    QLabel *secondsLabel = nullptr;
    QPushButton *startTestButton = nullptr;
    QPushButton *clearBlueButton = nullptr;
    QPushButton *printTestButton = nullptr;

    QGroupBox *tipsFrame = nullptr;
    QLabel *firstTipLabel = nullptr;
    QLabel *speechTipLabel = nullptr;
    QLabel *keysTipLabel = nullptr;
    BrowserPane *tipsPane = nullptr; // created after the window is first painted

    // Shown when the settings ask for them and the stroke data is there.
    WritingPad *writingPad = nullptr;
    StrokeOrderAnimation *strokeAnimation = nullptr; // over the revealed character

    QTimer revealTimer;
    QTimer autoTimer;

signals:
    void navigate(Destination destination);

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Layout and controls.
    void createBar();
    void createBoard();
    void createWordRows();
    void createDisplay();
    void createOptionFrames();
    void createTips();
    void createStrokeWidgets(const StrokeDataFile *strokes);

    void load();
    void openSmallPane();

    // What the session asks of the window.
    void after(int ms, std::function<void()> step) override;
    void showDictation(const DictationPlan &plan, bool polyphone, const WordPanel::Rows &rows) override;
    void showTiles(const QStringList &texts) override;
    void showRevealedRows(const WordPanel::Rows &rows, const QStringList &hints, bool entryHeadsWords) override;
    void hideTips() override;
    void speak(const QString &text) override;
    void inform(const QString &message) override;
    void setRevealTimer(int ms) override;
    void setAutoTimer(int ms) override;
    void skipToNext() override;
    void showReviewSitting(bool on) override;
    void showReviewCaption(const QString &caption) override;
    bool keepOpenAfterFailedSave(const QString &fileName) override;

    // The dictation display.
    void removeExtraDisplayControls();
    void placePinyinRow(bool single);
    CharacterTile *createTile(int k);
    QLabel *createPinyinLabel(int k);
    QLabel *createHintLabel(int k);
    void chooseMode(DictationSession::Mode mode);

    // Record, new-character box, test mode, worksheets and lookup.
    void wireRecordCommands();
    void onStartTestClicked();
    void onSubmitClicked();
    void onMoveToBoxClicked();
    void onRemoveFromBoxClicked();
    void onClearBoxClicked();
    void onClearBlueClicked();
    void clearTierMarks(const QString &question, Mark mark);
    void onLookupClicked();
    void onPrintTestClicked();
    void onPrintRangeClicked();
    void openWorksheet(const QString &page);

    // Word rows.
    std::array<WordRow *, 3> rows() const;
    void fillWordRows(const WordPanel::Rows &texts);
    void speakRowLabel(WordRow *row, int index);
    void searchRowLabel(WordRow *row, int index);
    void searchTile(int k);

    Platform &m_platform;
    const AppDir &m_dir;
    DictationState &m_state;
    DictationSession m_session;
    std::unique_ptr<SpeechVoice> m_voice;
    int m_rowOrigin = 0;
    bool m_painted = false;
};
