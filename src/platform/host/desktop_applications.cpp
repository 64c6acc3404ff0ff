/*
 * Finds the desktop entry that opens a MIME type on a freedesktop host, and lists the entries that
 * fit a category and a type. DesktopFolders::host() reads the XDG variables into the application
 * folders and the mimeapps.list files, in search order, and stores the xdg-mime query.
 * defaultApplicationEntry() asks that query first, then reads each list's defaults in turn. It
 * resolves every id to a file with findDesktopEntry() against the same folders.
 * applicationEntriesOf() scans those folders directly, and an entry in an earlier folder hides one
 * with the same id further on.
 */
#include "platform/host/desktop_applications.h"

#include "platform/host/desktop_entry.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

// An XDG variable's folders, or its default when it is unset or empty; relative paths are
// ignored, as the XDG rules ask.
QStringList xdgFolders(const char *variable, const QStringList &fallback)
{
    // Skipping empty parts makes an empty or colon-only value count as unset: "::" gives the
    // fallback.
    const QStringList listed = qEnvironmentVariable(variable).split(u':', Qt::SkipEmptyParts);
    QStringList folders;
    for (const QString &folder : listed.isEmpty() ? fallback : listed) {
        if (QDir::isAbsolutePath(folder))
            folders.append(QDir::cleanPath(folder));
    }
    return folders;
}

QString xdgFolder(const char *variable, const QString &fallback)
{
    const QStringList folders = xdgFolders(variable, {});
    // Only the first absolute folder is used; the fallback is appended to the home path, so
    // "/.local/share" becomes $HOME/.local/share.
    return folders.isEmpty() ? QDir::homePath() + fallback : folders.first();
}

// The ids a mimeapps.list gives a type under "[Default Applications]", in its order.
QStringList defaultIdsIn(const QString &listPath, const QString &mimeType)
{
    const std::optional<QStringList> lines = readDesktopFileLines(listPath);
    if (!lines)
        return {};
    bool inDefaults = false;
    for (const QString &line : *lines) {
        if (line.startsWith(u'[')) {
            // Any group header switches the state, so keys in later groups such as [Added
            // Associations] are skipped.
            inDefaults = line == u"[Default Applications]"_s;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Requiring equals > 0 skips lines that start with "="; only the first matching line
        // counts, and any later duplicate is ignored.
        if (inDefaults && equals > 0 && line.left(equals).trimmed() == mimeType)
            return line.mid(equals + 1).split(u';', Qt::SkipEmptyParts);
    }
    return {};
}

QString askXdgMime(const QString &mimeType)
{
    const QString program = QStandardPaths::findExecutable(u"xdg-mime"_s);
    if (program.isEmpty())
        return {};
    QProcess query;
    query.start(program, {u"query"_s, u"default"_s, mimeType});
    // Waits at most three seconds so that a hung helper cannot stall the caller; after the kill,
    // one more second lets the process end.
    if (!query.waitForFinished(3000)) {
        query.kill();
        query.waitForFinished(1000);
        return {};
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return {};
    // The output should be a desktop id; an empty or unknown one then yields no path in
    // findDesktopEntry().
    return QString::fromUtf8(query.readAllStandardOutput()).trimmed();
}

} // namespace

DesktopFolders DesktopFolders::host()
{
    DesktopFolders folders;
    const QString dataHome = xdgFolder("XDG_DATA_HOME", u"/.local/share"_s);
    const QStringList dataDirs = xdgFolders("XDG_DATA_DIRS", {u"/usr/local/share"_s, u"/usr/share"_s});
    const QString configHome = xdgFolder("XDG_CONFIG_HOME", u"/.config"_s);
    const QStringList configDirs = xdgFolders("XDG_CONFIG_DIRS", {u"/etc/xdg"_s});

    // The user's folder comes first, so its entries take precedence over system entries with the
    // same id.
    folders.applicationFolders.append(dataHome + u"/applications"_s);
    for (const QString &dir : dataDirs)
        folders.applicationFolders.append(dir + u"/applications"_s);

    // Desktop names are lower-cased: "KDE:Plasma" gives kde-mimeapps.list and plasma-mimeapps.list
    // in each folder.
    const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").toLower().split(u':', Qt::SkipEmptyParts);
    // Config folders come before the application folders, and within each folder every desktop's
    // list comes before the generic one.
    const QStringList listFolders = QStringList{configHome} + configDirs + folders.applicationFolders;
    for (const QString &dir : listFolders) {
        for (const QString &desktop : desktops)
            folders.mimeAppsLists.append(dir + u'/' + desktop + u"-mimeapps.list"_s);
        folders.mimeAppsLists.append(dir + u"/mimeapps.list"_s);
    }
    // defaultApplicationEntry() calls this first; an empty askDesktop makes it go straight to the
    // list files.
    folders.askDesktop = askXdgMime;
    return folders;
}

QString findDesktopEntry(const QString &desktopId, const QStringList &applicationFolders)
{
    // Rejecting "/" keeps an id from naming a path below or outside a folder, and the suffix check
    // turns an empty id into no result.
    if (!desktopId.endsWith(u".desktop"_s) || desktopId.contains(u'/'))
        return {};
    for (const QString &folder : applicationFolders) {
        const QString path = folder + u'/' + desktopId;
        if (QFileInfo(path).isFile())
            return path;
        // An id such as "kde-kate.desktop" may stand for the file kde/kate.desktop.
        const qsizetype dash = desktopId.indexOf(u'-');
        // Only the first dash is split: "a-b-c.desktop" also tries a/b-c.desktop.
        if (dash > 0) {
            const QString nested = folder + u'/' + desktopId.left(dash) + u'/' + desktopId.mid(dash + 1);
            if (QFileInfo(nested).isFile())
                return nested;
        }
    }
    return {};
}

QString defaultApplicationEntry(const QString &mimeType, const DesktopFolders &folders)
{
    if (folders.askDesktop) {
        // An empty answer from the query gives an empty path, because it lacks the .desktop
        // suffix.
        const QString path = findDesktopEntry(folders.askDesktop(mimeType), folders.applicationFolders);
        if (!path.isEmpty())
            return path;
    }
    for (const QString &list : folders.mimeAppsLists) {
        for (const QString &id : defaultIdsIn(list, mimeType)) {
            // Ids are trimmed because the list value is split only on ";", which can leave blanks
            // around an id.
            const QString path = findDesktopEntry(id.trimmed(), folders.applicationFolders);
            if (!path.isEmpty())
                return path;
        }
    }
    return {};
}

QStringList applicationEntriesOf(const QString &category, const QString &mimeType,
                                 const QStringList &applicationFolders)
{
    QStringList entries;
    QStringList seenIds;
    for (const QString &folder : applicationFolders) {
        // Sorting by name gives the same choice on every run when ids repeat within the scan.
        const QStringList names = QDir(folder).entryList({u"*.desktop"_s}, QDir::Files | QDir::Readable, QDir::Name);
        for (const QString &name : names) {
            // An entry of an earlier folder hides the one of the same id further on.
            if (seenIds.contains(name))
                continue;
            // The id is marked as seen before the entry is read, so a hidden or unreadable entry
            // still hides later entries with the same id.
            seenIds.append(name);
            const QString path = folder + u'/' + name;
            const std::optional<DesktopEntry> entry = readDesktopEntry(path);
            // Category and type must match exactly, letter case included.
            if (entry && !entry->hidden && entry->categories.contains(category) && entry->mimeTypes.contains(mimeType))
                entries.append(path);
        }
    }
    return entries;
}

} // namespace orvanto
