/*
 * Runs one thread that takes the waiting job under m_mutex, then writes or removes the recovery
 * copy with the lock let go and m_busy set meanwhile. write and remove put their job in place of
 * any waiting one and wake the thread. writeNow and removeNow drop the waiting job, wait for
 * m_busy to clear and act while holding the lock, so the thread starts nothing in the meantime.
 * The destructor sets m_stopping and joins.
 */
#include "app/recovery/RecoveryWriter.h"

#include <utility>

namespace quorbix {

RecoveryWriter::RecoveryWriter(RecoveryFolder& folder, Written written)
    : m_folder(folder), m_written(std::move(written)), m_thread([this] { run(); }) {}

RecoveryWriter::~RecoveryWriter() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_waiting.reset();
    }
    m_changed.notify_all();
    m_thread.join();
}

void RecoveryWriter::write(RecoveryCopy copy) {
    {
        const std::lock_guard lock(m_mutex);
        m_waiting = Job{false, std::move(copy)};
    }
    m_changed.notify_all();
}

void RecoveryWriter::remove() {
    {
        const std::lock_guard lock(m_mutex);
        m_waiting = Job{true, {}};
    }
    m_changed.notify_all();
}

std::unique_lock<std::mutex> RecoveryWriter::idle() {
    std::unique_lock lock(m_mutex);
    m_waiting.reset();
    m_changed.wait(lock, [this] { return !m_busy; });
    return lock;
}

std::optional<QString> RecoveryWriter::writeNow(const RecoveryCopy& copy) {
    const auto lock = idle();
    return m_folder.writeCopy(encodeRecoveryCopy(copy));
}

void RecoveryWriter::removeNow() {
    const auto lock = idle();
    m_folder.removeCopy();
}

void RecoveryWriter::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || m_waiting.has_value(); });
        if (m_stopping) {
            return;
        }
        Job job = std::move(*m_waiting);
        m_waiting.reset();
        m_busy = true;
        lock.unlock();
        std::optional<QString> failure;
        if (job.remove) {
            m_folder.removeCopy();
        } else {
            failure = m_folder.writeCopy(encodeRecoveryCopy(job.copy));
            m_written(failure);
        }
        lock.lock();
        m_busy = false;
        m_changed.notify_all();
    }
}

} // namespace quorbix
