/*
 * compareWith starts a thread that lists the folder's .pdb files and reads them into a Packs of
 * file names and a phrase index. The result is posted back to the object's thread and taken only
 * if that same reading is still the current one. endReading is the one place where a reading ends:
 * it sets the stop flag and joins the thread, and compareWith, stop and the destructor each call
 * it first. isReading holds from the start until the result is taken. placeOf looks a phrase up in
 * the last finished Packs.
 */
#include "app/puzzlelist/OtherPacks.h"

#include "database/DatabaseFiles.h"

#include <QMetaObject>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace quorbix {
namespace {

// The extension is compared in lower case, so .PDB and .Pdb count too.
bool isPackName(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".pdb";
}

} // namespace

// The thread is joined before the members go, since it uses this object and its Reading.
OtherPacks::~OtherPacks() {
    endReading();
}

// The flag makes readPacks stop before its next file; join then waits out the file being read.
void OtherPacks::endReading() {
    if (m_reading) {
        m_reading->stopped = true;
        m_reading->thread.join();
        m_reading.reset();
    }
}

void OtherPacks::stop() {
    endReading();
    m_folder.clear();
    m_folderError.clear();
    m_packs.reset();
    emit changed();
}

void OtherPacks::compareWith(const QString& folder, const std::string& openPath) {
    endReading();
    m_folder = folder;
    m_folderError.clear();
    m_packs.reset();
    m_reading = std::make_unique<Reading>();
    Reading* reading = m_reading.get();
    // The thread gets copies of the folder and path, and a plain pointer to its Reading, which
    // lives until endReading or the posted handler joins it.
    reading->thread = std::thread([this, reading, folder = folder.toStdString(), openPath] {
        std::shared_ptr<Packs> packs = readPacks(folder, openPath, reading->stopped);
        // Back on the window's thread; a reading stopped meanwhile, or replaced by another, is dropped.
        QMetaObject::invokeMethod(
            this,
            [this, reading, packs] {
                // Comparing the pointers tells this reading from one started later; a stopped
                // reading was already reset, so its result is dropped here.
                if (m_reading.get() != reading) {
                    return;
                }
                // The thread posted this as its last act, so the join only waits for it to end.
                m_reading->thread.join();
                m_reading.reset();
                m_folderError = QString::fromStdString(packs->folderError);
                m_packs = std::make_unique<Packs>(std::move(*packs));
                emit changed();
            },
            Qt::QueuedConnection);
    });
    // Sent at once, so views can show that a reading has begun; packCount is 0 meanwhile.
    emit changed();
}

std::unique_ptr<OtherPacks::Packs> OtherPacks::readPacks(const std::string& folder,
                                                         const std::string& openPath,
                                                         const std::atomic<bool>& stopped) {
    auto packs = std::make_unique<Packs>();
    std::error_code error;
    std::vector<std::filesystem::path> files;
    // A folder that cannot be opened or listed sets error and ends the loop. Its message goes back
    // in folderError, with no packs.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (isPackName(entry->path())) {
            files.push_back(entry->path());
        }
    }
    if (error) {
        packs->folderError = error.message();
        return packs;
    }
    // In the order of their names, so that a phrase in several packs is named by the same one each time.
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
        // A stop leaves a partial result, which the posted handler then drops.
        if (stopped) {
            break;
        }
        std::error_code notSame;
        // When equivalent fails, for instance because the open file does not exist, the file
        // counts as a different one and is read.
        if (!openPath.empty() && std::filesystem::equivalent(file, openPath, notSame)) {
            continue;
        }
        const auto read = readDatabaseFile(file.string());
        const auto* database = std::get_if<DecodedDatabase>(&read);
        if (database == nullptr) {
            ++packs->skipped;
            continue;
        }
        // Pack numbers index names, which placeOf uses to turn a found pack back into a file name.
        const auto pack = static_cast<std::int32_t>(packs->names.size());
        packs->names.push_back(file.filename().string());
        packs->phrases.addPuzzles(pack, database->puzzles);
    }
    return packs;
}

// Nothing while reading or when not comparing, since m_packs is empty then.
std::optional<OtherPacks::Place> OtherPacks::placeOf(const PuzzleRecord& puzzle) const {
    if (!m_packs) {
        return std::nullopt;
    }
    const auto found = m_packs->phrases.find(puzzle);
    if (!found) {
        return std::nullopt;
    }
    return Place{m_packs->names[static_cast<std::size_t>(found->pack)], found->puzzle};
}

} // namespace quorbix
