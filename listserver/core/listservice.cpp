#include "listservice.h"

#include "basiccredentials.h"
#include "listpagemarkup.h"
#include "listpagepublisher.h"
#include "passwordhash.h"
#include "requesttarget.h"
#include "setrepository.h"
#include "sharedlistprotocol.h"

#include <QElapsedTimer>
#include <QHostAddress>

#include <algorithm>

namespace {
using namespace SharedListProtocol;

// The client finds a set's cells by these colours anywhere in the page, with or
// without their "#", so a value holding one would be read back as another cell.
const QStringList CellMarks = {IdColour.mid(1), FieldColour.mid(1)};

HttpResponse reply(int status, const QString &text)
{
    return {status, ListPageMarkup::message(text), {}};
}

qsizetype characterCount(const QString &text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++count)
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    return count;
}

bool acceptsDeflate(const QByteArray &acceptEncoding)
{
    for (const QByteArray &entry : acceptEncoding.split(',')) {
        const QList<QByteArray> parts = entry.split(';');
        if (parts[0].trimmed().toLower() != "deflate")
            continue;
        const QByteArray quality = parts.value(1).trimmed().toLower();
        return !quality.startsWith("q=") || quality.mid(2).toDouble() > 0;
    }
    return false;
}

// The path alone, as the service will read it: what decides where a request goes.
QString pathOf(const QByteArray &target)
{
    const qsizetype mark = target.indexOf('?');
    const std::optional<RequestTarget> path = RequestTarget::parse(mark < 0 ? target : target.first(mark));
    return path ? path->path.toLower() : QString();
}

// One form for every spelling of an address ("::ffff:127.0.0.1", " 127.0.0.1").
QString normalAddress(const QByteArray &text)
{
    const QByteArray trimmed = text.trimmed();
    const QHostAddress address(QString::fromLatin1(trimmed));
    if (address.isNull())
        return QString::fromLatin1(trimmed);
    bool isIpv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIpv4);
    return isIpv4 ? QHostAddress(ipv4).toString() : address.toString();
}

std::function<qint64()> steadyClock()
{
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return [timer] { return timer->elapsed(); };
}
} // namespace

ListService::ListService(SetRepository &repository, ListPagePublisher &pages, Options options,
                         std::function<qint64()> clockMs)
    : m_repository(repository)
    , m_pages(pages)
    , m_options(std::move(options))
    , m_clockMs(clockMs ? std::move(clockMs) : steadyClock())
    , m_uploads(m_options.uploadsPerMinute)
    , m_failedDeletes(m_options.failedDeletesPerMinute)
{ }

bool ListService::isTrustedProxy(const QString &address) const
{
    const QString normal = normalAddress(address.toLatin1());
    return std::any_of(m_options.trustedProxies.cbegin(), m_options.trustedProxies.cend(),
                       [&normal](const QString &proxy) { return normalAddress(proxy.toLatin1()) == normal; });
}

QString ListService::clientAddress(const HttpRequest &request) const
{
    if (!isTrustedProxy(request.peerAddress))
        return request.peerAddress;
    // Each proxy appends the address it saw, so reading from the right, the first
    // entry that is not one of ours is the address our nearest proxy was reached from.
    const QList<QByteArray> entries = request.forwardedFor.split(',');
    QString client = request.peerAddress;
    for (auto entry = entries.crbegin(); entry != entries.crend(); ++entry) {
        if (entry->trimmed().isEmpty())
            continue;
        client = normalAddress(*entry);
        if (!isTrustedProxy(client))
            break;
    }
    return client;
}

bool ListService::needsWorker(const HttpRequest &request)
{
    const QString path = pathOf(request.target);
    return request.method == "GET" && (path == UploadPath || path == DeletePath);
}

HttpResponse ListService::handle(const HttpRequest &request)
{
    if (request.method != "GET" && request.method != "HEAD") {
        HttpResponse response = reply(405, QStringLiteral("Only GET and HEAD are served."));
        response.headers.append(qMakePair(QByteArray("Allow"), QByteArray("GET, HEAD")));
        return response;
    }
    const std::optional<RequestTarget> target = RequestTarget::parse(request.target);
    if (!target)
        return reply(400, QStringLiteral("The request is not well-formed."));
    const QString path = target->path.toLower();
    if (path == ListPath)
        return listAll(acceptsDeflate(request.acceptEncoding));
    const bool changes = path == UploadPath || path == DeletePath;
    if (changes && request.method == "HEAD") {
        // A HEAD request, as link checkers send, must not store or delete anything.
        HttpResponse response = reply(405, QStringLiteral("Uploads and deletes are GET requests."));
        response.headers.append(qMakePair(QByteArray("Allow"), QByteArray("GET")));
        return response;
    }
    if (path == UploadPath)
        return upload(*target, clientAddress(request));
    if (path == DeletePath)
        return remove(*target, request, clientAddress(request));
    return reply(404, QStringLiteral("Not found."));
}

HttpResponse ListService::listAll(bool deflate) const
{
    const std::shared_ptr<const PublishedPage> page = m_pages.current();
    if (!page)
        return reply(503, QStringLiteral("The list is not available right now; please try again later."));
    if (!deflate)
        return {200, page->plain, {}};
    return {200, page->deflated, {{"Content-Encoding", "deflate"}, {"Vary", "Accept-Encoding"}}};
}

HttpResponse ListService::upload(const RequestTarget &target, const QString &client)
{
    QString values[5];
    bool anyValue = false;
    for (int i = 0; i < 5; ++i) {
        values[i] = target.value(UploadKeys[i]);
        if (characterCount(values[i]) > MaxValueLength)
            return reply(400, QStringLiteral("A value is longer than %1 characters.").arg(MaxValueLength));
        for (const QString &mark : CellMarks)
            if (values[i].contains(mark, Qt::CaseInsensitive))
                return reply(400, QStringLiteral("A value holds text the list page uses as a marker."));
        anyValue = anyValue || !values[i].trimmed().isEmpty();
    }
    if (!anyValue)
        return reply(400, QStringLiteral("An upload needs at least one value."));
    if (!m_uploads.take(client, m_clockMs()))
        return reply(429, QStringLiteral("Too many uploads; please wait a minute."));
    const std::optional<qint64> id = m_repository.add({0, values[0], values[1], values[2], values[3], values[4]});
    if (!id)
        return reply(503, QStringLiteral("The set could not be stored right now; please try again later."));
    m_pages.changed();
    return reply(200, GoodReply);
}

HttpResponse ListService::remove(const RequestTarget &target, const HttpRequest &request, const QString &client)
{
    // The attempt is counted before the slow hash is worked out, so guesses sent in
    // parallel can never check more passwords than the limit; the right password
    // gives its attempt back.
    if (!m_failedDeletes.take(client, m_clockMs()))
        return reply(429, QStringLiteral("Too many failed attempts; please wait a minute."));
    if (!isAdministrator(request.authorization)) {
        HttpResponse response = reply(401, QStringLiteral("Deleting needs the administrator password."));
        response.headers.append(
            qMakePair(QByteArray("WWW-Authenticate"), QByteArray("Basic realm=\"qingjian\", charset=\"UTF-8\"")));
        return response;
    }
    m_failedDeletes.giveBack(client, m_clockMs());
    bool ok = false;
    const qint64 id = target.value(IdKey).trimmed().toLongLong(&ok);
    if (!ok)
        return reply(400, QStringLiteral("The id is not a number."));
    const std::optional<bool> removed = m_repository.remove(id);
    if (!removed)
        return reply(503, QStringLiteral("The set could not be deleted right now; please try again later."));
    if (!*removed)
        return reply(404, QStringLiteral("No set has this id."));
    m_pages.changed();
    return reply(200, GoodReply);
}

bool ListService::isAdministrator(const QByteArray &authorization) const
{
    const std::optional<BasicCredentials> credentials = BasicCredentials::parse(authorization);
    if (!credentials)
        return false;
    // The hash is worked out even for a wrong user name, so the time taken tells nothing.
    const bool passwordMatches = PasswordHash::matches(m_options.adminPasswordHash, credentials->password);
    return passwordMatches && credentials->user == AdminUser;
}
