#pragma once

#include <QString>
#include <QStringList>

namespace orvanto {

// The files a list or an editor tried to load and could not. What such a file holds was never
// shown, so a save that replaces it first copies it beside itself with ".bak" added to its
// name, and the user can still get it back.
class FailedLoads
{
public:
    void remember(const QString &path);
    // The file loaded after all (a later reload): saving over it is an ordinary save again.
    void forget(const QString &path);
    bool contains(const QString &path) const;

    // Called before a write replaces the file at the path. When it is one of the remembered
    // files (under any spelling that reaches the same file) and is still there, it is copied
    // to the path with ".bak" added, and forgotten: the copy is of the file that failed, never
    // of what a later save wrote. A copy that cannot be written raises the file error, so the
    // caller's write does not happen either.
    void keepBeforeReplacing(const QString &path);

private:
    qsizetype indexOf(const QString &path) const;

    QStringList m_paths; // as the file system names them (links followed)
};

} // namespace orvanto
