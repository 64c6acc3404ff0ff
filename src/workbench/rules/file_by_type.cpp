/*
 * Reads a path the way the type tests need it, then picks where the file goes. The choice rests on
 * the upper-cased extension and on words found anywhere in the path. A dictionary whose path names
 * no side falls back on the shown dictionary page. examineFile builds the FileUnderTest that
 * loadTargetFor reads.
 */
#include "workbench/rules/file_by_type.h"

using namespace Qt::StringLiterals;

namespace orvanto {

FileUnderTest examineFile(const QString &path, const PathRules &rules)
{
    FileUnderTest file;
    file.upperPath = upperAscii(path);
    const QString lastPart = file.upperPath.mid(rules.lastSeparator(file.upperPath) + 1);
    // The extension is taken before trailing separators are stripped. So "C:\DICOS\" has an empty
    // last part and no extension.
    const qsizetype dot = lastPart.lastIndexOf(u'.');
    if (dot >= 0)
        file.extension = lastPart.mid(dot);
    // A folder may come with a separator at its end: it has no extension, and its name is the
    // part before that separator.
    qsizetype end = file.upperPath.size();
    // The loop stops at one character, so a path of only "/" is not trimmed to nothing.
    while (end > 1 && rules.isSeparator(file.upperPath.at(end - 1)))
        --end;
    const QString trimmed = file.upperPath.left(end);
    file.upperFileName = trimmed.mid(rules.lastSeparator(trimmed) + 1);
    return file;
}

LoadTarget loadTargetFor(const FileUnderTest &file, int shownDictionaryPage)
{
    const QString &ext = file.extension;
    const QString &path = file.upperPath;
    // This search covers the whole path, folders included. Any ".DICO", ".TRAMEL" or ".TXT" under
    // a folder named "INTERNE" goes to the internal side.
    const bool internal = path.contains(u"INTERNE"_s);
    if (ext == u".DICO"_s) {
        if (internal)
            return LoadTarget::InternalDictionaryByName;
        if (path.contains(u"VELMORA.DICO"_s))
            return LoadTarget::VelmoraDictionary;
        if (path.contains(u"EXTERNE"_s))
            return LoadTarget::ExternalDictionaryByName;
        // A shown fusion page counts as external. The Velmora page, or any other number, gives
        // Nothing.
        switch (shownDictionaryPage) {
        case ExternalPage:
        case FusionPage:
            return LoadTarget::ExternalDictionaryByPage;
        case InternalPage:
            return LoadTarget::InternalDictionaryByPage;
        default:
            return LoadTarget::Nothing;
        }
    }
    if (ext == u".DICU"_s)
        return LoadTarget::QuestionList;
    if (ext == u".TRAMEL"_s || ext == u".TXT"_s)
        return internal ? LoadTarget::InternalScript : LoadTarget::ExternalScript;
    if (ext == u".TRAU"_s)
        return LoadTarget::UniversalScript;
    if (ext == u".RTF"_s)
        return LoadTarget::RichExternalScript;
    return LoadTarget::Nothing;
}

} // namespace orvanto
