#include "app/recovery/RecoveryFolder.h"

#include "QuorbixVersion.h"
#include "database/FileAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorbix {
namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(RecoveryFolder)
};

constexpr std::string_view kCopyEnding = ".recovery";
constexpr std::string_view kLockEnding = ".lock";
constexpr std::string_view kSetAsideEnding = ".recovery.damaged";
constexpr std::size_t kSessionLength = 16;
// The largest database and its description.
constexpr std::uint64_t kLargestCopy = kLargestReadableFile + (64u << 10);

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

std::string fileIn(const std::string& folder, const std::string& session, std::string_view ending) {
    return folder + "/" + session + std::string(ending);
}

// The session of a copy's file name, or "".
std::string sessionOfCopy(std::string_view name) {
    if (name.size() != kSessionLength + kCopyEnding.size() || !name.ends_with(kCopyEnding)) {
        return {};
    }
    const std::string_view session = name.substr(0, kSessionLength);
    const bool hex = std::all_of(session.begin(), session.end(),
                                 [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
    return hex ? std::string(session) : std::string();
}

// Opens (making it) a session's lock file and takes its lock without waiting; -1 when the file is not
// a regular file of the user's own, its lock is held (by a running editor), or its name no longer
// leads to it once locked (errno EAGAIN).
int takeLock(const std::string& path, bool mustBeNew) {
    const int fd =
        ::open(path.c_str(),
               O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | (mustBeNew ? O_EXCL : 0), 0600);
    if (fd < 0) {
        return -1;
    }
    struct stat info {};
    struct stat named {};
    // Once locked, the name must still lead to the file: another editor may have removed it between
    // the open and the lock, with its session, and a file made since under the name is another lock.
    const bool held = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
                      ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (held && ::lstat(path.c_str(), &named) == 0 && named.st_ino == info.st_ino &&
        named.st_dev == info.st_dev) {
        return fd;
    }
    const int error = held ? EAGAIN : errno;
    ::close(fd);
    errno = error;
    return -1;
}

// The session of a lock file's name, or "".
std::string sessionOfLock(std::string_view name) {
    if (!name.ends_with(kLockEnding)) {
        return {};
    }
    name.remove_suffix(kLockEnding.size());
    return sessionOfCopy(std::string(name) + std::string(kCopyEnding));
}

bool hasCopy(const std::string& folder, const std::string& session) {
    struct stat info {};
    return ::lstat(fileIn(folder, session, kCopyEnding).c_str(), &info) == 0 || errno != ENOENT;
}

// A session whose lock this editor holds and which has no copy (it may have gone while the lock was
// taken) leaves nothing to offer: its lock file goes, and true.
bool releaseIfIdle(const std::string& folder, const std::string& session, int lockFd) {
    if (hasCopy(folder, session)) {
        return false;
    }
    ::unlink(fileIn(folder, session, kLockEnding).c_str());
    ::close(lockFd);
    return true;
}

// Lock files of editors that ended without a copy to leave (a crash with nothing unsaved) go.
void removeIdleLocks(const std::string& folder) {
    DIR* entries = ::opendir(folder.c_str());
    if (entries == nullptr) {
        return;
    }
    while (const dirent* entry = ::readdir(entries)) {
        const std::string session = sessionOfLock(entry->d_name);
        if (!session.empty() && !hasCopy(folder, session)) {
            const int lockFd = takeLock(fileIn(folder, session, kLockEnding), false);
            if (lockFd >= 0 && !releaseIfIdle(folder, session, lockFd)) {
                ::close(lockFd);
            }
        }
    }
    ::closedir(entries);
}

// Makes every missing folder of the path private to the user, as the folders of $XDG_STATE_HOME are.
bool makeFolders(const std::string& path) {
    std::string made;
    for (const auto& part : std::filesystem::path(path)) {
        made = made.empty() || made == "/" ? made + part.string() : made + "/" + part.string();
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) {
            return false;
        }
    }
    return true;
}

} // namespace

QString RecoveryFolder::defaultPath() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (!QDir::isAbsolutePath(state)) {
        state = QDir::homePath() + QStringLiteral("/.local/state");
    }
    return QDir::cleanPath(state + u'/' + QString::fromUtf8(kProgramName) + QStringLiteral("/recovery"));
}

std::variant<std::unique_ptr<RecoveryFolder>, QString> RecoveryFolder::open(const QString& path) {
    const std::string folder = QFile::encodeName(path).toStdString();
    const auto refused = [](const QString& reason) { return reason; };
    if (!makeFolders(folder)) {
        return refused(systemReason(errno));
    }
    // Checked and tightened through one open of the folder itself, never through a link.
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folderFd < 0) {
        return refused(errno == ELOOP || errno == ENOTDIR
                           ? Words::tr("the folder is a symbolic link or no folder")
                           : systemReason(errno));
    }
    struct stat info {};
    const bool statted = ::fstat(folderFd, &info) == 0;
    const int statError = errno;
    const bool ours = statted && info.st_uid == ::geteuid();
    const bool tightened = ours && ((info.st_mode & 077) == 0 || ::fchmod(folderFd, 0700) == 0);
    const int chmodError = errno;
    ::close(folderFd);
    if (!statted) {
        return refused(systemReason(statError));
    }
    if (!ours) {
        return refused(Words::tr("the folder belongs to another user"));
    }
    if (!tightened) {
        return refused(systemReason(chmodError));
    }

    removeIdleLocks(folder);
    for (int attempt = 0; attempt < 10; ++attempt) {
        const QByteArray session = QByteArray::number(QRandomGenerator::system()->generate64(), 16)
                                       .rightJustified(kSessionLength, '0');
        const int lockFd = takeLock(fileIn(folder, session.toStdString(), kLockEnding), true);
        if (lockFd >= 0) {
            return std::unique_ptr<RecoveryFolder>(new RecoveryFolder(path, session.toStdString(), lockFd));
        }
        // A name taken, or lost to another editor's tidying before it was locked: another name.
        if (errno != EEXIST && errno != EAGAIN) {
            return refused(systemReason(errno));
        }
    }
    return refused(systemReason(EEXIST));
}

RecoveryFolder::RecoveryFolder(QString path, std::string session, int lockFd)
    : m_path(std::move(path)), m_folder(QFile::encodeName(m_path).toStdString()),
      m_session(std::move(session)), m_lockFd(lockFd) {}

RecoveryFolder::~RecoveryFolder() {
    if (m_lockFd < 0) {
        return;
    }
    // Without a copy there is nothing to offer: the lock file goes too.
    if (!releaseIfIdle(m_folder, m_session, m_lockFd)) {
        ::close(m_lockFd);
    }
}

std::optional<QString> RecoveryFolder::writeCopy(std::span<const std::uint8_t> bytes) {
    if (const auto failure = replacePrivateFile(fileIn(m_folder, m_session, kCopyEnding), bytes)) {
        return QString::fromStdString(failure->reason);
    }
    return std::nullopt;
}

void RecoveryFolder::removeCopy() {
    ::unlink(fileIn(m_folder, m_session, kCopyEnding).c_str());
}

void RecoveryFolder::close() {
    removeCopy();
    ::unlink(fileIn(m_folder, m_session, kLockEnding).c_str());
    ::close(m_lockFd);
    m_lockFd = -1;
}

std::vector<LeftCopy> RecoveryFolder::leftCopies() const {
    std::vector<std::pair<std::int64_t, std::string>> sessions;
    if (DIR* entries = ::opendir(m_folder.c_str())) {
        while (const dirent* entry = ::readdir(entries)) {
            const std::string session = sessionOfCopy(entry->d_name);
            struct stat info {};
            if (!session.empty() && session != m_session &&
                ::lstat(fileIn(m_folder, session, kCopyEnding).c_str(), &info) == 0) {
                sessions.emplace_back(static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 +
                                          info.st_mtim.tv_nsec,
                                      session);
            }
        }
        ::closedir(entries);
    }
    std::sort(sessions.begin(), sessions.end());
    std::vector<LeftCopy> copies;
    for (const auto& [modified, session] : sessions) {
        // An editor that ends in order removes its copy and then its lock file, maybe meanwhile.
        const int lockFd = takeLock(fileIn(m_folder, session, kLockEnding), false);
        if (lockFd >= 0 && !releaseIfIdle(m_folder, session, lockFd)) {
            copies.emplace_back(m_folder, session, lockFd);
        }
    }
    return copies;
}

LeftCopy::LeftCopy(std::string folder, std::string session, int lockFd)
    : m_folder(std::move(folder)), m_session(std::move(session)), m_lockFd(lockFd) {}

LeftCopy::LeftCopy(LeftCopy&& other) noexcept
    : m_folder(std::move(other.m_folder)), m_session(std::move(other.m_session)),
      m_lockFd(std::exchange(other.m_lockFd, -1)) {}

LeftCopy& LeftCopy::operator=(LeftCopy&& other) noexcept {
    if (this != &other) {
        release();
        m_folder = std::move(other.m_folder);
        m_session = std::move(other.m_session);
        m_lockFd = std::exchange(other.m_lockFd, -1);
    }
    return *this;
}

LeftCopy::~LeftCopy() {
    release();
}

void LeftCopy::release() {
    if (m_lockFd >= 0) {
        ::close(m_lockFd);
        m_lockFd = -1;
    }
}

std::string LeftCopy::path() const {
    return fileIn(m_folder, m_session, kCopyEnding);
}

std::variant<ReadCopy, QString> LeftCopy::read() const {
    // No link is followed and nothing waits: a FIFO opens at once, and is then turned away unread.
    const int fd = ::open(path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return errno == ELOOP ? Words::tr("it is a symbolic link, which is not followed")
                              : systemReason(errno);
    }
    struct stat info {};
    QString refusal;
    std::vector<std::uint8_t> bytes;
    if (::fstat(fd, &info) != 0) {
        refusal = systemReason(errno);
    } else if (!S_ISREG(info.st_mode)) {
        refusal = Words::tr("it is not a regular file");
    } else if (info.st_uid != ::geteuid()) {
        refusal = Words::tr("it belongs to another user");
    } else if (static_cast<std::uint64_t>(info.st_size) > kLargestCopy) {
        refusal = Words::tr("it is %1 bytes long, far more than any copy").arg(info.st_size);
    } else {
        bytes.resize(static_cast<std::size_t>(info.st_size));
        std::size_t got = 0;
        while (got < bytes.size()) {
            const ssize_t read = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (read < 0 && errno == EINTR) {
                continue;
            }
            if (read <= 0) {
                refusal = read < 0 ? systemReason(errno) : Words::tr("it grew shorter while it was read");
                break;
            }
            got += static_cast<std::size_t>(read);
        }
    }
    ::close(fd);
    if (!refusal.isEmpty()) {
        return refusal;
    }
    return decodeRecoveryCopy(bytes);
}

void LeftCopy::discard() {
    ::unlink(path().c_str());
    ::unlink(fileIn(m_folder, m_session, kLockEnding).c_str());
    release();
}

std::string LeftCopy::setAside() {
    std::string aside = fileIn(m_folder, m_session, kSetAsideEnding);
    // Renaming moves the name alone: a link or a FIFO is not followed or opened.
    if (::rename(path().c_str(), aside.c_str()) != 0) {
        aside = path();
    }
    ::unlink(fileIn(m_folder, m_session, kLockEnding).c_str());
    release();
    return aside;
}

} // namespace quorbix
