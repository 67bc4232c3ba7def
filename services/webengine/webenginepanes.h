#pragma once

#include "browserpanes.h"

#include <QObject>

// The plugin the program loads on its first browser pane: panes over Qt WebEngine.
class WebEnginePanes : public QObject, public BrowserPanes
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID BrowserPanes_iid)
    Q_INTERFACES(BrowserPanes)
public:
    BrowserPane *createPane(QWidget *parent) override;
};
