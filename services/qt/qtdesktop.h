#pragma once

#include "desktop.h"

// Opens URLs and files with the desktop's default handler, never through a shell.
class QtDesktop : public Desktop
{
public:
    bool openExternal(const QString &target) override;
};
