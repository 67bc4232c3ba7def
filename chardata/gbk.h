#pragma once

#include <QByteArray>
#include <QString>

// The program's text files are GBK. GB18030 is a superset with identical bytes for
// every GBK character, so decoding and encoding through it keeps files readable by
// GBK readers while nothing the learner types is ever lost. Bytes that do not decode,
// a cut-off final sequence among them, and lone surrogates on the way out, become
// U+FFFD.
QString decodeGbk(const QByteArray &bytes);
QByteArray encodeGbk(const QString &text);
