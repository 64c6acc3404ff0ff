/*
 * Builds the commands that could open a file as plain text or show a folder, and starts the first
 * one that starts. Desktop entries come first, the default entry for the MIME type ahead of the
 * category's entries, each turned into an argument list through the injected program finder; then
 * come the usual program names the finder locates, each given the path. When the injected starter
 * fails on all of them, a PlatformError is thrown, and its message can end with a note about a
 * missing terminal.
 */
#include "platform/desktop_launcher.h"

#include "platform/platform_error.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

// The MIME type and the desktop category searched for each kind: plain text with TextEditor,
// folders with FileManager.
const QString kPlainText = u"text/plain"_s;
const QString kFolder = u"inode/directory"_s;
const QString kTextEditor = u"TextEditor"_s;
const QString kFileManager = u"FileManager"_s;

// Graphical editors and file browsers common enough to be worth looking for.
const QStringList kUsualTextEditors = {u"gnome-text-editor"_s, u"gedit"_s, u"kate"_s,  u"kwrite"_s,
                                       u"mousepad"_s,          u"pluma"_s, u"xed"_s,   u"featherpad"_s,
                                       u"leafpad"_s,           u"geany"_s};
const QStringList kUsualFileBrowsers = {u"nautilus"_s, u"dolphin"_s,     u"nemo"_s,   u"caja"_s,
                                        u"thunar"_s,   u"pcmanfm-qt"_s, u"pcmanfm"_s};

} // namespace

DesktopLauncher::DesktopLauncher(DesktopFolders folders, ProgramFinder find, Starter start)
    : m_folders(std::move(folders))
    , m_find(std::move(find))
    , m_start(std::move(start))
{
}

QStringList DesktopLauncher::entriesFor(const QString &mimeType, const QString &category) const
{
    QStringList entries = applicationEntriesOf(category, mimeType, m_folders.applicationFolders);
    // The default entry may also be among the category's entries; commandsFor drops the repeated
    // command.
    const QString defaultEntry = defaultApplicationEntry(mimeType, m_folders);
    if (!defaultEntry.isEmpty())
        entries.prepend(defaultEntry);
    return entries;
}

QList<QStringList> DesktopLauncher::commandsFor(const QString &mimeType, const QString &category,
                                                const QStringList &usualPrograms, const QString &path) const
{
    QList<QStringList> commands;
    // Empty and repeated lists are dropped, so every command kept has a program and none is tried
    // twice.
    const auto add = [&commands](const QStringList &command) {
        if (!command.isEmpty() && !commands.contains(command))
            commands.append(command);
    };
    for (const QString &entryPath : entriesFor(mimeType, category)) {
        if (const std::optional<DesktopEntry> entry = readDesktopEntry(entryPath))
            add(desktopEntryLaunch(*entry, path, m_find).value_or(QStringList()));
    }
    for (const QString &program : usualPrograms) {
        const QString found = m_find(program);
        if (!found.isEmpty())
            add(path.isEmpty() ? QStringList{found} : QStringList{found, path});
    }
    return commands;
}

QList<QStringList> DesktopLauncher::textEditorCommands(const QString &filePath) const
{
    return commandsFor(kPlainText, kTextEditor, kUsualTextEditors, filePath);
}

QList<QStringList> DesktopLauncher::fileBrowserCommands(const QString &folderPath) const
{
    return commandsFor(kFolder, kFileManager, kUsualFileBrowsers, folderPath);
}

bool DesktopLauncher::startFirst(const QList<QStringList> &commands) const
{
    for (const QStringList &command : commands) {
        // The first word is the program and the rest are its arguments; lists from commandsFor are
        // never empty.
        if (m_start(command.first(), command.mid(1)))
            return true;
    }
    return false;
}

// Said when an application the desktop names runs in a terminal and no terminal is found: the
// usual reason why nothing opens on a machine whose text editor is vim or nano.
QString DesktopLauncher::terminalNote(const QString &mimeType, const QString &category) const
{
    if (terminalCommand(m_find))
        return {};
    for (const QString &entryPath : entriesFor(mimeType, category)) {
        std::optional<DesktopEntry> entry = readDesktopEntry(entryPath);
        if (!entry || !entry->terminal)
            continue;
        // Only when the terminal is all it lacks.
        entry->terminal = false;
        if (!desktopEntryLaunch(*entry, QString(), m_find))
            continue;
        // Without a name, the entry's file name less its suffix is used: vim.desktop gives vim.
        const QString name = entry->name.isEmpty() ? QFileInfo(entryPath).completeBaseName() : entry->name;
        // The leading space lets the note follow the main message directly.
        return u" %1 s'ouvre dans un terminal, et aucun terminal n'a été trouvé."_s.arg(name);
    }
    return {};
}

void DesktopLauncher::openInTextEditor(const QString &filePath) const
{
    if (startFirst(textEditorCommands(filePath)))
        return;
    // An empty path means the editor was to start alone, so the message names no file.
    const QString what = filePath.isEmpty()
                             ? u"Impossible de lancer un éditeur de texte : aucun n'a pu être démarré."_s
                             : u"Impossible d'ouvrir le fichier \"%1\" : aucun éditeur de texte n'a pu être démarré."_s
                                   .arg(QDir::toNativeSeparators(filePath));
    throw PlatformError(what + terminalNote(kPlainText, kTextEditor));
}

void DesktopLauncher::openFolder(const QString &folderPath) const
{
    if (startFirst(fileBrowserCommands(folderPath)))
        return;
    throw PlatformError(u"Impossible d'afficher le dossier \"%1\" : aucun gestionnaire de fichiers n'a pu être démarré."_s
                            .arg(QDir::toNativeSeparators(folderPath))
                        + terminalNote(kFolder, kFileManager));
}

} // namespace orvanto
