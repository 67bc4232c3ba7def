/*
 * Builds the run's services and tables; members are initialised in the order the class declares
 * them, so each may use those declared before it.
 */
#include "programrun.h"

ProgramRun::ProgramRun(std::unique_ptr<Platform> platform, AppDir appDir, SharedTable<PinyinDictionary> pinyin)
    : m_platform(std::move(platform))
    , m_appDir(std::move(appDir))
    , m_pinyin(std::move(pinyin))
    , m_homophones([pinyin = m_pinyin] { return HomophoneIndex(pinyin->pinyin()); })
    , m_polyphones(PolyphoneTable::builtIn())
    , m_inventory(CharacterInventory::shared(m_appDir))
    , m_lexicon(Lexicon::Texts::shared(m_appDir))
    , m_reviewBook(std::make_unique<ReviewBook>(m_appDir, m_inventory, m_platform->clock()))
    , m_strokeData(std::make_unique<StrokeDataFile>(m_appDir.filePath(StrokeDataFile::fileName())))
    , m_lookupTables(LookupTables::shared(m_strokeData->path(), {m_inventory, m_pinyin}))
{
    // A plain pointer: the review book stays owned by the run.
    dictation.reviewSchedule = m_reviewBook.get();
    // The other tables are not started here.
    m_lexicon.prepare();
}
