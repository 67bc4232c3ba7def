/*
 * Builds the pad's tables in one go from the stroke data and the run's shared tables, giving both
 * look-ups the same frequency order.
 */
#include "lookuptables.h"

#include "inventoryorder.h"
#include "strokedatafile.h"

LookupTables LookupTables::read(const QString &strokeDataPath, const LookupSources &sources)
{
    const QString byFrequency = charactersByFrequency(sources.inventory.get());
    const StrokeDataFile strokes(strokeDataPath);
    const PinyinDictionary &readings = sources.readings.get();
    return {HandwritingRecogniser::build(strokes, byFrequency), PinyinLookup(readings.pinyin(), byFrequency), readings};
}

SharedTable<LookupTables> LookupTables::shared(QString strokeDataPath, LookupSources sources)
{
    // The path and sources are moved into the reader, so it does not depend on this call's
    // parameters.
    return SharedTable<LookupTables>(
        [path = std::move(strokeDataPath), sources = std::move(sources)] { return read(path, sources); });
}
