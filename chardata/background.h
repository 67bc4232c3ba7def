#pragma once

#include <future>
#include <type_traits>
#include <utility>

#include <sys/resource.h>
#include <unistd.h>

// How soon something waits for work done beside the windows, and so how much of a
// busy processor the work may take from the windows' thread (its niceness). Start-up
// keeps both cores of a small machine busy; the windows' thread is served first
// and the work fills its waits for the display and the session bus.
enum class Background {
    // The window being built waits for the result before it shows: about a tenth of
    // a processor that everything else keeps busy.
    Soon = 10,
    // Nothing waits for it yet (tables for later windows): only what is left over.
    Whenever = 19,
};

// Runs work on a thread of its own at the priority that says how soon its result is
// awaited.
template <typename Work>
std::future<std::invoke_result_t<Work>> runInBackground(Background soon, Work work)
{
    return std::async(std::launch::async, [soon, work = std::move(work)]() mutable {
        setpriority(PRIO_PROCESS, gettid(), static_cast<int>(soon));
        return work();
    });
}
