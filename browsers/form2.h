#pragma once

#include "destination.h"

#include <QString>
#include <QWidget>

#include <array>
#include <memory>

class AppDir;
class BrowserPane;
class ButtonBar;
class CharacterList;
class CharacterTile;
class Platform;
class QGroupBox;
class QLabel;
class QPushButton;
class SpeechVoice;
class WordRow;
struct DictationState;

// The frequency browser: the 13 tiers as lists of characters. A clicked character
// shows large over three writing grids with its pinyin, the words, idioms and poem
// lines that hold it, and its dictionary page in the pane, and is spoken.
class Form2 : public QWidget
{
    Q_OBJECT
public:
    static constexpr int ListCount = 13;
    static constexpr int RowCount = 3;

    Form2(Platform &platform, const AppDir &appDir, const DictationState &dictation,
          QWidget *parent = nullptr);
    ~Form2() override;

signals:
    // A button of the bar asks for another window.
    void navigate(Destination destination);

private:
    enum Row { Words, Idioms, Poems };

    void buildControls();
    WordRow *buildRow(Row row, const QString &heading, QPushButton *&right, QPushButton *&left);
    void selectCharacter(int list);
    void lookUpLabel(Row row, int label);
    void scrollRow(Row row, int direction);
    void speak(const QString &text);

    Platform &m_platform;
    const DictationState &m_dictation;
    std::unique_ptr<SpeechVoice> m_voice;
    QString WordsText;
    QString IdiomsText;
    QString PoemsText;

    ButtonBar *Command1 = nullptr;
    QLabel *Label67 = nullptr;
    QGroupBox *Frame1 = nullptr;
    // The word, idiom and poem rows, headed by Label1(0), Label6(0) and Label7(0).
    WordRow *Label1 = nullptr;
    WordRow *Label6 = nullptr;
    WordRow *Label7 = nullptr;
    std::array<WordRow *, RowCount> m_rows{};
    // ">" and "<" of each row.
    QPushButton *Command14 = nullptr;
    QPushButton *Command15 = nullptr;
    QPushButton *Command12 = nullptr;
    QPushButton *Command13 = nullptr;
    QPushButton *Command11 = nullptr;
    QPushButton *Command10 = nullptr;
    QLabel *Label5 = nullptr;
    std::array<CharacterTile *, 3> Image1{};
    std::array<QLabel *, ListCount> Label4{};
    std::array<CharacterList *, ListCount> List1{};
    BrowserPane *WebBrowser1 = nullptr;
    QLabel *Label8 = nullptr;
};
