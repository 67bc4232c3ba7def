#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

// A web view inside a window. Loading runs in the background and reports on the
// user-interface thread. Readers of the document ignore errors: a missing body
// reads as an empty string.
class BrowserPane : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~BrowserPane() override = default;

    // The widget to place in a window; panes nobody looks at stay hidden.
    virtual QWidget *view() = 0;

    // An absolute web URL or an absolute local file path. A new call supersedes a
    // load still running.
    virtual void navigate(const QString &target) = 0;
    // No dialogs of the page's own (alerts, prompts, script errors).
    virtual void setSilent(bool silent) = 0;
    // Reloads the page shown; no completion notice is expected.
    virtual void refresh() = 0;
    // The body's markup in the engine's own serialisation, delivered later.
    virtual void readBody(std::function<void(const QString &)> done) = 0;
    // Replaces the body with markup the program built.
    virtual void writeBody(const QString &markup) = 0;
    // The address of the document shown (empty before any load).
    virtual QString locationUrl() const = 0;

signals:
    void documentComplete(const QString &url);
    void progressChange(int progress, int maximum);
    // A mouse button was released in the page; the focused element at that moment.
    void mouseUp(const QString &focusedTag, const QString &focusedText);
};
