#include "app/DatabaseDrop.h"

#include "app/DatabaseCommands.h"
#include "app/PuzzleTransfer.h"
#include "app/frmMain.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

#include <optional>

namespace quorbix {
namespace {

// The one local file a drag carries, if that is all it carries.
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

} // namespace

DatabaseDrop::DatabaseDrop(frmMain& window) : QObject(&window), m_window(window) {
    window.setAcceptDrops(true);
    window.installEventFilter(this);
    for (std::int16_t index = 0; index < kCellCount; ++index) {
        window.txtLetterBoard(index)->installEventFilter(this);
    }
    window.txtCategory()->installEventFilter(this);
}

bool DatabaseDrop::eventFilter(QObject* /*watched*/, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
        return false;
    }
    auto* drop = static_cast<QDropEvent*>(event); // the drag enter and move events are drop events too
    const std::optional<QString> file = droppedFile(drop->mimeData());
    if (!file) {
        return false; // a box may still take dropped text; the window takes nothing else
    }
    drop->acceptProposedAction();
    if (type == QEvent::Drop) {
        // Opened once the drop is over: the dragging program is not kept waiting on our questions.
        QMetaObject::invokeMethod(
            &m_window,
            [window = &m_window, path = file->toStdString()] {
                if (isPuzzleListName(path)) {
                    importPuzzleFile(*window, path);
                } else {
                    openDatabaseFile(*window, path);
                }
            },
            Qt::QueuedConnection);
    }
    return true;
}

} // namespace quorbix
