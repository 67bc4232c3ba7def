#pragma once

#include "sharedset.h"

#include <QList>
#include <QPair>

#include <optional>

// Where the shared sets are kept. Every call may come from any worker thread at the
// same time. An empty optional means the store cannot be reached right now; the
// caller answers "try later" and asks again on the next request.
class SetRepository
{
public:
    virtual ~SetRepository() = default;

    // Every set, oldest upload first.
    virtual std::optional<QList<SharedSet>> all() = 0;
    // Stores the set (its id is ignored) and returns the id it was given.
    virtual std::optional<qint64> add(const SharedSet &set) = 0;
    // False when no set has that id.
    virtual std::optional<bool> remove(qint64 id) = 0;
    // A cheap fingerprint of the stored sets that changes with every add and remove,
    // also those of another server on the same database: the number of sets and the
    // highest id (ids are never handed out twice).
    virtual std::optional<QPair<qint64, qint64>> revision() = 0;
};
