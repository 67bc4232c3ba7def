#include "fuzzinput.h"
#include "localstore.h"

// Any 自定义.txt: what is read is written back in a form that reads the same.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const QList<TextbookList> sets = LocalStore::parse(input.restAsFileText());
    const QList<TextbookList> again = LocalStore::parse(LocalStore::format(sets));
    FUZZ_CHECK(LocalStore::parse(LocalStore::format(again)) == again);
    return 0;
}
