/*
 * Turns a drop into one file path and acts on it afterwards: droppedFile takes only a single local
 * URL that names an existing regular file, and openDroppedFile sends it to import or to open.
 */
#include "app/files/DroppedFiles.h"

#include "app/files/DatabaseCommands.h"
#include "app/files/PuzzleTransfer.h"
#include "app/shell/EditorApp.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace quorbix {

std::optional<QString> droppedFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls()) {
        return std::nullopt;
    }
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) {
        return std::nullopt;
    }
    const QString path = urls.front().toLocalFile();
    return QFileInfo(path).isFile() ? std::optional<QString>(path) : std::nullopt;
}

void openDroppedFile(EditorApp& app, const QString& path) {
    // Queued on the document's thread, the call runs after the drop handler has returned; the path
    // is captured as its own std::string because the reference would not outlive the drop.
    QMetaObject::invokeMethod(
        &app.document(),
        [&app, file = path.toStdString()] {
            if (PuzzleTransfer::isPuzzleListName(file)) {
                PuzzleTransfer(app).importFile(file);
            } else {
                DatabaseCommands(app).openFile(file);
            }
        },
        Qt::QueuedConnection);
}

} // namespace quorbix
