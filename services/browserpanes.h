#pragma once

#include <QtPlugin>

class BrowserPane;
class QWidget;

// Makes the browser panes in which windows show web pages. Qt WebEngine sits behind
// it in a plugin of its own, so that the engine is loaded only when a window first
// shows a web page.
class BrowserPanes
{
public:
    virtual ~BrowserPanes() = default;
    // A pane owned by parent.
    virtual BrowserPane *createPane(QWidget *parent) = 0;
};

#define BrowserPanes_iid "org.qingjian.BrowserPanes/1.0"
Q_DECLARE_INTERFACE(BrowserPanes, BrowserPanes_iid)
