#pragma once

#include "destination.h"
#include "lexicon.h"
#include "wordrowstrip.h"

#include <QString>
#include <QWidget>

#include <array>
#include <memory>

class AppDir;
struct LookupTables;
template <typename T>
class SharedTable;
class BrowserPane;
class ButtonBar;
class CaptionedListGrid;
class CharacterTile;
class PinyinDictionary;
class LookupPadButton;
class Platform;
class QGroupBox;
class QLabel;
class QPushButton;
class SpeechVoice;
class StrokeDataFile;
class WordRow;

// The frequency browser: the 13 tiers as lists of characters. A clicked character
// (or one found by handwriting or pinyin) shows large over three writing grids with
// its pinyin, the words, idioms and poem lines that hold it, and its dictionary page
// in the pane, and is spoken.
class FrequencyBrowser : public QWidget
{
    Q_OBJECT
public:
    static constexpr int ListCount = 13;
    static constexpr int RowCount = 3;

    // lookup: the run's tables of the lookup pad; lexicon: the run's word, idiom and
    // poem files.
    FrequencyBrowser(Platform &platform, const AppDir &appDir, const SharedTable<LookupTables> &lookup,
                     const PinyinDictionary &pinyin, const Lexicon::Texts &lexicon, QWidget *parent = nullptr);
    ~FrequencyBrowser() override;

signals:
    // A button of the bar asks for another window.
    void navigate(Destination destination);

private:
    enum Row { Words, Idioms, Poems };

    void buildControls();
    void layOut();
    WordRowStrip buildRow(Row row, const QString &caption, const QString &name);
    void showCharacter(const QString &c);
    void lookUpLabel(Row row, int label);
    void speak(const QString &text);

    Platform &m_platform;
    const PinyinDictionary &m_pinyin;
    std::unique_ptr<SpeechVoice> m_voice;
    const Lexicon::Texts &m_lexicon;

    ButtonBar *buttonBar = nullptr;
    QLabel *usageHint = nullptr;
    QGroupBox *frequencyFrame = nullptr;
    // The word, idiom and poem rows.
    WordRowStrip wordsStrip;
    WordRowStrip idiomsStrip;
    WordRowStrip poemsStrip;
    std::array<WordRow *, RowCount> m_rows{};
    QLabel *pinyinLabel = nullptr;
    std::array<CharacterTile *, 3> tiles{};
    CaptionedListGrid *tierGrid = nullptr;
    BrowserPane *dictionaryPane = nullptr;
    LookupPadButton *handwritingButton = nullptr;
};
