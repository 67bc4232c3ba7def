/*
 * Builds a resource tree from fuzzed markup and checks its keys.
 */
#include "fuzzinput.h"
#include "resourcetree.h"

#include <QSet>

// Any body markup of a story page: the tree's keys stay unique.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const ResourceTree tree = fillResourceTree(input.restAsFileText());
    QSet<QString> keys;
    qsizetype nodes = 0;
    for (const ResourceGroup &group : tree.groups) {
        keys.insert(group.key);
        ++nodes;
        for (const ResourceItem &item : group.items) {
            keys.insert(item.key);
            ++nodes;
        }
    }
    // The set drops repeated keys, so a key shared by two nodes, even a group and an item, leaves
    // it smaller than the node count.
    FUZZ_CHECK(keys.size() == nodes);
    FUZZ_CHECK(tree.isEmpty() == tree.expandedKey.isEmpty());
    return 0;
}
