#pragma once

#include "lazyplugin.h"
#include "webpanefactory.h"

class BrowserPane;
class QWidget;

// The browser panes of the real platform, from the plugin qingjian-webengine in
// lib/qingjian beside the program's folder (the same place in a build and when
// installed). The plugin, and with it Qt WebEngine, is loaded when the first pane is
// made, so a program that shows no web page never starts the engine. A plugin that
// cannot be loaded is named in the program's log; its panes then say that no web
// page can be shown.
class WebPaneLibrary
{
public:
    WebPaneLibrary();
    BrowserPane *createPane(QWidget *parent);
    // Whether the plugin has been loaded (for tests and benchmarks of start-up).
    bool loaded() const { return m_factory.loaded(); }

private:
    LazyPlugin<WebPaneFactory> m_factory;
};
