#include "fuzzinput.h"
#include "lexicon.h"

// A lexicon file of any line ends, any term, any position: entries are single lines.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const long long position = input.takeNumber();
    const long long termLength = input.takeNumber() & 3;
    const QString text = input.restAsFileText();
    const QString term = text.left(termLength);
    for (const Lexicon::Hit &hit : Lexicon::entriesContaining(text, term)) {
        FUZZ_CHECK(!hit.entry.contains(u'\r') && !hit.entry.contains(u'\n'));
        FUZZ_CHECK(text.mid(hit.position - 1, term.size()) == term);
    }
    const QString entry = Lexicon::entryAround(text, position);
    FUZZ_CHECK(!entry.contains(u'\r') && !entry.contains(u'\n'));
    return 0;
}
