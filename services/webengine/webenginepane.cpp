#include "webenginepane.h"

#include "incomingtext.h"
#include "targeturl.h"
#include "webenginepage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QWebEngineSettings>
#include <QWebEngineView>

WebEnginePane::WebEnginePane(QWidget *parent)
    : BrowserPane(parent)
    , m_view(new QWebEngineView(parent))
    , m_page(new WebEnginePage(this))
{
    m_view->setPage(m_page);
    // A page whose server declares no charset would be read as windows-1252. UTF-8
    // is taken when the bytes are UTF-8; bytes that are not are left to the engine's
    // detection, which recognises GBK/GB18030 pages.
    m_page->settings()->setDefaultTextEncoding(QStringLiteral("UTF-8"));
    connect(m_page, &QWebEnginePage::loadStarted, this, [this] { emit progressChange(0, 100); });
    connect(m_page, &QWebEnginePage::loadProgress, this, [this](int progress) { emit progressChange(progress, 100); });
    connect(m_page, &QWebEnginePage::loadFinished, this, [this] {
        if (m_reloading)
            m_reloading = false;
        else
            emit documentComplete(locationUrl());
    });
    connect(m_page, &WebEnginePage::mouseUpReported, this, &BrowserPane::mouseUp);
}

WebEnginePane::~WebEnginePane()
{
    m_closing = true;
    // The view goes with its pane; when the window deleted it first, it has
    // already let go of the page.
    delete m_view;
}

QWidget *WebEnginePane::view()
{
    return m_view.data();
}

void WebEnginePane::navigate(const QString &target)
{
    m_reloading = false;
    m_page->load(targetUrl(target));
}

void WebEnginePane::setSilent(bool silent)
{
    m_page->setSilent(silent);
}

void WebEnginePane::refresh()
{
    m_reloading = true;
    m_page->triggerAction(QWebEnginePage::Reload);
}

void WebEnginePane::readBody(std::function<void(const QString &)> done)
{
    const QPointer<WebEnginePane> self(this);
    m_page->runJavaScript(QStringLiteral("document.body ? document.body.innerHTML : ''"),
                          [self, done = std::move(done)](const QVariant &result) {
                              // A page can hold any UTF-16, lone surrogates too.
                              if (self && !self->m_closing)
                                  done(replaceLoneSurrogates(result.toString()));
                          });
}

void WebEnginePane::writeBody(const QString &markup)
{
    // The markup travels as a JSON string literal, so no quote, backslash or
    // "</script>" in it can end the literal early.
    const QString literal = QString::fromUtf8(QJsonDocument(QJsonArray{markup}).toJson(QJsonDocument::Compact));
    m_page->runJavaScript(QStringLiteral("(function (markup) {"
                                         "  if (!document.body)"
                                         "    document.documentElement.appendChild(document.createElement('body'));"
                                         "  document.body.innerHTML = markup;"
                                         "})(%1[0]);")
                              .arg(literal));
}

QString WebEnginePane::locationUrl() const
{
    return m_page->url().toString();
}
