#include "webenginepage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

const QString WebEnginePage::MouseUpPrefix = QStringLiteral("qingjian-mouseup:");

QString WebEnginePage::mouseUpScript()
{
    // Capturing, so a page's own handlers cannot swallow the event. A click on a
    // link focuses it on mouse-down, so at mouse-up the focused element is the
    // link. Links with href="#" never navigate, which is why the click is
    // observed here and not as a navigation request.
    return QStringLiteral(R"JS(
(function () {
    if (window.__qingjianMouseUp) return;
    window.__qingjianMouseUp = true;
    document.addEventListener('mouseup', function () {
        var focused = document.activeElement;
        var tag = focused && focused.tagName ? focused.tagName : '';
        var text = focused && typeof focused.innerText === 'string' ? focused.innerText : '';
        console.log('%1' + JSON.stringify([tag, text]));
    }, true);
})();
)JS")
        .arg(MouseUpPrefix);
}

WebEnginePage::WebEnginePage(QObject *parent)
    : QWebEnginePage(parent)
{
    QWebEngineScript script;
    script.setName(QStringLiteral("qingjian-mouseup"));
    script.setInjectionPoint(QWebEngineScript::DocumentReady);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(mouseUpScript());
    scripts().insert(script);
}

void WebEnginePage::javaScriptAlert(const QUrl &securityOrigin, const QString &msg)
{
    if (!m_silent)
        QWebEnginePage::javaScriptAlert(securityOrigin, msg);
}

bool WebEnginePage::javaScriptConfirm(const QUrl &securityOrigin, const QString &msg)
{
    return m_silent ? false : QWebEnginePage::javaScriptConfirm(securityOrigin, msg);
}

bool WebEnginePage::javaScriptPrompt(const QUrl &securityOrigin, const QString &msg, const QString &defaultValue,
                                     QString *result)
{
    return m_silent ? false : QWebEnginePage::javaScriptPrompt(securityOrigin, msg, defaultValue, result);
}

void WebEnginePage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message,
                                             int lineNumber, const QString &sourceID)
{
    if (message.startsWith(MouseUpPrefix)) {
        const QJsonArray report = QJsonDocument::fromJson(message.mid(MouseUpPrefix.size()).toUtf8()).array();
        if (report.size() == 2)
            emit mouseUpReported(report[0].toString(), report[1].toString());
        return;
    }
    if (!m_silent)
        QWebEnginePage::javaScriptConsoleMessage(level, message, lineNumber, sourceID);
}
