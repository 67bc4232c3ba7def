#pragma once

#include "dictationtables.h"
#include "destination.h"
#include "tierboard.h"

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
class SpeechVoice;
class TierListView;
class WordRow;
struct DictationState;

// The dictation window: the tier board, the dictation display, the word rows, the
// option frames and the bar of buttons. Its state that outlives a close lives in
// DictationState; everything else is loaded afresh whenever the window is created.
class Form3 : public QWidget
{
    Q_OBJECT
public:
    Form3(Platform &platform, const AppDir &dir, DictationState &state, QWidget *parent = nullptr);
    Form3(Platform &platform, const AppDir &dir, DictationState &state, DictationTables tables,
          QWidget *parent = nullptr);
    ~Form3() override;

    TierBoard &board() { return m_board; }
    const QString &WordsText() const { return m_wordsText; }
    const QString &IdiomsText() const { return m_idiomsText; }
    const QString &PoemsText() const { return m_poemsText; }
    const QStringList &inventoryLines() const { return m_inventoryLines; }

    // Shows the entry in the tiles (reveal by gesture, by Timer1, and by submitting
    // a mark), then, for the gestures and the submit, puts it back into the rows.
    void RevealCurrentEntry();
    void tihuan();

    // The textbook lesson's characters and words join the new-character box.
    void appendTextbookEntries(const QString &characters, const QString &words);

    // Set by the first button of the bar; the window manager reads it at close.
    bool GoingToStrokeBrowser = false;

    // Controls, named as the window's designer named them. Indexed arrays hold
    // null where the design has no control of that index.
    ButtonBar *bar = nullptr;
    std::array<QPushButton *, 8> Command1{};
    QPushButton *Command20 = nullptr;
    QPushButton *Command22 = nullptr;
    QGroupBox *Frame1 = nullptr;
    std::array<QLabel *, TierBoard::ListCount> Label4{};
    std::array<TierListView *, TierBoard::ListCount> ListView1{};
    QPushButton *Command4 = nullptr;
    QPushButton *Command5 = nullptr;
    QPushButton *Command6 = nullptr;
    QLineEdit *Text1 = nullptr;
    QPushButton *Command16 = nullptr;

    QList<CharacterTile *> Image1; // tile k: its picture, with Label3(k) in front
    QList<QLabel *> Label5;        // pinyin
    QList<QLabel *> Label13;       // polyphone hints
    QLabel *Label2 = nullptr;      // width unit of the row labels

    WordRow *Label1 = nullptr; // words row
    WordRow *Label6 = nullptr; // idioms row
    WordRow *Label7 = nullptr; // poem lines row
    QPushButton *Command14 = nullptr, *Command15 = nullptr;
    QPushButton *Command12 = nullptr, *Command13 = nullptr;
    QPushButton *Command11 = nullptr, *Command10 = nullptr;
    QLabel *Label9 = nullptr;

    QGroupBox *Frame2 = nullptr;
    std::array<QRadioButton *, 4> Option2{};
    QGroupBox *Frame3 = nullptr;
    std::array<QRadioButton *, 2> Option1{};
    QPushButton *Command3 = nullptr;
    QPushButton *Command8 = nullptr;
    QPushButton *Command9 = nullptr;
    QPushButton *Command18 = nullptr;
    QGroupBox *Frame4 = nullptr;
    std::array<QRadioButton *, 3> Option3{};
    QLineEdit *Text2 = nullptr;
    QLabel *Label10 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command7 = nullptr;
    QPushButton *Command17 = nullptr;

    QGroupBox *Frame5 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label11 = nullptr;
    QLabel *Label12 = nullptr;
    BrowserPane *WebBrowser1 = nullptr; // created after the window is first painted

    QTimer Timer1; // reveal delay
    QTimer Timer2; // assembles the pinyin dictionary after load
    QTimer Timer3; // speaks the first tip after load
    QTimer Timer4; // auto mode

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

    // Start-up, in order.
    void load();
    void fillNewCharacterBox();
    QString readRecordString();
    void openSmallPane();
    void speakFirstTip();
    // Saving and whatever else must happen when the window goes.
    void closingStep();

    // Dictation.
    void ListView1_ItemClick(int list, int row);
    void ListView1_Reveal(int list);
    void removeExtraDisplayControls();
    void placePinyinRow(bool single);
    CharacterTile *createTile(int k);
    QLabel *createPinyinLabel(int k);
    QLabel *createHintLabel(int k);
    void startRevealTimer();
    void speak(const QString &text);

    // Modes.
    void chooseMode(int option);
    void applyAutoInterval();
    void sendDownKey();

    // Record, new-character box, test mode, worksheets and lookup
    // (form3record.cpp).
    void wireRecordCommands();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void clearTierMarks(const QString &question, Mark mark);
    void Command16_Click();
    void Command17_Click();
    void Command18_Click();
    void openWorksheet(const QString &page);

    // Word rows.
    std::array<WordRow *, 3> rows() const;
    void fillWordRows(const QString &entry);
    void speakRowLabel(WordRow *row, int index);
    void searchRowLabel(WordRow *row, int index);
    void scrollRow(WordRow *row, int direction);
    void searchTile(int k);

    Platform &m_platform;
    const AppDir &m_dir;
    DictationState &m_state;
    DictationTables m_tables;
    TierBoard m_board;
    std::unique_ptr<SpeechVoice> m_voice;

    QString m_wordsText;
    QString m_idiomsText;
    QString m_poemsText;
    QStringList m_inventoryLines;
    // The record as read at load; it keeps the digits of numbers the board lacks.
    QString m_record;
    int RowOrigin = 0;
    // Timer4 is switched on by auto mode; it only ticks while the interval is above 0.
    bool m_autoOn = false;
    bool m_painted = false;
};
