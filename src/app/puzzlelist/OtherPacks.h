#pragma once
// The author's other packs, so that the puzzle list can say which phrases players have met before:
// the databases of one folder, read on a thread of their own, so that a folder of a thousand files, a
// slow disk or a FIFO never holds up the window.

#include "board/PhraseIndex.h"
#include "database/PuzzleDatabase.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace quorbix {

class OtherPacks : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~OtherPacks() override;

    // Reads the databases (files named .pdb) of `folder`, leaving out the file `openPath`, in place of
    // what was read before; `changed` follows when they are read.
    void compareWith(const QString& folder, const std::string& openPath);
    // No comparison from now on.
    void stop();

    bool isComparing() const { return !m_folder.isEmpty(); }
    bool isReading() const { return m_reading != nullptr; }
    const QString& folder() const { return m_folder; }
    int packCount() const { return m_packs ? static_cast<int>(m_packs->names.size()) : 0; }
    // Files named .pdb that could not be read or hold no puzzle database.
    int skippedCount() const { return m_packs ? m_packs->skipped : 0; }
    // Why the folder itself could not be read; empty when it was.
    const QString& folderError() const { return m_folderError; }

    struct Place {
        std::string pack; // the file's name, as the file system gives it
        std::int16_t puzzle = 0;
    };
    // The first pack and puzzle with the same phrase; none for a phrase no other pack has.
    std::optional<Place> placeOf(const PuzzleRecord& puzzle) const;

signals:
    // Reading began or ended, or the comparison stopped.
    void changed();

private:
    struct Packs {
        std::vector<std::string> names;
        PhraseIndex phrases;
        int skipped = 0;
        std::string folderError;
    };
    struct Reading {
        std::atomic<bool> stopped = false;
        std::thread thread;
    };
    static std::unique_ptr<Packs> readPacks(const std::string& folder, const std::string& openPath,
                                            const std::atomic<bool>& stopped);
    void endReading();

    QString m_folder;
    QString m_folderError;
    std::unique_ptr<Packs> m_packs;
    std::unique_ptr<Reading> m_reading;
};

} // namespace quorbix
