#pragma once

#include "platform/host/dialogs.h"

namespace orvanto {

// A file dialog object whose properties stay set between uses: each command sets what it needs
// and leaves the rest as the last user left it.
class FileDialogObject
{
public:
    enum Option {
        OverwritePrompt = 0x1,
        HideReadOnly = 0x2,
        PathMustExist = 0x4,
        FileMustExist = 0x8,
        EnableSizing = 0x10,
    };

    enum class Kind { Save, Open };

    FileDialogObject(Dialogs &dialogs, Kind kind);

    QString title;
    QString fileName;     // proposed before, chosen full path after a confirmed execute()
    QString initialDir;
    QString filter;       // "Description|pattern|Description|pattern"
    int filterIndex = 0;
    QString defaultExt;   // added, with its dot, to a chosen name that has no extension
    int options = 0;

    // Shows the dialog; true when the user confirmed a name, which is then in fileName, with the
    // default extension added when it has none (an open dialog keeps an existing file's name).
    bool execute();

    FileDialogRequest request() const;

private:
    Dialogs &m_dialogs;
    Kind m_kind;
};

// A chosen name without an extension gets the default one.
QString withDefaultExtension(const QString &path, const QString &defaultExt);

} // namespace orvanto
