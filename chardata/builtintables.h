#pragma once

#include <QString>

// The tables compiled into the program (chardata/tables), read from the resources.
namespace BuiltInTables {
QString pinyinText();
QString polyphoneText();
QString strokeText();
} // namespace BuiltInTables
