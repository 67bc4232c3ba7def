#pragma once

#include "background.h"

#include <functional>
#include <future>
#include <memory>
#include <utility>

// A table the whole program reads, built once per run and shared by every copy of
// this handle, which only reads it. It is built by the first read, or ahead of the
// first read on a thread of its own once prepare() is called: the program prepares
// its tables when the first window has been painted, so building them never delays
// it. A read while the table is being prepared waits for it.
template <typename T>
class SharedTable
{
public:
    explicit SharedTable(std::function<T()> build)
        : m_table(std::async(std::launch::deferred, std::move(build)).share())
    { }

    // A table already at hand.
    static SharedTable ready(T table)
    {
        std::promise<T> made;
        made.set_value(std::move(table));
        return SharedTable(made.get_future().share());
    }

    // Starts building the table on a thread of its own at the lowest priority, so
    // a busy machine serves the windows first. Returns at once; a second call does
    // nothing.
    void prepare() const
    {
        if (!m_preparing->valid())
            *m_preparing = runInBackground(Background::Whenever, [table = m_table] { table.wait(); });
    }

    const T &get() const { return m_table.get(); }
    const T *operator->() const { return &get(); }

private:
    explicit SharedTable(std::shared_future<T> table)
        : m_table(std::move(table))
    { }

    std::shared_future<T> m_table;
    // Shared by the copies; the last one to go waits for a build still running.
    std::shared_ptr<std::future<void>> m_preparing = std::make_shared<std::future<void>>();
};
