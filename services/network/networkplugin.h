#pragma once

#include "networkrequests.h"

#include <QObject>

// The plugin the program loads with its first HTTP request.
class NetworkPlugin : public QObject, public NetworkRequests
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID WebRequests_iid)
    Q_INTERFACES(WebRequests)
};
