#pragma once

#include <QtPlugin>

class BrowserPane;
class QWidget;

// Makes the browser panes of the real platform. Qt WebEngine sits behind it in a
// plugin of its own, so that the engine is loaded only when a window first shows a
// web page.
class WebPaneFactory
{
public:
    virtual ~WebPaneFactory() = default;
    // A pane owned by parent.
    virtual BrowserPane *createPane(QWidget *parent) = 0;
};

#define WebPaneFactory_iid "org.qingjian.WebPaneFactory/1.0"
Q_DECLARE_INTERFACE(WebPaneFactory, WebPaneFactory_iid)
