#pragma once

#include <QHash>
#include <QIcon>
#include <QString>

namespace orvanto {

// The file list's icons for the workbench's own kinds of file, by extension: a page with a band
// of its kind's colour and letter, so that a dictionary, a question list, a script and a letter
// are told apart at a glance on every desktop (their extensions have no system icon of their
// own, and a desktop without an icon theme gives every file the same one).
QHash<QString, QIcon> fileTypeIcons();

} // namespace orvanto
