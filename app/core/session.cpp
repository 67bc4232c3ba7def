#include "session.h"

Session::Session(std::unique_ptr<Platform> platform, AppDir appDir)
    : m_platform(std::move(platform))
    , m_appDir(std::move(appDir))
{
}
