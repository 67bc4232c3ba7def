#include "listservice.h"

#include "basiccredentials.h"
#include "listpagemarkup.h"
#include "passwordhash.h"
#include "requesttarget.h"
#include "setrepository.h"

#include <QElapsedTimer>

namespace {
const QString AdminUser = QStringLiteral("admin");
const QStringList UploadKeys = {QStringLiteral("chubanshe"), QStringLiteral("nianji"), QStringLiteral("mingzi"),
                                QStringLiteral("zi"), QStringLiteral("ci")};
// The client finds a set's cells by these colours anywhere in the page, so a value
// holding one would be read back as the start of another cell.
const QStringList CellMarks = {QStringLiteral("ff88ff"), QStringLiteral("ff99ff")};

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

std::function<qint64()> steadyClock()
{
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return [timer] { return timer->elapsed(); };
}
} // namespace

ListService::ListService(SetRepository &repository, Options options, std::function<qint64()> clockMs)
    : m_repository(repository),
      m_options(std::move(options)),
      m_clockMs(clockMs ? std::move(clockMs) : steadyClock()),
      m_uploads(m_options.uploadsPerMinute),
      m_failedDeletes(m_options.failedDeletesPerMinute)
{
}

QString ListService::clientAddress(const HttpRequest &request) const
{
    if (request.forwardedFor.isEmpty() || !m_options.trustedProxies.contains(request.peerAddress))
        return request.peerAddress;
    // The proxy appends the address it saw last; earlier entries are the client's word.
    const QByteArray last = request.forwardedFor.split(',').constLast().trimmed();
    return last.isEmpty() ? request.peerAddress : QString::fromLatin1(last);
}

HttpResponse ListService::handle(const HttpRequest &request)
{
    if (request.method != "GET" && request.method != "HEAD") {
        HttpResponse response = reply(405, QStringLiteral("Only GET and HEAD are served."));
        response.headers.append(qMakePair(QByteArray("Allow"), QByteArray("GET, HEAD")));
        return response;
    }
    const qsizetype requestLineBytes = request.method.size() + 1 + request.target.size() + 9; // + " HTTP/1.1"
    if (requestLineBytes > MaxRequestLineBytes)
        return reply(400, QStringLiteral("The request is too long."));
    const std::optional<RequestTarget> target = RequestTarget::parse(request.target);
    if (!target)
        return reply(400, QStringLiteral("The request is not well-formed."));
    const QString path = target->path.toLower();
    if (path == QLatin1String("/qjdictall1.asp"))
        return listAll(acceptsDeflate(request.acceptEncoding));
    const bool changes = path == QLatin1String("/qjdict.asp") || path == QLatin1String("/qjdictdel.asp");
    if (changes && request.method == "HEAD") {
        // A HEAD request, as link checkers send, must not store or delete anything.
        HttpResponse response = reply(405, QStringLiteral("Uploads and deletes are GET requests."));
        response.headers.append(qMakePair(QByteArray("Allow"), QByteArray("GET")));
        return response;
    }
    if (path == QLatin1String("/qjdict.asp"))
        return upload(*target, clientAddress(request));
    if (path == QLatin1String("/qjdictdel.asp"))
        return remove(*target, request, clientAddress(request));
    return reply(404, QStringLiteral("Not found."));
}

HttpResponse ListService::listAll(bool deflate)
{
    const HttpResponse unavailable = reply(503, QStringLiteral("The list is not available right now; please try again later."));
    // Read before the sets: a change in between makes the next request build again.
    const std::optional<QPair<qint64, qint64>> revision = m_repository.revision();
    if (!revision)
        return unavailable;
    {
        std::lock_guard lock(m_cacheMutex);
        if (m_cache.revision == *revision)
            return pageResponse(deflate);
    }
    const std::optional<QList<SharedSet>> sets = m_repository.all();
    if (!sets)
        return unavailable;
    const QByteArray page = ListPageMarkup::page(*sets);
    std::lock_guard lock(m_cacheMutex);
    m_cache = {*revision, page, {}};
    return pageResponse(deflate);
}

// Called with the cache locked.
HttpResponse ListService::pageResponse(bool deflate)
{
    if (!deflate)
        return {200, m_cache.page, {}};
    // HTTP's "deflate" is the zlib format, which qCompress writes after a 4-byte length.
    if (m_cache.deflated.isEmpty())
        m_cache.deflated = qCompress(m_cache.page, 6).mid(4);
    return {200, m_cache.deflated, {{"Content-Encoding", "deflate"}, {"Vary", "Accept-Encoding"}}};
}

HttpResponse ListService::upload(const RequestTarget &target, const QString &client)
{
    QString values[5];
    for (int i = 0; i < 5; ++i) {
        values[i] = target.value(UploadKeys[i]);
        if (characterCount(values[i]) > MaxValueLength)
            return reply(400, QStringLiteral("A value is longer than %1 characters.").arg(MaxValueLength));
        for (const QString &mark : CellMarks)
            if (values[i].contains(mark, Qt::CaseInsensitive))
                return reply(400, QStringLiteral("A value holds text the list page uses as a marker."));
    }
    if (!m_uploads.take(client, m_clockMs()))
        return reply(429, QStringLiteral("Too many uploads; please wait a minute."));
    const std::optional<qint64> id = m_repository.add({0, values[0], values[1], values[2], values[3], values[4]});
    if (!id)
        return reply(503, QStringLiteral("The set could not be stored right now; please try again later."));
    return reply(200, QStringLiteral("good"));
}

HttpResponse ListService::remove(const RequestTarget &target, const HttpRequest &request, const QString &client)
{
    if (!m_failedDeletes.allows(client, m_clockMs()))
        return reply(429, QStringLiteral("Too many failed attempts; please wait a minute."));
    if (!isAdministrator(request.authorization)) {
        m_failedDeletes.spend(client, m_clockMs());
        HttpResponse response = reply(401, QStringLiteral("Deleting needs the administrator password."));
        response.headers.append(qMakePair(QByteArray("WWW-Authenticate"), 
                                          QByteArray("Basic realm=\"qingjian\", charset=\"UTF-8\"")));
        return response;
    }
    bool ok = false;
    const qint64 id = target.value(QStringLiteral("id")).trimmed().toLongLong(&ok);
    if (!ok)
        return reply(400, QStringLiteral("The id is not a number."));
    const std::optional<bool> removed = m_repository.remove(id);
    if (!removed)
        return reply(503, QStringLiteral("The set could not be deleted right now; please try again later."));
    if (!*removed)
        return reply(404, QStringLiteral("No set has this id."));
    return reply(200, QStringLiteral("good"));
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
