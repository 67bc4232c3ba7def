#pragma once

#include "browserpane.h"

#include <QList>
#include <QStringList>

// A browser pane without a view, for rules tests: records navigations, refreshes
// and written bodies; the test plays the engine by calling complete() and the
// signals.
class RecordingPane : public BrowserPane
{
    Q_OBJECT
public:
    using BrowserPane::BrowserPane;

    QWidget *view() override { return nullptr; }
    void navigate(const QString &target) override { navigations.append(target); }
    void setSilent(bool silent) override { silent_ = silent; }
    void refresh() override { ++refreshes; }
    void readBody(std::function<void(const QString &)> done) override { done(body); }
    void writeBody(const QString &markup) override;
    QString locationUrl() const override { return navigations.value(navigations.size() - 1); }

    // Acts as the engine finishing the last navigation with the given body.
    void complete(const QString &markup);

    QStringList navigations;
    QStringList writtenBodies;
    QString body;
    int refreshes = 0;
    bool silent_ = false;
};
