#pragma once

#include <QString>

// One textbook set as the shared-list server keeps it: the five values a client
// uploads and the id the server gave it, which also orders the sets by upload.
struct SharedSet
{
    qint64 id = 0;
    QString edition;
    QString grade;
    QString lesson;
    QString characters;
    QString words;

    friend bool operator==(const SharedSet &, const SharedSet &) = default;
};
