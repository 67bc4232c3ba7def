#pragma once

#include <QString>
#include <QStringView>

// The reading in tone-digit form that the built-in rules give a polyphonic
// character ch standing at 1-based position k of text ("长" before "大" reads
// "zhang3", "和" after "暖" reads "huo"). A character without a default reading
// gets one only from a rule that matches its neighbours; empty when nothing applies.
// Rules run in table order and a later match overwrites an earlier one; a
// neighbourhood that runs past either end of the text matches nothing.
QString contextReading(QChar ch, QStringView text, qsizetype k);
