#pragma once

// Which desktop entries the Linux desktop names for a kind of file: its default application
// and the applications of a category that declare the type.

#include <QString>
#include <QStringList>

#include <functional>

namespace orvanto {

// Where the desktop keeps its entries and its choices, most important first.
struct DesktopFolders
{
    QStringList applicationFolders;  // $XDG_DATA_HOME/applications, then each of $XDG_DATA_DIRS
    QStringList mimeAppsLists;       // the mimeapps.list files, desktop-specific ones first
    // The desktop's own answer ("xdg-mime query default TYPE"), asked before the lists are read;
    // gives a desktop file id, or nothing.
    std::function<QString(const QString &mimeType)> askDesktop;

    // The host's folders, from the XDG variables, and xdg-mime when it is installed.
    static DesktopFolders host();
};

// The file of a desktop file id ("vim.desktop") in the applications folders; empty when none.
QString findDesktopEntry(const QString &desktopId, const QStringList &applicationFolders);

// The entry file of the desktop's default application for a MIME type: the desktop's own
// answer, else the first installed entry that a mimeapps.list names under
// "[Default Applications]". Empty when there is none.
QString defaultApplicationEntry(const QString &mimeType, const DesktopFolders &folders);

// The entry files, in folder order and by name, whose Categories hold the category and whose
// MimeType holds the type ("TextEditor", "text/plain"): what the desktop would offer when no
// default is set.
QStringList applicationEntriesOf(const QString &category, const QString &mimeType,
                                 const QStringList &applicationFolders);

} // namespace orvanto
