#include "fuzzinput.h"
#include "listpage.h"

// Any body markup of the shared-list page, as the pane hands it over.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    ListPage::parse(input.restAsFileText());
    ListPage::parse(input.restAsUtf16());
    return 0;
}
