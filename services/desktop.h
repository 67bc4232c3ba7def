#pragma once

#include <QString>

// Hands a URL or a local file to the desktop's default handler. Returns at once;
// the outcome is not examined.
class Desktop
{
public:
    virtual ~Desktop() = default;
    virtual void openExternal(const QString &target) = 0;
};
