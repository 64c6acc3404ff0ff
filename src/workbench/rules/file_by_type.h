#pragma once

// How a file brought into the workbench, chosen in the file list or dropped on the window, is
// told apart: the path as the type tests read it, and the list or editor it goes to.

#include "platform/files/path_rules.h"

#include <QString>

namespace orvanto {

// A file's path as the type tests read it. The tests look at the upper-cased path; the file
// itself is always opened through its real path, which a case-sensitive file system needs.
struct FileUnderTest
{
    QString upperPath;     // the whole path, ASCII letters upper-cased
    QString upperFileName; // its last part, without the folder (a folder's own name for a folder)
    QString extension;     // of the path's last part, with its dot (".DICO"); empty when none
};

FileUnderTest examineFile(const QString &path, const PathRules &rules = PathRules::host());

// Where a file goes. A dictionary whose path names no side goes to the side whose dictionary
// page is shown; which rule decided also decides whether the page is shown before or after the
// load, which matters when the load fails.
enum class LoadTarget {
    Nothing,
    InternalDictionaryByName, // ".DICO", the path holds "INTERNE" (tested first)
    VelmoraDictionary,        // ".DICO", the path holds "VELMORA.DICO"
    ExternalDictionaryByName, // ".DICO", the path holds "EXTERNE"
    ExternalDictionaryByPage, // ".DICO", no side named, the external or fusion page shown
    InternalDictionaryByPage, // ".DICO", no side named, the internal page shown
    QuestionList,             // ".DICU"
    ExternalScript,           // ".TRAMEL" or ".TXT"
    InternalScript,           // ".TRAMEL" or ".TXT", the path holding "INTERNE"
    UniversalScript,          // ".TRAU"
    RichExternalScript,       // ".RTF", to the external editor whatever the path holds
};

// The dictionary pages, in their order.
enum DictionaryPage { ExternalPage = 0, InternalPage = 1, FusionPage = 2, VelmoraPage = 3 };

LoadTarget loadTargetFor(const FileUnderTest &file, int shownDictionaryPage);

} // namespace orvanto
