#pragma once

#include "appdir.h"
#include "characterinventory.h"
#include "dictationstate.h"
#include "homophones.h"
#include "lexicon.h"
#include "lookuptables.h"
#include "pinyindictionary.h"
#include "platform.h"
#include "polyphonetable.h"
#include "reviewbook.h"
#include "sharedtable.h"
#include "strokedatafile.h"
#include "vocabularytest.h"

#include <memory>

// Everything that lives for the whole run, whatever windows come and go: the
// platform services, the data folder, the tables built into the program, the
// dictation window's shared state and the vocabulary test. Windows receive
// references to what they need.
class ProgramRun
{
public:
    // pinyin: the program's dictionary, when the platform reads it too.
    ProgramRun(std::unique_ptr<Platform> platform, AppDir appDir,
               SharedTable<PinyinDictionary> pinyin = SharedTable<PinyinDictionary>(&PinyinDictionary::builtIn));

    Platform &platform() { return *m_platform; }
    ReviewBook &reviewBook() { return *m_reviewBook; }
    const AppDir &appDir() const { return m_appDir; }

    // Built once per run: the pinyin dictionary in the background once the first
    // window is painted (prepareTables), or by its first reader; the homophones of the
    // idiom chain when the chain first opens.
    const SharedTable<PinyinDictionary> &pinyin() const { return m_pinyin; }
    const SharedTable<HomophoneIndex> &homophones() const { return m_homophones; }
    const PolyphoneTable &polyphones() const { return m_polyphones; }
    // The character list and the word, idiom and poem files of the data folder: the
    // files on a thread beside the first window as it is made, the list by its first
    // reader; the window's board and its first dictation need them.
    const SharedTable<CharacterInventory> &inventory() const { return m_inventory; }
    const SharedTable<Lexicon::Texts> &lexicon() const { return m_lexicon; }
    // Opened on its first look-up.
    const StrokeDataFile &strokeData() const { return *m_strokeData; }
    // The lookup pad's, made when a window's pad is first shown and shared by all.
    const SharedTable<LookupTables> &lookupTables() const { return m_lookupTables; }
    // Starts building the tables every run needs, and setting up the platform's
    // slow services, beside the windows.
    void prepareTables() const
    {
        m_pinyin.prepare();
        m_platform->prepare();
    }

    DictationState dictation;
    VocabularyTest vocabularyTest;

private:
    std::unique_ptr<Platform> m_platform;
    AppDir m_appDir;
    SharedTable<PinyinDictionary> m_pinyin;
    SharedTable<HomophoneIndex> m_homophones;
    PolyphoneTable m_polyphones;
    SharedTable<CharacterInventory> m_inventory;
    SharedTable<Lexicon::Texts> m_lexicon;
    // Holds the log open; the dictation state refers to it.
    std::unique_ptr<ReviewBook> m_reviewBook;
    std::unique_ptr<StrokeDataFile> m_strokeData;
    SharedTable<LookupTables> m_lookupTables;
};
