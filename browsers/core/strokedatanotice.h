#pragma once

#include "strokedatafile.h"

#include <QString>

// The about window's word on the stroke data: which file, what is wrong with it
// and what the learner goes without. Empty when the data reads well.
QString strokeDataNotice(const StrokeDataFile::Status &status, const QString &path);
