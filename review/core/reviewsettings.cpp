/*
 * Reads the review settings one by one, so a bad value falls back to its default without touching
 * the others.
 */
#include "reviewsettings.h"

#include "settingslookup.h"

#include <type_traits>

namespace {
template <typename T>
T valueIn(const SettingsLookup &ini, const char *key, T fallback, T lowest, T highest)
{
    bool ok = false;
    const QVariant raw = ini.value(QStringLiteral("Review/") + QLatin1String(key));
    const T value = std::is_same_v<T, double> ? T(raw.toDouble(&ok)) : T(raw.toInt(&ok));
    // A missing value or one that is no number leaves ok false. The bounds are inclusive: 1000 is
    // taken as a daily limit, 1001 gives the fallback, not 1000.
    return ok && value >= lowest && value <= highest ? value : fallback;
}
} // namespace

ReviewSettings ReviewSettings::load(const AppDir &dir)
{
    const SettingsLookup ini(dir);
    const ReviewSettings defaults;
    ReviewSettings settings;
    settings.desiredRetention = valueIn(ini, "DesiredRetention", defaults.desiredRetention, 0.7, 0.99);
    settings.dailyLimit = valueIn(ini, "DailyLimit", defaults.dailyLimit, 1, 1000);
    settings.newPerDay = valueIn(ini, "NewPerDay", defaults.newPerDay, 0, 1000);
    return settings;
}
