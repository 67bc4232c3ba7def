// How often the handwriting recogniser puts the written character first and among
// its ten candidates, how long it takes from a finished writing to its candidates,
// and what its features cost in memory, over writings of the 3,000 most frequent
// characters made from the stroke data (see syntheticwriting.h). With zinnia
// installed, the same writings go to zinnia and to the two combined (zinnia's ten and
// ours, put in our order).
//   bench_lookup [--characters N] [--seed S] [--without-zinnia]
#include "characterinventory.h"
#include "gbk.h"
#include "handwritingrecogniser.h"
#include "inventoryorder.h"
#include "strokedatafile.h"
#include "syntheticwriting.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>

#ifdef QJ_HAVE_ZINNIA
#include <zinnia.h>
#endif

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using Recognise = std::function<QList<HandwritingCandidate>(const QList<Polyline> &)>;

// Collects the outcome of one recogniser over one kind of writing. Only the order of the
// candidates counts; their other fields are never read.
struct Tally
{
    int total = 0;
    int first = 0;
    int amongTen = 0;
    std::vector<double> milliseconds;

    void add(const QString &character, const QList<HandwritingCandidate> &found, double ms)
    {
        ++total;
        milliseconds.push_back(ms);
        // Candidates past the tenth are ignored, and the break counts a character once even if the
        // list repeats it. Found at index 0 it raises both counters; at index 3 only amongTen.
        for (qsizetype k = 0; k < std::min<qsizetype>(found.size(), 10); ++k) {
            if (found[k].character == character) {
                first += k == 0;
                ++amongTen;
                break;
            }
        }
    }
    // Not const, because it sorts the samples in place; the counters don't depend on their order.
    // The index is rounded down: with 3,000 samples, p = 0.95 gives 0.95 * 2999 = 2849.05, so
    // element 2849.
    double percentile(double p)
    {
        std::sort(milliseconds.begin(), milliseconds.end());
        return milliseconds.empty() ? 0 : milliseconds[size_t(p * double(milliseconds.size() - 1))];
    }
};

// Reads the process's resident size from Linux's /proc. Without that file or its VmRSS line the
// result is 0, so the growth printed by main is then 0 too.
long residentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // rfind with position 0 tests only the start of the line. substr(6) drops "VmRSS:", and
        // stol skips the blanks before the number and stops at the unit after it.
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return 0;
}

#ifdef QJ_HAVE_ZINNIA
constexpr char ZinniaModel[] = "/usr/share/tegaki/models/zinnia/handwriting-zh_CN.model";

// Owns zinnia's two C handles from construction to destruction. main keeps a single instance,
// which its lambdas use by reference.
class Zinnia
{
public:
    Zinnia()
        : m_recognizer(zinnia_recognizer_new())
        , m_character(zinnia_character_new())
    {
        // A model that can't be opened is not fatal: main asks isOpen() and then runs without
        // zinnia.
        m_open = zinnia_recognizer_open(m_recognizer, ZinniaModel) != 0;
    }
    ~Zinnia()
    {
        zinnia_character_destroy(m_character);
        zinnia_recognizer_destroy(m_recognizer);
    }
    bool isOpen() const { return m_open; }

    QList<HandwritingCandidate> recognise(const QList<Polyline> &strokes)
    {
        // The character handle is reused for each writing, so the previous writing's strokes must
        // go first or they would be recognised along with the new ones.
        zinnia_character_clear(m_character);
        zinnia_character_set_width(m_character, size_t(StrokeBoxSize));
        zinnia_character_set_height(m_character, size_t(StrokeBoxSize));
        for (qsizetype s = 0; s < strokes.size(); ++s) {
            for (const QPointF &point : strokes[s])
                zinnia_character_add(m_character, size_t(s), int(point.x()), int(point.y()));
        }
        QList<HandwritingCandidate> found;
        // A null result leaves the list empty, which the tally counts as a miss. The result
        // belongs to the caller; fromUtf8 copies its text, so the list outlives the destroy below.
        if (zinnia_result_t *result = zinnia_recognizer_classify(m_recognizer, m_character, 10)) {
            for (size_t k = 0; k < zinnia_result_size(result); ++k)
                found.append({QString::fromUtf8(zinnia_result_value(result, k)), true, 0});
            zinnia_result_destroy(result);
        }
        return found;
    }

private:
    zinnia_recognizer_t *m_recognizer;
    zinnia_character_t *m_character;
    bool m_open = false;
};
#endif

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv); // the outlines are flattened by Qt Gui
    int characterCount = 3000;
    unsigned seed = 20270103;
    const QStringList arguments = app.arguments();
    const bool withZinnia = !arguments.contains(QLatin1String("--without-zinnia"));
    // Stops one short of the end because each option takes the next argument as its value; an
    // option given last without one is ignored.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--characters"))
            characterCount = arguments[i + 1].toInt();
        else if (arguments[i] == QLatin1String("--seed"))
            seed = arguments[i + 1].toUInt();
    }

    const StrokeDataFile data(QStringLiteral(QJ_DATA_DIR "/strokes.dat"));
    QFile inventoryFile(QStringLiteral(QJ_DATA_DIR "/pxcp.txt"));
    if (!data.isAvailable() || !inventoryFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "needs data/strokes.dat and data/pxcp.txt\n");
        return 1;
    }
    const QString byFrequency = charactersByFrequency(CharacterInventory::fromText(decodeGbk(inventoryFile.readAll())));

    // Taken after the stroke file and the frequency list are open, so the difference covers the
    // build and little else.
    const long before = residentKilobytes();
    QElapsedTimer buildTimer;
    buildTimer.start();
    // Built from the whole frequency list, not just the characters tested, so --characters
    // shortens the test without making the choice easier.
    const HandwritingRecogniser recogniser = HandwritingRecogniser::build(data, byFrequency);
    const double buildSeconds = buildTimer.nsecsElapsed() / 1e9;
    const long after = residentKilobytes();

    QList<CharacterStrokes> characters;
    // Characters without stroke data are skipped and don't use up the count, so the walk may go
    // past the first characterCount entries.
    for (const QChar &c : byFrequency) {
        if (characters.size() >= characterCount)
            break;
        if (const auto strokes = data.load(QString(c)))
            characters.append(*strokes);
    }

    std::vector<std::pair<QString, Recognise>> recognisers;
    recognisers.emplace_back("ours", [&](const QList<Polyline> &w) { return recogniser.recognise(w); });
#ifdef QJ_HAVE_ZINNIA
    Zinnia zinnia;
    // Empty on purpose: zinnia left out by request needs no message, unlike a model that fails to
    // open.
    if (!withZinnia) {
    } else if (zinnia.isOpen()) {
        recognisers.emplace_back("zinnia", [&](const QList<Polyline> &w) { return zinnia.recognise(w); });
        // Its time includes both recognitions and the final ranking. A character proposed by both
        // stands twice in the string given to rank.
        recognisers.emplace_back("combined", [&](const QList<Polyline> &w) {
            QString both;
            for (const HandwritingCandidate &c : zinnia.recognise(w) + recogniser.recognise(w))
                both += c.character;
            return recogniser.rank(w, both).mid(0, 10);
        });
    } else {
        std::printf("zinnia's model %s cannot be opened: zinnia left out\n", ZinniaModel);
    }
#else
    std::printf("built without zinnia (install libzinnia-dev and tegaki-zinnia-simplified-chinese): left out\n");
#endif

    using Kind = SyntheticWriting::Kind;
    const std::vector<std::pair<const char *, Kind>> kinds = {
        {"neat", Kind::Neat},
        {"swapped or backwards", Kind::Child},
        {"redrawn, some joined", Kind::Redrawn},
        {"outline centre, neat", Kind::Outline},
        {"outline centre, redrawn", Kind::OutlineRedrawn},
    };
    std::printf("%d characters; features of %d characters built in %.2f s, %.1f MB (resident +%.1f MB)\n\n",
                int(characters.size()), recogniser.characterCount(), buildSeconds, recogniser.memoryUsed() / 1048576.0,
                (after - before) / 1024.0);
    std::printf("| writings | recogniser | first | among ten | median ms | 95%% ms |\n|---|---|---|---|---|---|\n");
    for (const auto &[caption, kind] : kinds) {
        // Seeded afresh for each kind, so its writings don't depend on the kinds before it.
        std::mt19937 random(seed);
        // Made once, ahead of the recognisers, so all get identical writings and making them isn't
        // timed. Entry i belongs to characters[i].
        std::vector<QList<Polyline>> writings;
        for (const CharacterStrokes &character : characters)
            writings.push_back(SyntheticWriting::write(character, kind, random));
        for (auto &[name, recognise] : recognisers) {
            Tally tally;
            for (size_t i = 0; i < writings.size(); ++i) {
                QElapsedTimer timer;
                timer.start();
                const QList<HandwritingCandidate> found = recognise(writings[i]);
                // The clock is read while the arguments are evaluated, before add does its
                // bookkeeping.
                tally.add(characters[qsizetype(i)].character, found, timer.nsecsElapsed() / 1e6);
            }
            std::printf("| %s | %s | %.1f%% | %.1f%% | %.2f | %.2f |\n", caption, qPrintable(name),
                        100.0 * tally.first / tally.total, 100.0 * tally.amongTen / tally.total, tally.percentile(0.5),
                        tally.percentile(0.95));
            std::fflush(stdout);
        }
    }
    return 0;
}
