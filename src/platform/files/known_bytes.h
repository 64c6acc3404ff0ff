#pragma once

#include "platform/files/file_io.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>

namespace orvanto {

// What one page, editor or list knows of the files it shows: the bytes it last loaded from a
// file or wrote to one. A write from it replaces a file without keeping it only when the file
// holds those bytes. Anything else was never shown there: a file it never loaded, one whose
// load failed or stopped part-way, one another program or another page wrote since, the file it
// showed before it loaded another, bytes a copy put there. Before a write replaces such bytes
// they are kept beside the file as NAME.bak, one generation. Every write of the program's own
// files goes through one of these, the page's own or, for a copy, a fresh one that knows nothing.
//
// The bytes count, not the file's name: the page's bytes renamed or copied elsewhere are still
// bytes the page showed, and replacing them loses nothing it did not show.
class KnownBytes
{
public:
    // The texts of the bytes a file holds now that the write about to replace them loses
    // (characters written as "?", values cut at their ":"); empty when it loses none.
    using LosesText = std::function<QStringList(QByteArrayView present)>;

    // A file kept as NAME.bak before a write replaced it.
    struct Kept
    {
        QString file;
        QString backup;
        QStringList lost; // the texts that write loses, when that is why the file was kept
    };
    // Told of each file kept, once its copy is written: the user is told which file went where.
    std::function<void(const Kept &)> onKept;

    // Reads the file and hands its bytes to the load. When the load returns, its bytes are
    // known. When reading or loading raises, the error goes on and what was known stays known:
    // such a load leaves what the page shows as it was. A load that changed it before failing
    // (a part of a dictionary) says so with forget().
    template<typename Load>
    void load(const QString &path, Load &&load);

    // The bytes of a file as a load that succeeded took them.
    void noteLoaded(QByteArrayView bytes);
    // A load that took only a part: what the page shows now is no file's bytes.
    void forget();

    // Replaces the file by the bytes, whole (writeWholeFile), after keeping it as NAME.bak when
    // keepBeforeReplacing says so; the new bytes are then the known ones. When the copy cannot be
    // written, the file is left as it was and a FileError says why.
    void write(const QString &path, const QByteArray &bytes, const LosesText &losesText = {});

    // Keeps the file as NAME.bak when it exists, is not empty, differs from the bytes about to
    // replace it and does not hold the known bytes. A write that loses text keeps a file
    // holding the known bytes too, when losesText finds some of that text in them. Raises a
    // FileError when the file cannot be read or the copy cannot be written; onKept hears of the
    // copy kept.
    void keepBeforeReplacing(const QString &path, QByteArrayView newBytes, const LosesText &losesText = {});

private:
    void remember(QByteArrayView bytes);
    bool holds(QByteArrayView bytes) const;

    bool m_known = false;
    qsizetype m_size = 0;
    QByteArray m_digest;
};

// Where a file is kept before it is replaced: its path with ".bak" added.
QString backupPathOf(const QString &path);

template<typename Load>
void KnownBytes::load(const QString &path, Load &&load)
{
    const QByteArray bytes = readWholeFile(path);
    load(bytes);
    noteLoaded(bytes);
}

} // namespace orvanto
