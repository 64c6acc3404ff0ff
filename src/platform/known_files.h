#pragma once

#include "platform/file_io.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

namespace orvanto {

// What this run last loaded from each file or wrote to it. The program replaces a file only
// when it holds those bytes: bytes it never loaded (a file it never opened, one whose load
// failed or stopped part-way, one changed by another program since) were never shown to the
// user, so before a write replaces them they are kept beside the file as NAME.bak, one
// generation. Every write of the program's own files goes through here.
//
// A file is known by the file it is on disk: another spelling of its path, another letter case
// where the file system ignores it, or a symbolic link leading to it are the same file.
class KnownFiles
{
public:
    enum class Write {
        Faithful, // the new bytes hold all that the user sees
        Lossy,    // they lose characters (written as "?"): the file as loaded is kept too
    };

    // Reads the file and hands its bytes to the load. When the load returns, the file is known
    // by those bytes; when reading or loading raises, the file is unknown again and the error
    // goes on.
    template<typename Load>
    void load(const QString &path, Load &&load);

    // The file's bytes as a load that succeeded took them.
    void noteLoaded(const QString &path, QByteArrayView bytes);
    // A load that failed or took only a part: whatever the file holds is unknown.
    void noteLoadFailed(const QString &path);
    // Bytes this run has just put into the file by other means (a copy).
    void noteWritten(const QString &path, QByteArrayView bytes);

    // Replaces the file by the bytes, whole (writeWholeFile), after keeping it as NAME.bak when
    // keepBeforeReplacing says so; the file is then known by the new bytes. When the copy
    // cannot be written, the file is left as it was and a FileError says why.
    void write(const QString &path, const QByteArray &bytes, Write kind = Write::Faithful);

    // Keeps the file as NAME.bak when it exists, is not empty, differs from the bytes about to
    // replace it and is not known by its present bytes. A lossy write keeps it also when the
    // present bytes are those of a load: only what this run wrote itself may be replaced by
    // fewer characters without a copy. Raises a FileError when the file cannot be read or the
    // copy cannot be written.
    void keepBeforeReplacing(const QString &path, QByteArrayView newBytes, Write kind = Write::Faithful);

private:
    struct Knowledge
    {
        qsizetype size = 0;
        QByteArray digest;
        bool writtenHere = false;

        bool holds(QByteArrayView bytes) const;
    };

    void note(const QString &path, QByteArrayView bytes, bool writtenHere);

    QHash<QString, Knowledge> m_files; // by the file's identity (identityOf)
};

// Where a file is kept before it is replaced: its path with ".bak" added.
QString backupPathOf(const QString &path);

template<typename Load>
void KnownFiles::load(const QString &path, Load &&load)
{
    try {
        const QByteArray bytes = readWholeFile(path);
        load(bytes);
        noteLoaded(path, bytes);
    } catch (...) {
        noteLoadFailed(path);
        throw;
    }
}

} // namespace orvanto
