#pragma once

#include "browserpane.h"

#include <QtTest>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineView>

// Reading what a real WebEngine pane shows. Both wait for the page's answer and
// say "<no answer>" when none comes, so a hung page fails the comparison, not the run.

inline QString paneBody(BrowserPane &pane)
{
    QString body;
    bool done = false;
    pane.readBody([&](const QString &markup) {
        body = markup;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, 10000))
        return QStringLiteral("<no answer>");
    return body;
}

// Runs a script in the pane's page and waits for its value.
inline QVariant evaluateInPane(BrowserPane &pane, const QString &script)
{
    auto *view = qobject_cast<QWebEngineView *>(pane.view());
    QVariant value;
    bool done = false;
    view->page()->runJavaScript(script, [&](const QVariant &v) {
        value = v;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, 10000))
        return QStringLiteral("<no answer>");
    return value;
}
