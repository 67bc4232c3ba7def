#include "fuzzinput.h"
#include "incomingtext.h"

// Decoding never loses what it read: encoding the decoded text and decoding again
// gives the same text, and no lone surrogate comes out.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const QString text = decodeGbk(input.rest());
    FUZZ_CHECK(replaceLoneSurrogates(text) == text);
    FUZZ_CHECK(decodeGbk(encodeGbk(text)) == text);
    const QString typed = input.restAsUtf16();
    FUZZ_CHECK(decodeGbk(encodeGbk(typed)) == replaceLoneSurrogates(typed));
    return 0;
}
