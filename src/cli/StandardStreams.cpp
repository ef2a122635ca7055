/*
 * A stream buffer that reads or writes one descriptor through a single 64 KiB array and keeps the
 * errno of the first read or write that failed, so that readFailure and finishOutput can report
 * the system's reason instead of a bare stream state. Input refills the whole array at each
 * underflow. Output collects in the array until overflow, sync, close or the destructor hands it
 * to writeBuffered. A descriptor left non-blocking is polled until it is ready rather than
 * failing. For an output stream, finishOutput comes last: it closes the descriptor, so the
 * destructor writes nothing afterwards.
 */
#include "cli/StandardStreams.h"

#include <cerrno>
#include <cstring>
#include <istream>
#include <ostream>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace quorbix::cli {
namespace {

// A descriptor left non-blocking by whoever started us is waited on rather than taken for a failure.
bool waitedFor(int fd, short event) {
    // Relies on errno still holding the failed read's or write's value; any other error is real,
    // and the caller records it.
    if (errno != EAGAIN && errno != EWOULDBLOCK) {
        return false;
    }
    pollfd ready{fd, event, 0};
    // Waits with no timeout. An interrupted poll counts as waited, so the caller retries; a failed
    // poll leaves its own errno for the caller to record.
    return ::poll(&ready, 1, -1) >= 0 || errno == EINTR;
}

DescriptorBuffer* descriptorBufferOf(const std::ios& stream) {
    // Null for a stream with any other kind of buffer, so the callers fall back to the stream's
    // own flags.
    return dynamic_cast<DescriptorBuffer*>(stream.rdbuf());
}

} // namespace

DescriptorBuffer::DescriptorBuffer(int fd) : m_fd(fd) {
    // Starts as a put area. Used for input, it stays empty, so the destructor's writeBuffered
    // writes nothing.
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

DescriptorBuffer::~DescriptorBuffer() {
    if (m_fd >= 0) {
        writeBuffered();
    }
}

DescriptorBuffer::int_type DescriptorBuffer::underflow() {
    // Once an error is recorded, every later read reports end of input without touching the
    // descriptor again.
    if (m_error != 0) {
        return traits_type::eof();
    }
    for (;;) {
        const ssize_t got = ::read(m_fd, m_buffer.data(), m_buffer.size());
        if (got > 0) {
            setg(m_buffer.data(), m_buffer.data(), m_buffer.data() + got);
            return traits_type::to_int_type(m_buffer[0]);
        }
        if (got == 0) {
            return traits_type::eof();
        }
        // EINTR retries at once and EAGAIN retries after poll; any other error ends input with its
        // errno kept.
        if (errno != EINTR && !waitedFor(m_fd, POLLIN)) {
            m_error = errno;
            return traits_type::eof();
        }
    }
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c) {
    // The array is emptied first, so there is room for `c`. If that write fails, `c` is not
    // stored.
    if (!writeBuffered()) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int DescriptorBuffer::sync() {
    return writeBuffered() ? 0 : -1;
}

bool DescriptorBuffer::writeBuffered() {
    const char* next = pbase();
    // Partial writes advance `next`. Once an error is recorded, the loop stops, and every later
    // flush drops its bytes at once.
    while (m_error == 0 && next < pptr()) {
        const ssize_t written = ::write(m_fd, next, static_cast<std::size_t>(pptr() - next));
        if (written >= 0) {
            next += written;
        } else if (errno != EINTR && !waitedFor(m_fd, POLLOUT)) {
            m_error = errno;
        }
    }
    // What could not be written is dropped, so that later output neither grows the buffer nor
    // arrives out of order after the failure.
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    return m_error == 0;
}

bool DescriptorBuffer::close() {
    const bool written = writeBuffered();
    const int fd = m_fd;
    m_fd = -1;
    // The close's error is recorded only when nothing failed before, so the first errno survives.
    if (::close(fd) != 0 && written) {
        m_error = errno;
    }
    return m_error == 0;
}

void reserveStandardDescriptors() {
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            // The lowest free number is this one, as the lower ones are open by now.
            ::open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        }
    }
}

std::optional<std::string> readFailure(const std::istream& in) {
    if (const auto* buffer = descriptorBufferOf(in); buffer && buffer->error() != 0) {
        return std::strerror(buffer->error());
    }
    if (in.bad()) {
        return "the read failed";
    }
    return std::nullopt;
}

std::optional<std::string> finishOutput(std::ostream& out) {
    out.flush();
    DescriptorBuffer* buffer = descriptorBufferOf(out);
    // Runs even when the flush failed: close then returns false with the flush's errno, which
    // later failures never overwrite.
    if (buffer != nullptr && !buffer->close()) {
        return std::strerror(buffer->error());
    }
    if (!out) {
        return "the write failed";
    }
    return std::nullopt;
}

} // namespace quorbix::cli
