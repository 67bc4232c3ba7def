#pragma once

#include "svgpath.h"

#include <QList>
#include <QPointF>
#include <QString>

// Coordinates of stroke data: a square box of this side, y pointing down.
inline constexpr double StrokeBoxSize = 1024.0;

// A polyline in the stroke box, in writing order.
using Polyline = QList<QPointF>;

// One stroke of a character: its filled outline and its centre line (median),
// drawn from where the brush starts to where it leaves.
struct Stroke
{
    Outline outline;
    Polyline median;
};

// The strokes of one character in writing order.
struct CharacterStrokes
{
    QString character;
    QList<Stroke> strokes;

    QList<Polyline> medians() const;
};

// Reads one record of the stroke data file: a line per stroke, "outline|x,y x,y ...".
// Returns no strokes (and says why in error) when any line is malformed.
CharacterStrokes parseStrokeRecord(const QString &character, QStringView text, QString *error = nullptr);
