// The server's answers, without a network: the client's own URL builder and page
// parser talk to the service directly, and the page comes from the real builder.
#include "listpage.h"
#include "listpagepublisher.h"
#include "listserverurls.h"
#include "listservice.h"
#include "passwordhash.h"
#include "setrepository.h"

#include <QtTest>

#include <atomic>
#include <future>
#include <mutex>

namespace {
// Not contacted: the URL builder needs an origin, and targetOf() cuts it off again.
const QString Origin = QStringLiteral("http://lists.test");
const QString Password = QStringLiteral("管理pw");

// The sets in memory, read by the page builder's thread while the test changes them.
class MemoryRepository : public SetRepository
{
public:
    std::optional<QList<SharedSet>> all() override
    {
        std::lock_guard lock(mutex);
        return reachable ? std::optional(sets) : std::nullopt;
    }
    std::optional<qint64> add(const SharedSet &set) override
    {
        std::lock_guard lock(mutex);
        if (!reachable)
            return std::nullopt;
        sets.append(set);
        sets.last().id = ++lastId;
        return lastId;
    }
    std::optional<bool> remove(qint64 id) override
    {
        std::lock_guard lock(mutex);
        if (!reachable)
            return std::nullopt;
        return sets.removeIf([id](const SharedSet &set) { return set.id == id; }) > 0;
    }
    std::optional<QPair<qint64, qint64>> revision() override
    {
        std::lock_guard lock(mutex);
        ++revisionsAsked;
        if (!reachable)
            return std::nullopt;
        return qMakePair(qint64(sets.size()), sets.isEmpty() ? 0 : sets.last().id);
    }
    // What the test does to the sets, as another server on the database would.
    template <typename Change>
    void change(Change change)
    {
        std::lock_guard lock(mutex);
        change();
    }

    std::recursive_mutex mutex;
    QList<SharedSet> sets;
    qint64 lastId = 0;
    bool reachable = true;
    // How often the page builder has looked for changes.
    std::atomic<int> revisionsAsked = 0;
};

QByteArray targetOf(const QString &url)
{
    return url.mid(Origin.size()).toLatin1();
}

// The default peer makes all requests of a test count as one client for the limits, unless a test
// names another.
HttpRequest get(const QByteArray &target, const QString &peer = QStringLiteral("10.0.0.1"))
{
    return {"GET", target, {}, {}, peer};
}

HttpRequest deleteRequest(qint64 id, const QByteArray &authorization, const QString &peer = QStringLiteral("10.0.0.1"))
{
    return {"GET", "/qjdictdel.asp?id=" + QByteArray::number(id), authorization, {}, peer};
}

// Gives the bare header value, without the header's name or a line end. The user is a parameter so
// that a test can pair the right password with the wrong name.
QByteArray basic(const QString &user, const QString &password)
{
    return "Basic " + (user + u':' + password).toUtf8().toBase64();
}

// One character is two bytes in GB18030 and six once escaped, where UTF-8 would need nine. 2,000
// characters thus take 12,000 bytes of the request line and not 18,000.
QByteArray gb18030(qsizetype characters)
{
    return QByteArray("%D7%D6").repeated(characters); // 字
}

// Puts the same text into four fields, two of them behind a prefix of their own, so one awkward
// value is tried in several places of the URL and the page. The id stays empty because the server
// assigns it.
TextbookList textbookSet(const QString &text)
{
    return {QStringLiteral("人教版"), text, QStringLiteral("课 ") + text, text, QStringLiteral("词语 ") + text, {}};
}

// The fixture: a service over a memory store with a fixed clock the test moves.
struct Fixture
{
    // The service gets its time from the lambda and not from the system, so limits refill only
    // when a test moves nowMs.
    explicit Fixture(ListService::Options options = {}, bool reachable = true)
        : service(repository, pages, withHash(std::move(options)), [this] { return nowMs.load(); })
    {
        // Set before the first build, so an unreachable store leaves the service without a page.
        // buildNow() runs here in the constructor, so a reachable store has its page before the
        // first request; start() then leaves later changes to the builder's thread.
        repository.reachable = reachable;
        pages.buildNow();
        pages.start();
    }
    static ListService::Options withHash(ListService::Options options)
    {
        // Static, so the password is hashed once and the result serves all the fixtures of the
        // run.
        static const QString hash = PasswordHash::make(Password);
        // An empty hash is replaced, so the test for a server without one has to build its service
        // itself.
        if (options.adminPasswordHash.isEmpty())
            options.adminPasswordHash = hash;
        return options;
    }
    // Takes the whole route of a client's upload, starting with the client's own URL builder, and
    // returns just the status.
    int upload(const TextbookList &set, const QString &peer = QStringLiteral("10.0.0.1"))
    {
        return service.handle(get(targetOf(ListServerUrls::upload(Origin, set)), peer)).status;
    }

    // Shows the page as last built. An upload can be missing for a moment after its 200, so
    // callers wait with QTRY_COMPARE.
    QList<TextbookList> listed()
    {
        return ListPage::parse(QString::fromUtf8(service.handle(get("/qjdictall1.asp")).body));
    }

    // The order of these members matters: the publisher is given the repository, and the service
    // is given both and reads the clock. Each must exist before its user and be destroyed after
    // it.
    MemoryRepository repository;
    ListPagePublisher pages{repository, std::chrono::milliseconds(10)};
    // Atomic because handle() reads the clock from several threads in the test with parallel
    // guesses.
    std::atomic<qint64> nowMs = 0;
    ListService service;
};
} // namespace

class TestListService : public QObject
{
    Q_OBJECT
private slots:
    void clientReadsBackExactlyWhatWasUploaded()
    {
        // Each value endangers one step of the way: & = # + and % have a meaning in a URL, < > and
        // entities in HTML, blanks at the ends or in a row are easily lost, and the two rare
        // characters need a surrogate pair each in a QString.
        const QStringList values = {QStringLiteral("有 空格  两个"),
                                    QStringLiteral("A&B"),
                                    QStringLiteral("a=b"),
                                    QStringLiteral("#1"),
                                    QStringLiteral("1+1"),
                                    QStringLiteral("100%"),
                                    QStringLiteral("x<y"),
                                    QStringLiteral("小学1年级上"),
                                    QStringLiteral("<script>alert(1)</script>"),
                                    QStringLiteral("&amp; &lt; &nbsp;"),
                                    QStringLiteral("a>b"),
                                    QStringLiteral("𠀀𪚥"),
                                    QStringLiteral("  lead and trail  ")};
        Fixture f;
        QList<TextbookList> uploaded;
        for (const QString &value : values) {
            uploaded.append(textbookSet(value));
            QCOMPARE(f.upload(uploaded.last()), 200);
        }
        QTRY_COMPARE(f.listed().size(), uploaded.size());
        const HttpResponse response = f.service.handle(get("/qjdictall1.asp"));
        QCOMPARE(response.status, 200);
        const QString page = QString::fromUtf8(response.body);
        QVERIFY(page.contains(QStringLiteral("<meta charset=\"utf-8\">")));
        // One of the values holds this tag, so its absence shows that the page builder escapes
        // what users send.
        QVERIFY(!page.contains(QStringLiteral("<script")));
        QVERIFY(!page.contains(QStringLiteral("x<y")));

        const QList<TextbookList> read = ListPage::parse(page);
        QCOMPARE(read.size(), uploaded.size());
        for (qsizetype i = 0; i < read.size(); ++i) {
            TextbookList expected = uploaded[i];
            // The memory store numbers from 1, so the set at index 0 is expected with the id "1".
            expected.id = QString::number(i + 1); // upload order, oldest first
            QCOMPARE(read[i], expected);
        }
    }

    void pageFollowsEveryChangeAlsoFromElsewhere()
    {
        Fixture f;
        const QByteArray admin = basic(QStringLiteral("admin"), Password);
        auto listed = [&f] {
            QStringList names;
            for (const TextbookList &set : f.listed())
                names.append(set.grade);
            return names;
        };
        QCOMPARE(f.upload(textbookSet(QStringLiteral("a"))), 200);
        QCOMPARE(f.upload(textbookSet(QStringLiteral("b"))), 200);
        QTRY_COMPARE(listed(), QStringList({"a", "b"}));
        // The second upload, "b", got the id 2.
        QCOMPARE(f.service.handle(deleteRequest(2, admin)).status, 200);
        QTRY_COMPARE(listed(), QStringList{"a"});
        QCOMPARE(f.upload(textbookSet(QStringLiteral("c"))), 200);
        QTRY_COMPARE(listed(), QStringList({"a", "c"}));
        // Another server on the same database: one removed, one added, as many as before.
        f.repository.change([&f] {
            // Before this step the revision is two sets with last id 3; afterwards it is two sets
            // with last id 4. The number alone would not show the change.
            f.repository.sets.removeFirst();
            f.repository.sets.append({++f.repository.lastId, {}, QStringLiteral("d"), {}, {}, {}});
        });
        QTRY_COMPARE(listed(), QStringList({"c", "d"}));
    }

    void pageIsDeflatedForClientsThatAcceptIt_data()
    {
        QTest::addColumn<QByteArray>("acceptEncoding");
        QTest::addColumn<bool>("deflated");
        QTest::newRow("browser") << QByteArray("gzip, deflate, br") << true;
        // Names of encodings ignore case in HTTP, and any quality above zero still accepts the
        // encoding.
        QTest::newRow("upper case with quality") << QByteArray("DEFLATE;q=0.5") << true;
        // A quality of zero forbids the encoding, so finding the word in the header is not enough.
        QTest::newRow("refused") << QByteArray("gzip, deflate;q=0") << false;
        QTest::newRow("none") << QByteArray() << false;
        QTest::newRow("gzip only") << QByteArray("gzip") << false;
    }
    void pageIsDeflatedForClientsThatAcceptIt()
    {
        QFETCH(QByteArray, acceptEncoding);
        QFETCH(bool, deflated);
        Fixture f;
        // Filled through the repository and not by uploads, so the upload limit plays no part.
        // Only six different texts repeat, which makes the page compress well.
        for (int i = 0; i < 200; ++i)
            f.repository.add({0, QStringLiteral("人教版"), QStringLiteral("小学%1年级上").arg(i % 6), {}, {}, {}});
        QTRY_COMPARE(f.listed().size(), 200);
        const QByteArray plain = f.service.handle(get("/qjdictall1.asp")).body;
        HttpRequest request = get("/qjdictall1.asp");
        request.acceptEncoding = acceptEncoding;
        // The second round asks for the same page again, so an answer kept from the first has to
        // be just as good as a new one.
        for (int round = 0; round < 2; ++round) {
            const HttpResponse response = f.service.handle(request);
            QCOMPARE(response.status, 200);
            QCOMPARE(response.headers.contains(qMakePair(QByteArray("Content-Encoding"), QByteArray("deflate"))),
                     deflated);
            if (!deflated) {
                QCOMPARE(response.body, plain);
                continue;
            }
            QVERIFY(response.body.size() < plain.size() / 5);
            QByteArray sized(4, '\0');
            // qUncompress() expects the unpacked size as four big-endian bytes before the zlib
            // data, which an HTTP body does not carry. A page of 1000 bytes would need 00 00 03 E8
            // in front.
            qToBigEndian(quint32(plain.size()), sized.data());
            QCOMPARE(qUncompress(sized + response.body), plain);
        }
    }

    void emptyListIsStillAListPage()
    {
        Fixture f;
        const HttpResponse response = f.service.handle(get("/qjdictall1.asp"));
        QCOMPARE(response.status, 200);
        // Tells a list without sets from a page that is no list at all; the parser gives no sets
        // for this one.
        QVERIFY(ListPage::isListPage(QString::fromUtf8(response.body)));
        QVERIFY(ListPage::parse(QString::fromUtf8(response.body)).isEmpty());
    }

    void decodesOlderClientsBytesAndMissingKeys_data()
    {
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<SharedSet>("stored");
        // The last value is one character written as a four-byte sequence, the longest form in
        // GB18030; the others take two bytes each.
        QTest::newRow("GB18030 escapes") << QByteArray(
            "/qjdict.asp?chubanshe=%C8%CB%BD%CC%B0%E6&nianji=%D2%BB&mingzi=a&zi=%C8%CB&ci=%95%32%82%36")
                                         << SharedSet{1, "人教版", "一", "a", "人", "𠀀"};
        // "%D2%BB" alone is valid UTF-8 ("һ"); the request's other bytes show it is GB18030.
        QTest::newRow("GB18030 that looks like UTF-8")
            << QByteArray("/qjdict.asp?chubanshe=%D2%BB&nianji=%C8%CB") << SharedSet{1, "一", "人", "", "", ""};
        // A bare plus stands for a space while %2B stands for a real plus, so the plus has to be
        // replaced before the escapes are decoded.
        QTest::newRow("plus is space") << QByteArray("/qjdict.asp?chubanshe=a+b&nianji=&mingzi=%2B&zi=z&ci=c")
                                       << SharedSet{1, "a b", "", "+", "z", "c"};
        QTest::newRow("missing keys are empty")
            << QByteArray("/qjdict.asp?zi=%E5%A4%A7") << SharedSet{1, "", "", "", "大", ""};
        // Covers three rules at once: the path ignores case, the first "zi" wins over the second,
        // and "ci" without an equals sign counts as empty.
        QTest::newRow("first of a repeated key")
            << QByteArray("/QJDICT.ASP?zi=1&zi=2&ci") << SharedSet{1, "", "", "", "1", ""};
    }
    void decodesOlderClientsBytesAndMissingKeys()
    {
        QFETCH(QByteArray, target);
        QFETCH(SharedSet, stored);
        Fixture f;
        const HttpResponse response = f.service.handle(get(target));
        QCOMPARE(response.status, 200);
        QVERIFY(response.body.contains("good"));
        // Compares the whole store, so exactly one set with the id 1 must be there.
        QCOMPARE(f.repository.sets, QList<SharedSet>{stored});
    }

    void refusesBadUploadsAndStoresNothing_data()
    {
        // Exactly the longest length allowed; the rows add one character to it to get the first
        // that is refused.
        const QByteArray longest(ListService::MaxValueLength, 'a');
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<int>("status");
        QTest::newRow("longest value") << QByteArray("/qjdict.asp?zi=" + longest) << 200;
        // Counted in characters: 2,000 Chinese characters fit in a request line only as GB18030.
        QTest::newRow("longest Chinese value")
            << QByteArray("/qjdict.asp?zi=" + gb18030(ListService::MaxValueLength)) << 200;
        QTest::newRow("Chinese value too long")
            << QByteArray("/qjdict.asp?zi=" + gb18030(ListService::MaxValueLength + 1)) << 400;
        QTest::newRow("value too long") << QByteArray("/qjdict.asp?zi=" + longest + "a") << 400;
        QTest::newRow("malformed escape") << QByteArray("/qjdict.asp?zi=%zz") << 400;
        QTest::newRow("cut escape at end") << QByteArray("/qjdict.asp?zi=%4") << 400;
        QTest::newRow("escaped NUL") << QByteArray("/qjdict.asp?zi=a%00b") << 400;
        // The length is given because the constructor would otherwise stop at the NUL: 15 bytes up
        // to the equals sign and three for the value make 18.
        QTest::newRow("raw NUL") << QByteArray("/qjdict.asp?zi=a\0b", 18) << 400;
        QTest::newRow("neither UTF-8 nor GB18030") << QByteArray("/qjdict.asp?zi=%FF%FF") << 400;
        QTest::newRow("malformed path") << QByteArray("/qjdict%.asp?zi=a") << 400;
        QTest::newRow("holds a cell colour") << QByteArray("/qjdict.asp?ci=FF99FF") << 400;
        // Nothing of a value may go missing: a sequence cut short is refused, not dropped.
        QTest::newRow("GB18030 cut short") << QByteArray("/qjdict.asp?zi=abc%81") << 400;
        // These two bytes begin a four-byte sequence whose second half is missing.
        QTest::newRow("GB18030 cut after two bytes") << QByteArray("/qjdict.asp?zi=%81%30") << 400;
        // One complete character is followed by two of the three bytes of another, so the valid
        // start must not save the value.
        QTest::newRow("UTF-8 cut short") << QByteArray("/qjdict.asp?zi=%E5%A4%A7%E5%A4") << 400;
        // The tab is the one control character among these rows that is accepted.
        QTest::newRow("tab") << QByteArray("/qjdict.asp?ci=a%09b") << 200;
        QTest::newRow("CR") << QByteArray("/qjdict.asp?ci=a%0Db") << 400;
        QTest::newRow("LF") << QByteArray("/qjdict.asp?ci=a%0Ab") << 400;
        // The other bytes make this request GB18030, so control characters have to be refused
        // after that decoding as well.
        QTest::newRow("CR in GB18030") << QByteArray("/qjdict.asp?chubanshe=%C8%CB%0D&zi=a") << 400;
        QTest::newRow("DEL") << QByteArray("/qjdict.asp?ci=a%7F") << 400;
        // The two bytes are valid UTF-8 for U+0085, so only a check of the decoded character can
        // refuse them.
        QTest::newRow("C1 control") << QByteArray("/qjdict.asp?ci=a%C2%85") << 400;
        // The control character sits in the name of a parameter that is not used, and the request
        // is refused all the same.
        QTest::newRow("control in a key") << QByteArray("/qjdict.asp?zi=a&x%0D=1") << 400;
        QTest::newRow("no values") << QByteArray("/qjdict.asp") << 400;
        QTest::newRow("only empty values") << QByteArray("/qjdict.asp?chubanshe=&nianji=&mingzi=&zi=&ci=") << 400;
        // After decoding, these are only spaces and a tab. Each is allowed within a text, but
        // together they hold nothing to store.
        QTest::newRow("only blanks") << QByteArray("/qjdict.asp?zi=+%20&ci=%09") << 400;
    }
    void refusesBadUploadsAndStoresNothing()
    {
        QFETCH(QByteArray, target);
        QFETCH(int, status);
        Fixture f;
        const HttpResponse response = f.service.handle(get(target));
        QCOMPARE(response.status, status);
        // A refusal must leave the store empty, whatever part of the request was already decoded.
        QCOMPARE(f.repository.sets.size(), status == 200 ? 1 : 0);
        QCOMPARE(response.body.contains("good"), status == 200);
    }

    void uploadsAreLimitedPerClientAddress()
    {
        // Allows three uploads a minute. The clock stands still, so the fourth is refused however
        // long the test takes.
        Fixture f({{}, 3, 5, {}});
        for (int i = 0; i < 3; ++i)
            QCOMPARE(f.upload(textbookSet(QString::number(i))), 200);
        QCOMPARE(f.upload(textbookSet(QStringLiteral("late"))), 429);
        QCOMPARE(f.upload(textbookSet(QStringLiteral("other")), QStringLiteral("10.0.0.2")), 200);
        f.nowMs += 20000; // a third of a minute gives back one upload
        QCOMPARE(f.upload(textbookSet(QStringLiteral("later"))), 200);
        // 20,000 ms gave back exactly one upload, which "later" has just used.
        QCOMPARE(f.upload(textbookSet(QStringLiteral("too soon"))), 429);
        // Three uploads at first, one from the other address and one after the wait; the two
        // refused ones left nothing behind.
        QCOMPARE(f.repository.sets.size(), 5);
    }

    void countedAddressIsTheOneTheNearestTrustedProxySaw_data()
    {
        QTest::addColumn<QString>("peer");
        QTest::addColumn<QByteArray>("forwardedFor");
        QTest::addColumn<QString>("counted");
        // The peer is not a trusted proxy, so its header is ignored.
        QTest::newRow("direct client naming another") << "10.9.9.9" << QByteArray("192.0.2.99") << "10.9.9.9";
        QTest::newRow("proxy") << "127.0.0.1" << QByteArray("192.0.2.7") << "192.0.2.7";
        QTest::newRow("proxy, without the header") << "127.0.0.1" << QByteArray() << "127.0.0.1";
        // The client's own header comes first; the proxy appends what it saw.
        QTest::newRow("client names itself first")
            << "127.0.0.1" << QByteArray("203.0.113.9, 192.0.2.8") << "192.0.2.8";
        // Two header lines, as the front end joins them: the proxy's own line is last.
        QTest::newRow("client's own line before the proxy's")
            << "127.0.0.1" << QByteArray("203.0.113.9,192.0.2.8") << "192.0.2.8";
        QTest::newRow("chain of trusted proxies")
            << "127.0.0.1" << QByteArray("203.0.113.9, 192.0.2.9, 10.0.0.5") << "192.0.2.9";
        // A socket that takes both IPv4 and IPv6 reports IPv4 peers in this form, which has to
        // match the plain address in the list of proxies.
        QTest::newRow("proxy seen as IPv6-mapped") << "::ffff:127.0.0.1" << QByteArray("192.0.2.7") << "192.0.2.7";
        QTest::newRow("empty entries") << "127.0.0.1" << QByteArray("192.0.2.7, ,") << "192.0.2.7";
    }
    void countedAddressIsTheOneTheNearestTrustedProxySaw()
    {
        QFETCH(QString, peer);
        QFETCH(QByteArray, forwardedFor);
        QFETCH(QString, counted);
        Fixture f({{}, 1, 5, {QStringLiteral("127.0.0.1"), QStringLiteral("10.0.0.5")}});
        HttpRequest request = get("/qjdict.asp?zi=x", peer);
        request.forwardedFor = forwardedFor;
        QCOMPARE(f.service.clientAddress(request), counted);
    }

    void uploadLimitCountsTheClientBehindTheProxy()
    {
        Fixture f({{}, 1, 5, {QStringLiteral("127.0.0.1")}});
        // The peer stays the same for every request, so only the header can tell the clients
        // apart.
        auto viaProxy = [&f](const QByteArray &forwardedFor) {
            HttpRequest request = get(targetOf(ListServerUrls::upload(Origin, textbookSet(QStringLiteral("x")))),
                                      QStringLiteral("127.0.0.1"));
            request.forwardedFor = forwardedFor;
            return f.service.handle(request).status;
        };
        QCOMPARE(viaProxy("192.0.2.7"), 200);
        QCOMPARE(viaProxy("192.0.2.8"), 200);
        QCOMPARE(viaProxy("192.0.2.8"), 429);
        // Naming another address first changes nothing.
        QCOMPARE(viaProxy("198.51.100.1, 192.0.2.8"), 429);
    }

    void deleteNeedsTheAdministrator_data()
    {
        QTest::addColumn<QByteArray>("authorization");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("no credentials") << QByteArray() << false;
        // Differs from the right password only in the case of two letters.
        QTest::newRow("wrong password") << basic("admin", "管理PW") << false;
        QTest::newRow("empty password") << basic("admin", "") << false;
        QTest::newRow("other user") << basic("teacher", Password) << false;
        QTest::newRow("not base64") << QByteArray("Basic ***") << false;
        // Carries the right name and password, so only the scheme can be the reason to refuse.
        QTest::newRow("other scheme") << QByteArray("Bearer ")
                + (QStringLiteral("admin:") + Password).toUtf8().toBase64()
                                      << false;
        QTest::newRow("administrator") << basic("admin", Password) << true;
        // HTTP compares the name of the scheme without regard to case.
        QTest::newRow("scheme in lower case")
            << QByteArray("basic ") + (QStringLiteral("admin:") + Password).toUtf8().toBase64() << true;
    }
    void deleteNeedsTheAdministrator()
    {
        QFETCH(QByteArray, authorization);
        QFETCH(bool, allowed);
        Fixture f;
        QCOMPARE(f.upload(textbookSet(QStringLiteral("a"))), 200);
        QCOMPARE(f.upload(textbookSet(QStringLiteral("b"))), 200);
        const HttpResponse response = f.service.handle(deleteRequest(1, authorization));
        QCOMPARE(response.status, allowed ? 200 : 401);
        QCOMPARE(response.body.contains("good"), allowed);
        QCOMPARE(f.repository.sets.size(), allowed ? 1 : 2);
        // Holds in both cases: a permitted delete of 1 leaves 2, and a refused one leaves both
        // with 2 at the end. Deleting the wrong set would show here.
        QCOMPARE(f.repository.sets.last().id, 2);
        if (!allowed)
            QVERIFY(std::any_of(response.headers.cbegin(), response.headers.cend(),
                                [](const auto &header) { return header.first == "WWW-Authenticate"; }));
    }

    void deleteAnswersForIdsThatDoNotFit()
    {
        Fixture f;
        const QByteArray admin = basic(QStringLiteral("admin"), Password);
        // The credentials are right in all three requests, so the id alone decides: 400 when it is
        // no number or missing, 404 when no set has it.
        QCOMPARE(f.service.handle({"GET", "/qjdictdel.asp?id=abc", admin, {}, "10.0.0.1"}).status, 400);
        QCOMPARE(f.service.handle({"GET", "/qjdictdel.asp", admin, {}, "10.0.0.1"}).status, 400);
        QCOMPARE(f.service.handle(deleteRequest(99, admin)).status, 404);
    }

    void withoutStoredHashNoDeleteIsAllowed()
    {
        MemoryRepository repository;
        ListPagePublisher pages(repository);
        // Built without Fixture, which would fill in a hash. The page is not built either, since a
        // delete does not need it.
        ListService service(repository, pages, {});
        repository.add({});
        // An empty password against an empty hash is the pair most likely to match by mistake.
        QCOMPARE(service.handle(deleteRequest(1, basic(QStringLiteral("admin"), QString()))).status, 401);
        QCOMPARE(service.handle(deleteRequest(1, basic(QStringLiteral("admin"), QStringLiteral("x")))).status, 401);
        QCOMPARE(repository.sets.size(), 1);
    }

    void failedDeletesAreLimitedPerClientAddress()
    {
        Fixture f({{}, 60, 2, {}});
        QCOMPARE(f.upload(textbookSet(QStringLiteral("a"))), 200);
        const QByteArray wrong = basic(QStringLiteral("admin"), QStringLiteral("guess"));
        const QByteArray right = basic(QStringLiteral("admin"), Password);
        QCOMPARE(f.service.handle(deleteRequest(1, wrong)).status, 401);
        QCOMPARE(f.service.handle(deleteRequest(1, wrong)).status, 401);
        // Past the limit even the right password waits, so guessing gains nothing.
        QCOMPARE(f.service.handle(deleteRequest(1, right)).status, 429);
        // The limit belongs to one address, so the administrator can still delete from another
        // while the first one waits.
        QCOMPARE(f.service.handle(deleteRequest(1, right, QStringLiteral("10.0.0.2"))).status, 200);
        QCOMPARE(f.upload(textbookSet(QStringLiteral("b"))), 200);
        // At two a minute, 30,000 ms gives back one attempt, which the delete below uses. The set
        // uploaded just before has the id 2.
        f.nowMs += 30000;
        QCOMPARE(f.service.handle(deleteRequest(2, right)).status, 200);
    }

    void parallelGuessesCheckNoMorePasswordsThanTheLimit()
    {
        // The clock does not move, so no attempt is given back while the hashes are worked out: of
        // 20 guesses exactly 5 get a 401 and 15 a 429.
        Fixture f({{}, 60, 5, {}});
        QCOMPARE(f.upload(textbookSet(QStringLiteral("a"))), 200);
        const QByteArray wrong = basic(QStringLiteral("admin"), QStringLiteral("guess"));
        std::vector<std::future<int>> guesses;
        for (int i = 0; i < 20; ++i)
            guesses.push_back(std::async(std::launch::async,
                                         [&f, &wrong] { return f.service.handle(deleteRequest(1, wrong)).status; }));
        QList<int> statuses;
        for (std::future<int> &guess : guesses)
            statuses.append(guess.get());
        // Each 401 is one hash worked out; the rest were turned away before hashing.
        QCOMPARE(statuses.count(401), 5);
        QCOMPARE(statuses.count(429), 15);
    }

    void rightPasswordDoesNotUseUpTheLimit()
    {
        Fixture f({{}, 60, 2, {}});
        const QByteArray right = basic(QStringLiteral("admin"), Password);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(f.upload(textbookSet(QString::number(i))), 200);
        // Four deletes succeed in a row under a limit of two, with the clock standing still, so a
        // right password must not stay counted as a failure.
        for (qint64 id = 1; id <= 4; ++id)
            QCOMPARE(f.service.handle(deleteRequest(id, right)).status, 200);
    }

    void unreachableDatabaseGives503AndRecovers()
    {
        Fixture f({}, false);
        QCOMPARE(f.service.handle(get("/qjdictall1.asp")).status, 503);
        QCOMPARE(f.upload(textbookSet(QStringLiteral("a"))), 503);
        QCOMPARE(f.service.handle(deleteRequest(1, basic(QStringLiteral("admin"), Password))).status, 503);
        f.repository.change([&f] { f.repository.reachable = true; });
        QCOMPARE(f.upload(textbookSet(QStringLiteral("a"))), 200);
        QTRY_COMPARE(f.listed().size(), 1);
        // Once built, the page outlives the database going away; changes wait for it.
        f.repository.change([&f] { f.repository.reachable = false; });
        QCOMPARE(f.upload(textbookSet(QStringLiteral("b"))), 503);
        const int asked = f.repository.revisionsAsked;
        QTRY_VERIFY(f.repository.revisionsAsked >= asked + 2); // the builder has met the database gone
        QCOMPARE(f.service.handle(get("/qjdictall1.asp")).status, 200);
        QCOMPARE(f.listed().size(), 1);
    }

    void servesNothingElse_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<int>("status");
        QTest::newRow("root") << QByteArray("GET") << QByteArray("/") << 404;
        QTest::newRow("a folder") << QByteArray("GET") << QByteArray("/data/") << 404;
        QTest::newRow("a file") << QByteArray("GET") << QByteArray("/sets.sqlite") << 404;
        // The path is compared as it was sent; resolving the dots would lead to the list and a
        // 200.
        QTest::newRow("dot segments") << QByteArray("GET") << QByteArray("/x/../qjdictall1.asp") << 404;
        QTest::newRow("HEAD of the list") << QByteArray("HEAD") << QByteArray("/qjdictall1.asp") << 200;
        // HEAD is meant only for reading, so it works for the list but must not store or delete
        // anything.
        QTest::newRow("HEAD upload") << QByteArray("HEAD") << QByteArray("/qjdict.asp?zi=a") << 405;
        QTest::newRow("POST upload") << QByteArray("POST") << QByteArray("/qjdict.asp?zi=a") << 405;
        QTest::newRow("DELETE") << QByteArray("DELETE") << QByteArray("/qjdictdel.asp?id=1") << 405;
    }
    void servesNothingElse()
    {
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, target);
        QFETCH(int, status);
        Fixture f;
        QCOMPARE(f.service.handle({method, target, {}, {}, "10.0.0.1"}).status, status);
        QVERIFY(f.repository.sets.isEmpty());
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestListService)
#include "tst_listservice.moc"
