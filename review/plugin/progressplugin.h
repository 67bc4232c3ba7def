#pragma once

#include "objectnames.h"
#include "progresswindow.h"
#include "progresswindowfactory.h"

#include <QObject>

// The plugin the program loads when "学习进度" is first opened.
class ProgressPlugin : public QObject, public ProgressWindowFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ProgressWindowFactory_iid)
    Q_INTERFACES(ProgressWindowFactory)
public:
    QWidget *create(const ProgressData &data, QWidget *parent) override
    {
        return named(new ProgressWindow(data, parent), QStringLiteral("progressWindow"));
    }
};
