/*
 * Reduces each character's strokes to a compact model once, then orders characters by how cheaply
 * a writing can be read as them. The build functions hand characters to add, which fills parallel
 * arrays that the look-ups afterwards only read. recognise narrows the models by stroke count and
 * ink grid, while rank takes the characters it is given; both pass indexes to closest, which
 * prices each model with matchCost and sorts. One index serves m_characters and m_grids and also
 * locates a model's joins, so these arrays must grow together.
 */
#include "handwritingrecogniser.h"

#include "strokedatafile.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using WritingShape::PointsPerStroke;
using WritingShape::StrokePoints;

// Costs in units of the writing's longer side. A well written stroke lies about
// 0.03 from the character's; a stroke of another character 0.2 and more.
constexpr float BackwardsCost = 0.03f;
constexpr float SwappedCost = 0.03f;
constexpr float JoinedCost = 0.03f;
// Leaving out a model stroke and counting a written one as too many costs 0.44 together, so two
// strokes further apart than that are never paired on the cheapest path.
constexpr float LeftOutCost = 0.22f;
constexpr float OneTooManyCost = 0.22f;

// Only characters with about as many strokes as written, and of those the ones
// whose ink looks most alike, are matched stroke by stroke.
constexpr int StrokeCountSlack = 2;
constexpr int Shortlist = 200;
constexpr int GridCostPerStroke = 120; // grid distance a stroke more or fewer weighs

constexpr float Unreached = std::numeric_limits<float>::infinity();

float distance(const StrokePoints &a, const StrokePoints &b, bool backwards)
{
    float sum = 0;
    for (int k = 0; k < PointsPerStroke; ++k) {
        const WritingShape::Point &p = a[k];
        const WritingShape::Point &q = b[backwards ? PointsPerStroke - 1 - k : k];
        sum += std::hypot(p.x - q.x, p.y - q.y);
    }
    return sum / PointsPerStroke;
}

float strokeCost(const StrokePoints &written, const StrokePoints &model)
{
    // The surcharge lets the forward reading win near ties: 0.10 forwards against 0.08 backwards
    // gives min(0.10, 0.11) = 0.10. A perfect stroke drawn from its far end costs 0.03.
    return std::min(distance(written, model, false), distance(written, model, true) + BackwardsCost);
}

StrokePoints unpack(const std::array<quint8, 2 * PointsPerStroke> &packed)
{
    StrokePoints points{};
    for (int k = 0; k < PointsPerStroke; ++k)
        points[k] = {packed[2 * k] / 255.0f, packed[2 * k + 1] / 255.0f};
    return points;
}

std::array<quint8, 2 * PointsPerStroke> pack(const StrokePoints &points)
{
    std::array<quint8, 2 * PointsPerStroke> packed{};
    for (int k = 0; k < PointsPerStroke; ++k) {
        // Clamped first, because a value outside 0 to 255 would wrap in the byte. 0.5 becomes
        // 127.5, is stored as 128 and unpacks to about 0.502; the error stays within half a step,
        // about 0.002.
        packed[2 * k] = quint8(std::lround(std::clamp(points[k].x, 0.0f, 1.0f) * 255));
        packed[2 * k + 1] = quint8(std::lround(std::clamp(points[k].y, 0.0f, 1.0f) * 255));
    }
    return packed;
}

QHash<char32_t, int> ranksOf(const QString &byFrequency)
{
    QHash<char32_t, int> ranks;
    const QList<uint> codes = byFrequency.toUcs4();
    for (qsizetype i = 0; i < codes.size(); ++i)
        ranks.insert(codes[i], int(i));
    return ranks;
}

} // namespace

HandwritingRecogniser HandwritingRecogniser::build(const StrokeDataFile &data, const QString &byFrequency)
{
    HandwritingRecogniser recogniser;
    const QHash<char32_t, int> ranks = ranksOf(byFrequency);
    // Must be set before the first add, since it is the rank given to characters missing from
    // byFrequency. With 3000 listed, ranks run from 0 to 2999 and an outsider gets 3000, which
    // closest reads as not in the inventory.
    recogniser.m_inventorySize = int(byFrequency.toUcs4().size());
    for (const uint code : data.characters().toUcs4()) {
        const char32_t c = code;
        if (const auto strokes = data.load(QString::fromUcs4(&c, 1)))
            recogniser.add(*strokes, ranks.value(c, recogniser.m_inventorySize));
    }
    return recogniser;
}

HandwritingRecogniser HandwritingRecogniser::build(const QList<CharacterStrokes> &characters,
                                                   const QString &byFrequency)
{
    HandwritingRecogniser recogniser;
    const QHash<char32_t, int> ranks = ranksOf(byFrequency);
    recogniser.m_inventorySize = int(byFrequency.toUcs4().size());
    for (const CharacterStrokes &character : characters) {
        const QList<uint> code = character.character.toUcs4();
        if (code.size() == 1)
            recogniser.add(character, ranks.value(code.front(), recogniser.m_inventorySize));
    }
    return recogniser;
}

void HandwritingRecogniser::add(const CharacterStrokes &character, int rank)
{
    const WritingShape::Shape shape = WritingShape::describe(character.medians());
    // Leaving before anything is appended keeps the arrays in step. A model without strokes would
    // also break the join offsets, which rely on each model having exactly one join fewer than
    // strokes.
    if (shape.strokes.empty())
        return;
    const quint32 index = quint32(m_characters.size());
    m_characters.push_back(
        {character.character.toUcs4().front(), rank, quint32(m_strokes.size()), quint16(shape.strokes.size())});
    // Each earlier model added one join fewer than strokes, so the joins lag by one per model.
    // After models of 3 and 5 strokes there are 8 strokes and 6 joins, and the model at index 2
    // starts its joins at 8 - 2 = 6.
    Q_ASSERT(m_joins.size() == m_strokes.size() - index);
    for (const StrokePoints &stroke : shape.strokes)
        m_strokes.push_back(pack(stroke));
    for (const StrokePoints &join : shape.joins)
        m_joins.push_back(pack(join));
    m_grids.push_back(shape.grid);
    m_indexOf.insert(m_characters.back().code, index);
}

qsizetype HandwritingRecogniser::memoryUsed() const
{
    return qsizetype(m_characters.capacity() * sizeof(Model) + m_strokes.capacity() * sizeof(PackedStroke)
                     + m_joins.capacity() * sizeof(PackedStroke) + m_grids.capacity() * sizeof(WritingShape::Grid)
                     + m_indexOf.capacity() * qsizetype(sizeof(char32_t) + sizeof(quint32) + sizeof(void *)));
}

// The cheapest way of reading the written strokes, in their order, as the model's:
// each written stroke is one of the model's (maybe backwards), the next two of the
// model's swapped, or two neighbouring ones joined; model strokes not written and
// written strokes matching none cost most.
double HandwritingRecogniser::matchCost(const WritingShape::Shape &writing, const Model &model,
                                        std::vector<float> &scratch) const
{
    const int m = int(writing.strokes.size());
    const int n = model.strokeCount;
    // Works only if model refers to an element of m_characters itself; a copy would give a
    // meaningless index and the wrong joins.
    const quint32 index = quint32(&model - m_characters.data());
    // One buffer holds three tables: single and joined, m by n each, then best, one larger each
    // way. For 3 written and 4 model strokes that is 12 + 12 + 20 = 44 floats. Refilling also
    // leaves the last model stroke, which has no successor, with an infinite joined cost.
    scratch.assign(size_t(m * n + m * n + (m + 1) * (n + 1)), Unreached);
    float *single = scratch.data();
    float *joined = single + m * n;
    float *best = joined + m * n;
    for (int j = 0; j < n; ++j) {
        const StrokePoints stroke = unpack(m_strokes[model.firstStroke + j]);
        const bool canJoin = j + 1 < n;
        const StrokePoints join = canJoin ? unpack(m_joins[model.firstStroke - index + j]) : StrokePoints{};
        for (int i = 0; i < m; ++i) {
            single[i * n + j] = strokeCost(writing.strokes[i], stroke);
            if (canJoin)
                joined[i * n + j] = strokeCost(writing.strokes[i], join) + JoinedCost;
        }
    }
    const auto at = [&](int i, int j) -> float & { return best[i * (n + 1) + j]; };
    const auto lower = [](float &slot, float value) { slot = std::min(slot, value); };
    at(0, 0) = 0;
    // at(i, j) is the least cost of accounting for the first i written and j model strokes. Every
    // step leads to a cell later in this loop order, so a cell is final when it is visited.
    for (int i = 0; i <= m; ++i) {
        for (int j = 0; j <= n; ++j) {
            const float here = at(i, j);
            if (here == Unreached)
                continue;
            if (j < n)
                lower(at(i, j + 1), here + LeftOutCost);
            if (i < m)
                lower(at(i + 1, j), here + OneTooManyCost);
            if (i < m && j < n)
                lower(at(i + 1, j + 1), here + single[i * n + j]);
            // Written stroke i is read as model stroke j + 1 and the next one as j; two perfect
            // strokes in the wrong order cost 0.03 in all.
            if (i + 1 < m && j + 1 < n)
                lower(at(i + 2, j + 2), here + single[i * n + j + 1] + single[(i + 1) * n + j] + SwappedCost);
            // One written stroke uses up two model strokes, so a clean join costs 0.03 instead of
            // a poor match plus 0.22 for a stroke left out.
            if (i < m && j + 1 < n)
                lower(at(i + 1, j + 2), here + joined[i * n + j]);
        }
    }
    return at(m, n);
}

QList<HandwritingCandidate> HandwritingRecogniser::recognise(const QList<Polyline> &strokes, int count) const
{
    const WritingShape::Shape writing = WritingShape::describe(strokes);
    const int written = int(writing.strokes.size());
    if (written == 0 || count <= 0)
        return {};

    struct Scored
    {
        int score;
        quint32 index;
    };
    std::vector<Scored> near;
    near.reserve(m_characters.size());
    for (quint32 c = 0; c < m_characters.size(); ++c) {
        const int difference = std::abs(m_characters[c].strokeCount - written);
        // With 5 strokes written, models of 3 to 7 pass, and one of 7 has 240 added to its grid
        // distance.
        if (difference <= StrokeCountSlack)
            near.push_back({WritingShape::gridDistance(writing.grid, m_grids[c]) + difference * GridCostPerStroke, c});
    }
    const auto byScore = [](const Scored &a, const Scored &b) { return a.score < b.score; };
    if (near.size() > size_t(Shortlist)) {
        // Puts the 200 lowest scores in front without sorting them, which is enough because
        // closest orders the survivors by matching cost.
        std::nth_element(near.begin(), near.begin() + Shortlist, near.end(), byScore);
        near.resize(Shortlist);
    }

    std::vector<quint32> indexes;
    indexes.reserve(near.size());
    for (const Scored &candidate : near)
        indexes.push_back(candidate.index);
    return closest(writing, indexes, count);
}

QList<HandwritingCandidate> HandwritingRecogniser::rank(const QList<Polyline> &strokes, const QString &characters) const
{
    const WritingShape::Shape writing = WritingShape::describe(strokes);
    std::vector<quint32> indexes;
    for (const uint code : characters.toUcs4()) {
        const auto found = m_indexOf.constFind(code);
        if (found != m_indexOf.cend() && std::find(indexes.begin(), indexes.end(), *found) == indexes.end())
            indexes.push_back(*found);
    }
    // An empty writing would otherwise cost 0.22 per model stroke, merely listing the characters
    // with the fewest strokes first.
    if (writing.strokes.empty())
        return {};
    return closest(writing, indexes, int(indexes.size()));
}

QList<HandwritingCandidate> HandwritingRecogniser::closest(const WritingShape::Shape &writing,
                                                           const std::vector<quint32> &indexes, int count) const
{
    struct Matched
    {
        double cost;
        const Model *model;
    };
    std::vector<Matched> matched;
    matched.reserve(indexes.size());
    std::vector<float> scratch;
    for (const quint32 index : indexes) {
        const Model &model = m_characters[index];
        matched.push_back({matchCost(writing, model, scratch), &model});
    }
    const auto closer = [](const Matched &a, const Matched &b) {
        return a.cost != b.cost ? a.cost < b.cost : a.model->rank < b.model->rank;
    };
    // A negative count is raised to 0 before the conversion, which would turn it into a huge
    // unsigned number.
    const size_t shown = std::min(matched.size(), size_t(std::max(count, 0)));
    std::partial_sort(matched.begin(), matched.begin() + qsizetype(shown), matched.end(), closer);

    QList<HandwritingCandidate> result;
    for (size_t k = 0; k < shown; ++k) {
        const char32_t code = matched[k].model->code;
        result.append({QString::fromUcs4(&code, 1), matched[k].model->rank < m_inventorySize, matched[k].cost});
    }
    return result;
}
