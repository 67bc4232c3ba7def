#pragma once

#include <QByteArray>
#include <QString>

// The program's text files are GBK. GB18030 is a superset with identical bytes for
// every GBK character, so decoding and encoding through it keeps files readable by
// GBK readers while nothing the learner types is ever lost.
QString decodeGbk(const QByteArray &bytes);
QByteArray encodeGbk(const QString &text);
