#pragma once
// Work on a list spread over the processor's cores, its results taken in the list's order: a command
// over many files prints exactly what it would print working through them one by one.

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <vector>

namespace quorbix::cli {

// The cores this process may run on (taskset narrows them), at least 1.
unsigned availableCores();

// Calls work(i, scratch) for i from 0 to count - 1 on up to `threads` threads, the calling thread one
// of them, each with a Scratch of its own that it keeps from item to item, and take(i, result) on the
// calling thread for each i in turn, as soon as that result is ready. Items are taken up at most 32
// a thread ahead of take, so that results do not pile up but threads seldom wait for one another; while
// its next result is not ready, the calling thread works on an item itself. An exception from work is thrown from here when
// its item's turn comes. With one thread (or one item) nothing else is started.
template <class Scratch, class Work, class Take>
void inOrder(std::size_t count, unsigned threads, Work work, Take take) {
    using Result = std::invoke_result_t<Work&, std::size_t, Scratch&>;
    Scratch own;
    if (threads <= 1 || count <= 1) {
        for (std::size_t i = 0; i < count; ++i) {
            take(i, work(i, own));
        }
        return;
    }
    struct Slot {
        std::optional<Result> result;
        std::exception_ptr error;
        bool ready = false;
    };
    const std::size_t window = 32 * static_cast<std::size_t>(threads);
    std::vector<Slot> slots(window);
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t next = 0;  // the next item to take up
    std::size_t taken = 0; // the items handed to take so far
    bool stop = false;

    // Takes up the next item, if there is one within the window, and works on it; false if none.
    // Called and left with the mutex held.
    const auto workOnNext = [&](std::unique_lock<std::mutex>& lock, Scratch& scratch) {
        if (next >= count || next >= taken + window) {
            return false;
        }
        const std::size_t i = next++;
        lock.unlock();
        Slot done;
        try {
            done.result.emplace(work(i, scratch));
        } catch (...) {
            done.error = std::current_exception();
        }
        done.ready = true;
        lock.lock();
        slots[i % window] = std::move(done);
        changed.notify_all();
        return true;
    };
    const auto worker = [&] {
        Scratch scratch;
        std::unique_lock lock(mutex);
        while (!stop && next < count) {
            if (!workOnNext(lock, scratch)) {
                changed.wait(lock);
            }
        }
    };
    // Joins the workers however this function is left.
    struct Pool {
        std::vector<std::thread> threads;
        std::mutex& mutex;
        std::condition_variable& changed;
        bool& stop;
        ~Pool() {
            {
                const std::lock_guard lock(mutex);
                stop = true;
            }
            changed.notify_all();
            for (std::thread& thread : threads) {
                thread.join();
            }
        }
    } pool{{}, mutex, changed, stop};
    for (unsigned t = 1; t < threads && t < count; ++t) {
        pool.threads.emplace_back(worker);
    }
    for (std::size_t i = 0; i < count; ++i) {
        Slot slot;
        {
            std::unique_lock lock(mutex);
            while (!slots[i % window].ready) {
                if (!workOnNext(lock, own)) {
                    changed.wait(lock);
                }
            }
            slot = std::move(slots[i % window]);
            slots[i % window] = Slot{};
            taken = i + 1;
        }
        changed.notify_all();
        if (slot.error) {
            std::rethrow_exception(slot.error);
        }
        take(i, std::move(*slot.result));
    }
}

} // namespace quorbix::cli
