#pragma once

#include "appdir.h"
#include "dictationstate.h"
#include "platform.h"
#include "reviewbook.h"
#include "strokedatafile.h"
#include "vocabularytest.h"

#include <memory>

// Everything that lives for the whole run, whatever windows come and go: the
// platform services, the data folder, the dictation window's shared state and the
// vocabulary test. Windows receive references to what they need.
class Session
{
public:
    Session(std::unique_ptr<Platform> platform, AppDir appDir);

    Platform &platform() { return *m_platform; }
    ReviewBook &reviewBook() { return *m_reviewBook; }
    const AppDir &appDir() const { return m_appDir; }

    DictationState dictation;
    VocabularyTest vocabularyTest;

private:
    std::unique_ptr<Platform> m_platform;
    AppDir m_appDir;
    // Holds the log open; the dictation state refers to it.
    std::unique_ptr<ReviewBook> m_reviewBook;
    std::unique_ptr<StrokeDataFile> m_strokeData;
};
