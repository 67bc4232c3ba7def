#include "lookuptables.h"

#include "characterinventory.h"
#include "inventoryorder.h"
#include "strokedatafile.h"

LookupTables LookupTables::read(const QString &strokeDataPath, const AppDir &dir)
{
    const QString byFrequency = charactersByFrequency(CharacterInventory::load(dir));
    const StrokeDataFile strokes(strokeDataPath);
    PinyinDictionary readings = PinyinDictionary::builtIn();
    return {HandwritingRecogniser::build(strokes, byFrequency), PinyinLookup(readings.pinyin(), byFrequency),
            std::move(readings)};
}
