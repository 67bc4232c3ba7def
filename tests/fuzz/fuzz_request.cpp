#include "fuzzinput.h"
#include "httprequestreader.h"
#include "listpagepublisher.h"
#include "listservice.h"
#include "setrepository.h"

#include <set>

namespace {
// The sets in memory; the harness runs on one thread.
class MemoryRepository : public SetRepository
{
public:
    std::optional<QList<SharedSet>> all() override { return sets; }
    std::optional<qint64> add(const SharedSet &set) override
    {
        sets.append(set);
        sets.last().id = ++lastId;
        return lastId;
    }
    std::optional<bool> remove(qint64 id) override
    {
        return sets.removeIf([id](const SharedSet &set) { return set.id == id; }) > 0;
    }
    std::optional<QPair<qint64, qint64>> revision() override { return qMakePair(qint64(sets.size()), lastId); }

    QList<SharedSet> sets;
    qint64 lastId = 0;
};
} // namespace

// Any bytes as a whole request off the wire: read as the front end reads them, then
// answered by the service. No password is configured, so a delete never costs a hash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static MemoryRepository repository;
    static ListPagePublisher pages(repository);
    static ListService service(repository, pages, {{}, 1 << 30, 1 << 30, {QStringLiteral("127.0.0.1")}});
    static const bool built = pages.buildNow();
    FUZZ_CHECK(built);

    const auto read = HttpRequestReader::read(std::string_view(reinterpret_cast<const char *>(data), size),
                                              QStringLiteral("127.0.0.1"));
    if (const int *status = std::get_if<int>(&read)) {
        FUZZ_CHECK(*status == 400 || *status == 414 || *status == 431);
        return 0;
    }
    const HttpRequest &request = std::get<HttpRequest>(read);
    if (repository.sets.size() > 1000)
        repository.sets.clear();
    FUZZ_CHECK(request.method.size() + request.target.size() <= qsizetype(HttpRequestReader::MaxHeadBytes));
    const qsizetype before = repository.sets.size();
    const HttpResponse response = service.handle(request);
    static const std::set<int> answers{200, 400, 401, 404, 405, 429};
    FUZZ_CHECK(answers.count(response.status) == 1);
    // "good" means exactly one set more; nothing else changes what is stored.
    const bool good = response.body.contains("<p>good</p>");
    FUZZ_CHECK(repository.sets.size() == before + (good ? 1 : 0));
    FUZZ_CHECK(!good || response.status == 200);
    // The client's own name for itself never replaces what the proxy saw.
    FUZZ_CHECK(!service.clientAddress(request).isEmpty());
    return 0;
}
