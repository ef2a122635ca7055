#pragma once
// Writes this editor's recovery copy on a thread of its own, so that the author never waits for the
// disk or for the copy's hash. Only the newest copy matters: a write that is still waiting when a newer
// one comes is dropped, and a removal drops a waiting write.

#include "app/recovery/RecoveryFolder.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace quorbix {

class RecoveryWriter {
public:
    // Told on the writer's thread how each write went: nothing when it worked, else why not.
    using Written = std::function<void(const std::optional<QString>& failure)>;

    RecoveryWriter(RecoveryFolder& folder, Written written);
    // Finishes the write under way; one still waiting is dropped.
    ~RecoveryWriter();
    RecoveryWriter(const RecoveryWriter&) = delete;
    RecoveryWriter& operator=(const RecoveryWriter&) = delete;

    void write(RecoveryCopy copy);
    void remove();
    // On the calling thread, once nothing is under way: for the moments that must not end before the
    // copy is on disk (or gone).
    std::optional<QString> writeNow(const RecoveryCopy& copy);
    void removeNow();

private:
    struct Job {
        bool remove = false;
        RecoveryCopy copy;
    };

    void run();
    // Waits until the thread has nothing under way or waiting, and keeps it so while the lock is held.
    std::unique_lock<std::mutex> idle();

    RecoveryFolder& m_folder;
    Written m_written;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<Job> m_waiting;
    bool m_busy = false;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace quorbix
