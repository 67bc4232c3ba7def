#pragma once

#include "webpanefactory.h"

#include <QObject>

// The plugin the program loads on its first browser pane: panes over Qt WebEngine.
class WebEnginePanes : public QObject, public WebPaneFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID WebPaneFactory_iid)
    Q_INTERFACES(WebPaneFactory)
public:
    BrowserPane *createPane(QWidget *parent) override;
};
