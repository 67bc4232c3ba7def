#include "sharedlistclient.h"

#include "listpage.h"
#include "listserverurls.h"

#include <QPointer>

namespace {
BrowserPane::Headers adminCredentials(const QString &password)
{
    return {{QByteArrayLiteral("Authorization"),
             QByteArrayLiteral("Basic ") + (SharedListClient::AdminUser + ':' + password.toUtf8()).toBase64()}};
}
} // namespace

SharedListClient::SharedListClient(const Settings &settings, BrowserPane &listPane, BrowserPane &requestPane,
                                   QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_listPane(listPane)
    , m_requestPane(requestPane)
{
    connect(&m_listPane, &BrowserPane::documentComplete, this, &SharedListClient::onListPageLoaded);
    connect(&m_listPane, &BrowserPane::progressChange, this, &SharedListClient::onListPageProgress);
    connect(&m_requestPane, &BrowserPane::documentComplete, this, &SharedListClient::onRequestAnswered);
}

bool SharedListClient::open()
{
    const QString listAll = ListServerUrls::listAll(m_settings.listServer);
    if (listAll.isEmpty())
        return false;
    m_listPane.navigate(listAll);
    m_requestPane.navigate(listAll);
    return true;
}

bool SharedListClient::share(const TextbookList &set)
{
    if (!m_edited)
        return false;
    const QString upload = ListServerUrls::upload(m_settings.listServer, set);
    if (!upload.isEmpty())
        m_requestPane.navigate(upload);
    return true;
}

bool SharedListClient::remove(const QString &id, const QString &typedPassword)
{
    if (!m_settings.adminPasswordMatches(typedPassword))
        return false;
    const QString request = ListServerUrls::remove(m_settings.listServer, id);
    if (!request.isEmpty())
        m_requestPane.navigate(request, adminCredentials(typedPassword));
    return true;
}

void SharedListClient::onListPageLoaded()
{
    // The list is read once per opening. Reloads after an upload or a delete only
    // refresh what the pane shows; a load that was cut short or failed (no list
    // page) leaves the reading to the next completion.
    if (m_listPageParsed)
        return;
    m_listPane.readBody([self = QPointer<SharedListClient>(this)](const QString &markup) {
        if (!self || self->m_listPageParsed || !ListPage::isListPage(markup))
            return;
        self->m_listPageParsed = true;
        emit self->setsArrived(ListPage::parse(markup));
    });
}

void SharedListClient::onListPageProgress(int progress, int maximum)
{
    if (maximum > 0 && progress > 0)
        emit progressChanged(progress / 2, maximum);
}

void SharedListClient::onRequestAnswered()
{
    m_requestPane.readBody([self = QPointer<SharedListClient>(this)](const QString &markup) {
        if (self && markup.contains(QStringLiteral("good")))
            self->m_listPane.refresh();
    });
}
