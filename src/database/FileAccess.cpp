#include "database/FileAccess.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace quorbix {
namespace {

std::string systemReason(int error) {
    return std::strerror(error);
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    // Closing can report a delayed write error, so it is checked where it matters.
    int release() {
        const int result = ::close(m_fd);
        m_fd = -1;
        return result;
    }

private:
    int m_fd;
};

int openForReading(const std::string& path) {
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

// Resolves a chain of symbolic links so that the file they lead to is replaced, not the link.
fs::path replacementTarget(const fs::path& path, std::error_code& error) {
    fs::path target = path;
    for (int depth = 0; depth < 40; ++depth) {
        if (!fs::is_symlink(fs::symlink_status(target, error))) {
            error.clear();
            return target;
        }
        const fs::path link = fs::read_symlink(target, error);
        if (error) {
            return {};
        }
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return {};
}

std::string temporaryName(const fs::path& target) {
    static std::mt19937 generator{std::random_device{}()};
    // A shortened name keeps the temporary file within the folder's name length limit.
    const std::string base = target.filename().string().substr(0, 64);
    const std::string suffix = std::to_string(::getpid()) + "-" + std::to_string(generator() % 1000000);
    return std::string(".").append(base).append(".").append(suffix).append(".tmp");
}

} // namespace

bool FileExists(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    FileDescriptor file(openForReading(path));
    struct stat info {};
    return file.valid() && ::fstat(file.get(), &info) == 0 && !S_ISDIR(info.st_mode);
}

std::variant<std::vector<std::uint8_t>, std::string> ReadFileBytes(const std::string& path) {
    if (path.empty()) {
        return std::string("no file name was given");
    }
    FileDescriptor file(openForReading(path));
    if (!file.valid()) {
        return systemReason(errno);
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        return systemReason(errno);
    }
    if (S_ISDIR(info.st_mode)) {
        return systemReason(EISDIR);
    }
    if (static_cast<std::uint64_t>(info.st_size) > kLargestReadableFile) {
        return "the file is " + std::to_string(info.st_size) +
               " bytes long, far more than any puzzle database";
    }
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return systemReason(errno);
        }
        if (got == 0) {
            return bytes;
        }
        bytes.insert(bytes.end(), buffer, buffer + got);
        if (bytes.size() > kLargestReadableFile) {
            return std::string("the file is far larger than any puzzle database");
        }
    }
}

std::optional<std::string> ReplaceFileAtomically(const std::string& path,
                                                 std::span<const std::uint8_t> bytes) {
    if (path.empty()) {
        return std::string("no file name was given");
    }
    std::error_code error;
    const fs::path target = replacementTarget(fs::path(path), error);
    if (error) {
        return error.message();
    }
    struct stat existing {};
    const bool replacing = ::stat(target.c_str(), &existing) == 0;
    if (replacing && S_ISDIR(existing.st_mode)) {
        return systemReason(EISDIR);
    }

    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    fs::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = folder / temporaryName(target);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            return systemReason(errno);
        }
    }
    if (fd < 0) {
        return systemReason(EEXIST);
    }
    FileDescriptor file(fd);

    const auto fail = [&](int savedErrno) -> std::optional<std::string> {
        if (file.valid()) {
            file.release();
        }
        ::unlink(temporary.c_str());
        return systemReason(savedErrno);
    };

    if (replacing && ::fchmod(file.get(), existing.st_mode & 07777) != 0) {
        return fail(errno);
    }
    if (!writeAll(file.get(), bytes)) {
        return fail(errno);
    }
    if (::fsync(file.get()) != 0) {
        return fail(errno);
    }
    if (file.release() != 0) {
        return fail(errno);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        return fail(errno);
    }
    // The rename is durable only once the folder itself is synced; a failure here loses nothing.
    FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.valid()) {
        ::fsync(directory.get());
    }
    return std::nullopt;
}

} // namespace quorbix
