#pragma once

#include <functional>
#include <future>
#include <utility>

#include <sys/resource.h>
#include <unistd.h>

// A table the whole program reads, built once per run and shared by every copy of
// this handle, which only reads it. Building starts on a thread of its own when the
// handle is made, so no window waits for a table it does not need yet; or, for a
// table few runs need, on the first read. A read waits for the build while it is
// not done.
template <typename T>
class SharedTable
{
public:
    enum class Build { Now, OnFirstRead };

    SharedTable(Build when, std::function<T()> build)
        : m_table(when == Build::Now ? std::async(std::launch::async, inTheBackground, std::move(build)).share()
                                     : std::async(std::launch::deferred, std::move(build)).share())
    {
    }

    // A table already at hand.
    static SharedTable ready(T table)
    {
        std::promise<T> made;
        made.set_value(std::move(table));
        return SharedTable(made.get_future().share());
    }

    const T &get() const { return m_table.get(); }
    const T *operator->() const { return &get(); }

private:
    // Built at the lowest priority: on a busy machine the window being shown comes
    // first, and a reader waiting for the table leaves it the processor.
    static T inTheBackground(std::function<T()> build)
    {
        setpriority(PRIO_PROCESS, gettid(), 19);
        return build();
    }

    explicit SharedTable(std::shared_future<T> table)
        : m_table(std::move(table))
    {
    }

    std::shared_future<T> m_table;
};
