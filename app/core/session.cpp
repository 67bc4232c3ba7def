/*
 * Builds the run's services in declaration order, so the platform exists before the review book
 * takes its clock.
 */
#include "session.h"

Session::Session(std::unique_ptr<Platform> platform, AppDir appDir)
    : m_platform(std::move(platform))
    , m_appDir(std::move(appDir))
    , m_reviewBook(std::make_unique<ReviewBook>(m_appDir, m_platform->clock()))
    , m_strokeData(std::make_unique<StrokeDataFile>(m_appDir.filePath(StrokeDataFile::fileName())))
{
    dictation.reviewSchedule = m_reviewBook.get();
    dictation.strokeData = m_strokeData.get();
}
