#pragma once
// The folder where the editor keeps its recovery copies, private to the user. Each running editor is a
// session with one copy and a lock file that it holds for as long as it runs: the kernel lets the lock
// go when the editor ends in any way, so another editor tells a copy left behind by a crash or a kill
// from one still in use.

#include "app/recovery/RecoveryCopy.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace quorbix {

class LeftCopy;

class RecoveryFolder {
public:
    // $XDG_STATE_HOME/Quorbix Puzzle Editor/recovery, where $XDG_STATE_HOME is ~/.local/state unless
    // the environment sets it to an absolute path.
    static QString defaultPath();
    // The folder, made (mode 0700) where it is missing, with this editor's session started in it; or
    // why it cannot keep copies ("Read-only file system"). A folder that is a symbolic link or another
    // user's is not used.
    static std::variant<std::unique_ptr<RecoveryFolder>, QString> open(const QString& path);
    // Lets the session go as a crash would: its copy stays, to be offered at the next start.
    ~RecoveryFolder();
    RecoveryFolder(const RecoveryFolder&) = delete;
    RecoveryFolder& operator=(const RecoveryFolder&) = delete;

    const QString& path() const { return m_path; }
    // This session's copy, replaced atomically (mode 0600); the reason when it could not be written.
    // Safe on any one thread at a time.
    std::optional<QString> writeCopy(std::span<const std::uint8_t> bytes);
    void removeCopy();
    // The session ends in order: its copy and its lock file go.
    void close();

    // The copies of editors that no longer run, oldest first. Each is held by this editor for as long as
    // its LeftCopy lives, so that no other editor offers it meanwhile.
    std::vector<LeftCopy> leftCopies() const;

private:
    RecoveryFolder(QString path, std::string session, int lockFd);

    QString m_path;
    std::string m_folder;
    std::string m_session;
    int m_lockFd;
};

// A copy that an editor no longer running left behind, held while it lives.
class LeftCopy {
public:
    LeftCopy(std::string folder, std::string session, int lockFd);
    LeftCopy(LeftCopy&& other) noexcept;
    LeftCopy& operator=(LeftCopy&& other) noexcept;
    ~LeftCopy();

    // The copy's file.
    std::string path() const;
    // The copy, checked through; or why it is not one, without following a link, opening anything but
    // a regular file of the user's own, or reading more than a database can be.
    std::variant<ReadCopy, QString> read() const;
    // The copy and its session go.
    void discard();
    // Renamed so that it is never offered again, yet stays for the author to look at: its new path.
    std::string setAside();

private:
    void release();

    std::string m_folder;
    std::string m_session;
    int m_lockFd;
};

} // namespace quorbix
