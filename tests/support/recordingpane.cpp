/*
 * Keeps body current for both written and loaded markup; only loading emits documentComplete.
 */
#include "recordingpane.h"

void RecordingPane::writeBody(const QString &markup)
{
    writtenBodies.append(markup);
    body = markup;
}

void RecordingPane::complete(const QString &markup)
{
    body = markup;
    emit documentComplete(locationUrl());
}
