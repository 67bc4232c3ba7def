#include "editorcontent.h"
#include "fuzzinput.h"
#include "incomingtext.h"

// Whatever is typed or pasted into the editor, the set to save is one line of five
// fields with no lone surrogate.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const QString typed = input.restAsUtf16();
    const qsizetype fifth = typed.size() / 5;
    const EditorContent content{typed.mid(0, fifth), typed.mid(fifth, fifth), typed.mid(2 * fifth, fifth),
                                typed.mid(3 * fifth, fifth), typed.mid(4 * fifth)};
    Editor::saveCheckFailure(content);
    const TextbookList set = Editor::setToSave(content);
    for (const QString &field : {set.edition, set.grade, set.lesson, set.characters, set.words}) {
        FUZZ_CHECK(!field.contains(u'\r') && !field.contains(u'\n') && !field.contains(u'|'));
        FUZZ_CHECK(replaceLoneSurrogates(field) == field);
    }
    const QString entries = Editor::boxEntries(typed);
    FUZZ_CHECK(!entries.contains(u'\r') && !entries.contains(u'\n'));
    return 0;
}
