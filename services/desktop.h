#pragma once

#include <QString>

// Hands a URL or a local file to the desktop's default handler. Returns at once:
// false when no handler took it (no PDF viewer installed, say).
class Desktop
{
public:
    virtual ~Desktop() = default;
    virtual bool openExternal(const QString &target) = 0;
};
