#pragma once
// Standard input and output read and written straight through their descriptors, so that a failed
// read or write keeps the system's reason, and a command can tell whether what it wrote arrived.

#include <array>
#include <iosfwd>
#include <optional>
#include <streambuf>
#include <string>

namespace quorbix::cli {

class DescriptorBuffer : public std::streambuf {
public:
    explicit DescriptorBuffer(int fd);
    ~DescriptorBuffer() override;
    DescriptorBuffer(const DescriptorBuffer&) = delete;
    DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

    // The errno of the first read or write that failed; 0 while none has.
    int error() const { return m_error; }
    // Writes what is buffered and closes the descriptor, whose close may report a write that failed
    // late; false after recording why.
    bool close();

protected:
    int_type underflow() override;
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool writeBuffered();

    int m_fd;
    int m_error = 0;
    std::array<char, 65536> m_buffer{}; // for reading or for writing, as the stream is used
};

// A standard descriptor the process was started without (">&-") is held open on /dev/null, for
// reading where it is written and for writing where it is read. A file opened later cannot take its
// number and receive the command's output, and each read or write of it fails as it would have.
void reserveStandardDescriptors();

// Why reading `in` failed, if it did: the system's reason where the stream reads a descriptor.
std::optional<std::string> readFailure(const std::istream& in);
// Flushes `out`, and closes it where it writes a descriptor: why anything written was lost, if it was.
std::optional<std::string> finishOutput(std::ostream& out);

} // namespace quorbix::cli
