#pragma once

#include "platform/host/shell.h"

#include <QList>

namespace orvanto::test {

// A Shell double that starts nothing and remembers what it was asked to start.
class RecordingShell : public Shell
{
public:
    enum class Kind { TextEditor, Folder, Program };
    struct Call
    {
        Kind kind;
        QString path;
        QStringList arguments;
        bool operator==(const Call &) const = default;
    };

    void openInTextEditor(const QString &filePath) override { calls.append({Kind::TextEditor, filePath, {}}); }
    void openFolder(const QString &folderPath) override { calls.append({Kind::Folder, folderPath, {}}); }
    void startProgram(const QString &programPath, const QStringList &arguments) override
    {
        calls.append({Kind::Program, programPath, arguments});
    }

    QList<Call> calls;
};

} // namespace orvanto::test
