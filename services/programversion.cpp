/*
 * Composes the window titles from the build's version.
 */
#include "programversion.h"

namespace ProgramVersion {

QString number()
{
    // QJ_VERSION must expand to a string literal for QStringLiteral.
    return QStringLiteral(QJ_VERSION);
}

QString latinTitle()
{
    return QStringLiteral("青简V") + number();
}

QString chineseTitle()
{
    return QStringLiteral("青简") + number() + QStringLiteral("版");
}

} // namespace ProgramVersion
