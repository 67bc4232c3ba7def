#pragma once

#include "characterstrokes.h"
#include "writingshape.h"

#include <QHash>
#include <QList>
#include <QString>

#include <vector>

class StrokeDataFile;

struct HandwritingCandidate
{
    QString character;
    // False for a character the program's lists do not hold.
    bool inInventory = true;
    // How far the writing is from the character: 0 is its own centre lines.
    double distance = 0;
};

// Finds the characters of the stroke data that a writing looks like. A child
// writes strokes out of order, backwards, or two in one movement, so each written
// stroke is matched to the character's strokes with all of these allowed at a small
// cost; a stroke left out or one too many costs more. The features are worked out
// once for the whole stroke data and kept compact (a few megabytes), so a writing
// is compared against every character in a few milliseconds.
class HandwritingRecogniser
{
public:
    HandwritingRecogniser() = default;

    // Reads every character of the data. byFrequency: the program's characters,
    // most frequent first; it breaks ties and says which characters are its own.
    // Takes about a second: build it beside the windows.
    static HandwritingRecogniser build(const StrokeDataFile &data, const QString &byFrequency);
    // The same over characters at hand (tests).
    static HandwritingRecogniser build(const QList<CharacterStrokes> &characters, const QString &byFrequency);

    int characterCount() const { return int(m_characters.size()); }
    // The bytes its features take.
    qsizetype memoryUsed() const;

    // The closest characters, closest first; none for a writing without strokes.
    QList<HandwritingCandidate> recognise(const QList<Polyline> &strokes, int count = 10) const;
    // The given characters that the data holds, ordered as recognise() would order
    // them: for putting another recogniser's list in this one's order.
    QList<HandwritingCandidate> rank(const QList<Polyline> &strokes, const QString &characters) const;

private:
    struct Model
    {
        char32_t code;
        int rank; // place in the frequency list; past its end for characters outside it
        quint32 firstStroke; // into m_strokes; its joins start at firstStroke - index
        quint16 strokeCount;
    };
    using PackedStroke = std::array<quint8, 2 * WritingShape::PointsPerStroke>;

    void add(const CharacterStrokes &character, int rank);
    QList<HandwritingCandidate> closest(const WritingShape::Shape &writing, const std::vector<quint32> &indexes,
                                        int count) const;
    double matchCost(const WritingShape::Shape &writing, const Model &model, std::vector<float> &scratch) const;

    std::vector<Model> m_characters;
    std::vector<PackedStroke> m_strokes;
    std::vector<PackedStroke> m_joins;
    std::vector<WritingShape::Grid> m_grids;
    QHash<char32_t, quint32> m_indexOf;
    int m_inventorySize = 0;
};
