#pragma once

#include "dictationfrontend.h"
#include "wordrowstrip.h"

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

#include <array>
#include <memory>

class CharacterTile;
class Platform;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTimer;
class SpeechVoice;
class StrokeDataFile;
class StrokeOrderAnimation;
class WordRow;
class QWidget;
class WritingPad;

// What the learner hears and sees of the dictated item: the character tiles, the
// pinyin labels with the hints of a polyphone, the rows of words, idioms and poem
// lines holding it, the writing pad for it and the stroke order over it once
// revealed, and the clocks of the reveal delay and of auto mode. It shows what the
// dictation session decides, as its front end; the window around it is the session's
// other front end (the tips, the review captions, the mark to submit).
//
// Its controls stand in four parts, made in the window's frame, which the window
// lays out among its own: the word rows, the tiles, the pinyin and the writing pad.
class DictationDisplay : public QObject, public DictationFrontEnd
{
    Q_OBJECT
public:
    // strokes: none leaves out the writing pad and the stroke order.
    DictationDisplay(Platform &platform, const StrokeDataFile *strokes, QWidget *frame);
    ~DictationDisplay() override;

    // The three rows with their scroll buttons, and the hint under them.
    QWidget *wordRowsPanel() const { return m_wordRowsPanel; }
    // The tiles of the item, right to left, with "重播笔顺" at their foot.
    QWidget *tilePanel() const { return m_tilePanel; }
    // One large reading, or several in a row with their hints above them.
    QWidget *pinyinPanel() const { return m_pinyinPanel; }

    // The Tab key reaches the stroke order's replay and the writing pad after
    // previous, as a reader meets the controls: they stand at the right.
    void followInTabOrder(QWidget *previous);
    // The width of the square the writing pad may have in a frame of that height when
    // it stands top pixels down (none without a pad).
    int writingPadWidth(int frameHeight, int top) const;
    // Places the writing pad at the top of column, as wide as it, and returns its
    // place (none without a pad): the window's lists under it start below it.
    QRect placeWritingPad(const QRect &column, int frameHeight);

signals:
    // The reveal delay ran out.
    void revealDue();
    // Auto mode's clock: the next item is due.
    void nextDue();
    // The learner pressed "检查" on the pad.
    void writingGraded(bool correct);

private:
    void createWordRows();
    void createTiles();
    void createStrokeWidgets(const StrokeDataFile *strokes, QWidget *frame);

    // The session's requests.
    void after(int ms, std::function<void()> step) override;
    void showDictation(const QString &entry, const DictationPlan &plan, bool polyphone,
                       const WordPanel::Rows &rows) override;
    void showTiles(const QStringList &texts) override;
    void showRevealedRows(const WordPanel::Rows &rows, const QStringList &hints, bool entryHeadsWords) override;
    void speak(const QString &text) override;
    void inform(const QString &message) override;
    void setRevealTimer(int ms) override;
    void setAutoTimer(int ms) override;
    std::optional<bool> gradeWriting() override;
    bool keepOpenAfterFailedSave(const QString &fileName) override;

    // An item's tiles and labels.
    void removeExtraItemControls();
    void setPinyinRow(bool single);
    void placePinyinRow(bool single);
    void fitPinyinRow(const QList<int> &widths);
    CharacterTile *createTile(int k);
    QLabel *createPinyinLabel(int k);
    QLabel *createHintLabel(int k);
    void showStrokeWidgets(const QString &entry);
    // The stroke order plays in place of the revealed glyph, which returns when it ends.
    void playStrokeOrder();
    void showGlyph();

    // The word rows.
    std::array<WordRow *, WordPanel::RowCount> rows() const;
    void fillWordRows(const WordPanel::Rows &texts);
    void speakRowLabel(WordRow *row, int index);
    void searchRowLabel(WordRow *row, int index);
    void searchTile(int k);

    Platform &m_platform;
    std::unique_ptr<SpeechVoice> m_voice;
    // The item dictated last, as the session gave it.
    QString m_entry;
    int m_rowOrigin = 0;

    QWidget *m_wordRowsPanel = nullptr;
    QWidget *m_tilePanel = nullptr;
    QHBoxLayout *m_tileRow = nullptr; // the replay button, then the tiles from the left
    QWidget *m_pinyinPanel = nullptr;
    QGridLayout *m_pinyinGrid = nullptr; // the hints above the readings

    WordRowStrip wordsStrip;
    WordRowStrip idiomsStrip;
    WordRowStrip poemsStrip; // poem lines
    QLabel *rowsSearchHint = nullptr;
    QList<CharacterTile *> tiles; // tile k shows the k-th character from the right
    QList<QLabel *> pinyinLabels;
    QList<QLabel *> hintLabels; // polyphone hints
    // Shown when the settings ask for them and the stroke data is there.
    WritingPad *writingPad = nullptr;
    StrokeOrderAnimation *strokeAnimation = nullptr; // over the revealed character
    QPushButton *strokeReplayButton = nullptr;
    QTimer *revealTimer = nullptr;
    QTimer *autoTimer = nullptr;
};
