// Prints the MIME type that Qt gives each file, by its name and content as a file manager asks, from
// the MIME databases of XDG_DATA_HOME and XDG_DATA_DIRS: one line a file, the type and then the
// types it is a kind of.
#include <QCoreApplication>
#include <QMimeDatabase>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    const QMimeDatabase mimeTypes;
    for (const QString& path : QCoreApplication::arguments().mid(1)) {
        const QMimeType type = mimeTypes.mimeTypeForFile(path);
        out << (QStringList(type.name()) + type.allAncestors()).join(u' ') << '\n';
    }
    return 0;
}
