#pragma once

#include "destination.h"
#include "lexicon.h"

#include <QString>
#include <QWidget>

#include <array>
#include <memory>

struct LookupTables;
template <typename T>
class SharedTable;
class ButtonBar;
class CaptionedListGrid;
class PinyinDictionary;
class Platform;
class QGroupBox;
class QLabel;
class SpeechVoice;
class StrokeDataFile;
class LookupPadButton;
class StrokeOrderAnimation;
class WordRow;

// The stroke-count browser: all inventory characters in 26 lists by stroke count.
// A selected character shows large in six typefaces with its pinyin and the words
// that hold it, and is spoken.
class StrokeBrowser : public QWidget
{
    Q_OBJECT
public:
    static constexpr int ListCount = 26;
    static constexpr int TypefaceCount = 6;

    // lookup: the run's tables of the lookup pad; strokes: none leaves the stroke
    // order out.
    StrokeBrowser(Platform &platform, const SharedTable<LookupTables> &lookup, const PinyinDictionary &pinyin,
                  const Lexicon::Texts &lexicon, const StrokeDataFile *strokes, QWidget *parent = nullptr);
    ~StrokeBrowser() override;

signals:
    // A button of the bar asks for another window.
    void navigate(Destination destination);

private:
    void buildControls();
    void layOut();
    void showCharacter(const QString &character);
    void showPinyin(const QString &pinyin);
    void speak(const QString &text);
    void search(const QString &term);

    Platform &m_platform;
    const PinyinDictionary &m_pinyin;
    const StrokeDataFile *m_strokes;
    std::unique_ptr<SpeechVoice> m_voice;
    const QString &m_wordsText;

    ButtonBar *buttonBar = nullptr;
    QGroupBox *strokeFrame = nullptr;
    CaptionedListGrid *strokeGrid = nullptr;
    std::array<QLabel *, TypefaceCount> typefaceLabels{};
    QLabel *pinyinLabel = nullptr;
    WordRow *wordsRow = nullptr;
    StrokeOrderAnimation *strokeAnimation = nullptr; // when the settings ask for it
    LookupPadButton *handwritingButton = nullptr;
};
