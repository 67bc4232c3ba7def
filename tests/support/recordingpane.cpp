#include "recordingpane.h"

void RecordingPane::navigate(const QString &target, const Headers &headers)
{
    navigations.append(target);
    navigationHeaders.append(headers);
}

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
