#pragma once

#include "settings.h"
#include "textbooklist.h"

#include <QList>
#include <QObject>

class WebRequests;

// The textbook dialog's side of the shared-list server, spoken over the platform's
// HTTP requests: the page of all sets is fetched and read once per opening; uploads and
// deletes are plain GET requests whose replies need no reading. With no server
// configured nothing is ever sent and the learner works with the local sets alone.
class SharedListClient : public QObject
{
    Q_OBJECT
public:
    SharedListClient(const Settings &settings, WebRequests &web, QObject *parent = nullptr);

    // Requests the page of all sets. False when no server is configured.
    bool open();

    // The editor's content since it was last filled from a saved set: only content
    // the learner changed is shared, so reopening a set never duplicates it.
    void markEdited() { m_edited = true; }
    void markLoaded() { m_edited = false; }
    bool edited() const { return m_edited; }

    // True when the set joins the shared list: it was edited, and it goes to the
    // server when one is configured. Unchanged content stays local.
    bool share(const TextbookList &set);
    // True when the typed administrator password matches the stored hash; the set is
    // then deleted on the server, the password travelling as HTTP Basic credentials
    // and never in the URL. A wrong password sends nothing.
    bool remove(const QString &id, const QString &typedPassword);

signals:
    // The sets of the page of all sets, in page order, once per opening; never when
    // the page could not be fetched or is no list page.
    void setsArrived(const QList<TextbookList> &sets);
    // Loading fills the first half of the range; the arrival of the sets ends it.
    void progressChanged(int value, int maximum);

private:
    void onListProgress(qint64 received, qint64 total);
    void onListAnswered(const QByteArray &contentType, const QByteArray &body);

    const Settings &m_settings;
    WebRequests &m_web;
    bool m_edited = false;
};
