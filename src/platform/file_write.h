#pragma once

// The host's share of writing a file whole: a new file written and flushed to the disk, then
// renamed over the old one. Each step gives back the system's error, so the user is told the
// real reason (a full disk, a name too long) instead of a generic one.

#include <QByteArrayView>
#include <QString>

#include <system_error>

namespace orvanto {

// Creates the file, which must not exist yet (the error is then file_exists), writes the bytes,
// flushes them to the disk and closes it. A failure may leave the new file behind.
std::error_code writeNewFile(const QString &path, QByteArrayView bytes);

// Renames a file over another, replacing it at once.
std::error_code renameOver(const QString &from, const QString &to);

} // namespace orvanto
