#pragma once

#include <QWebEnginePage>

// The page behind a WebEnginePane: keeps the page's own dialogs and console
// chatter away while silent, and passes on the reports of the mouse-up script.
class WebEnginePage : public QWebEnginePage
{
    Q_OBJECT
public:
    explicit WebEnginePage(QObject *parent = nullptr);

    // The prefix of the console line by which the injected script reports a
    // mouse-up; the rest of the line is a JSON array [tag, text].
    static const QString MouseUpPrefix;
    // The script that every page of a pane runs when its document is ready.
    static QString mouseUpScript();

    bool silent() const { return m_silent; }
    void setSilent(bool silent) { m_silent = silent; }

signals:
    void mouseUpReported(const QString &focusedTag, const QString &focusedText);

protected:
    void javaScriptAlert(const QUrl &securityOrigin, const QString &msg) override;
    bool javaScriptConfirm(const QUrl &securityOrigin, const QString &msg) override;
    bool javaScriptPrompt(const QUrl &securityOrigin, const QString &msg, const QString &defaultValue,
                          QString *result) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int lineNumber,
                                  const QString &sourceID) override;

private:
    bool m_silent = false;
};
