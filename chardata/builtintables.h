#pragma once

#include <QByteArray>
#include <QString>

// The tables compiled into the program (chardata/tables), read from the resources.
namespace BuiltInTables {
QString pinyinText();
QString polyphoneText();
// UTF-8 as built in: the table is large, and read where it lies, never copied.
QByteArray readingsTable();
QString strokeText();
} // namespace BuiltInTables
