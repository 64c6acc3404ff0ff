#include "platform/host/file_dialog_object.h"

#include "platform/files/file_io.h"
#include "platform/files/path_rules.h"

namespace orvanto {

FileDialogObject::FileDialogObject(Dialogs &dialogs, Kind kind)
    : m_dialogs(dialogs)
    , m_kind(kind)
{
}

FileDialogRequest FileDialogObject::request() const
{
    FileDialogRequest r;
    r.title = title;
    r.fileName = fileName;
    r.initialFolder = initialDir;
    r.filters = parseFilterText(filter);
    r.filterIndex = filterIndex;
    r.defaultExtension = defaultExt;
    r.overwritePrompt = options & OverwritePrompt;
    r.pathMustExist = options & PathMustExist;
    r.fileMustExist = options & FileMustExist;
    return r;
}

bool FileDialogObject::execute()
{
    const FileDialogRequest r = request();
    const std::optional<QString> chosen = m_kind == Kind::Save ? m_dialogs.saveFile(r) : m_dialogs.openFile(r);
    if (!chosen)
        return false;
    // An open dialog gives back an existing file as it is named: programs have no extension on
    // some hosts, and the default one would name a file that is not there.
    fileName = m_kind == Kind::Open && fileExists(*chosen) ? *chosen : withDefaultExtension(*chosen, defaultExt);
    return true;
}

QString withDefaultExtension(const QString &path, const QString &defaultExt)
{
    if (defaultExt.isEmpty())
        return path;
    const PathRules rules = PathRules::host();
    const qsizetype nameStart = rules.lastSeparator(path) + 1;
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot > nameStart)
        return path;
    return path + u'.' + defaultExt;
}

} // namespace orvanto
