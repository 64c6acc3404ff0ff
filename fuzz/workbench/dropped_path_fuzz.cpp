// The rules a dropped path, or an entry chosen in the file list, goes through before anything is
// copied or loaded: the upper-cased path, the name and the extension, the list or editor it goes
// to, the kind of drop, the texts shown and the copy's place in the listed folder. Every path is
// read under the Windows rules and under the POSIX ones, with each dictionary page shown.
//
// Input: the path in UTF-8; the text after a first "\n" is the listed folder.
#include "platform/files/path_rules.h"
#include "workbench/rules/drop_messages.h"
#include "workbench/rules/file_by_type.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "dropped_path_fuzz: %s\n", what);
    std::abort();
}

void check(bool condition, const char *what)
{
    if (!condition)
        fail(what);
}

bool holdsSeparator(const QString &text, const orvanto::PathRules &rules)
{
    for (const QChar c : text) {
        if (rules.isSeparator(c))
            return true;
    }
    return false;
}

bool loadable(const QString &extension)
{
    static const QString types[] = {u".DICO"_s, u".DICU"_s, u".TRAMEL"_s, u".TRAU"_s, u".TXT"_s, u".RTF"_s};
    for (const QString &type : types) {
        if (extension == type)
            return true;
    }
    return false;
}

void checkPath(const QString &path, const QString &listedFolder, const orvanto::PathRules &rules)
{
    using namespace orvanto;
    const FileUnderTest file = examineFile(path, rules);

    check(file.upperPath == upperAscii(path), "the tested path is not the path upper-cased");
    check(file.upperPath.size() == path.size(), "upper-casing changed the path's length");
    check(!holdsSeparator(file.upperFileName, rules), "the file name holds a separator");
    check(!holdsSeparator(file.extension, rules), "the extension holds a separator");
    check(file.extension.isEmpty() || file.extension.startsWith(u'.'), "the extension does not begin with a dot");
    check(file.upperPath.endsWith(file.extension), "the extension is not the path's end");
    check(file.extension.indexOf(u'.', 1) < 0, "the extension holds a second dot");

    const std::optional<DropKind> kind = dropKindForExtension(file.extension);
    check(kind.has_value() == loadable(file.extension), "the drop kind disagrees with the loadable types");
    for (int page = 0; page < 4; ++page) {
        const LoadTarget target = loadTargetFor(file, page);
        check(target == LoadTarget::Nothing || loadable(file.extension), "a file of another type is loaded");
        if (file.extension != u".DICO"_s || page != VelmoraPage)
            check((target != LoadTarget::Nothing) == loadable(file.extension), "a loadable file is not loaded");
    }

    if (!kind) {
        const QString warning = unsupportedDropText(file.upperFileName, file.extension);
        check(warning.startsWith(file.upperFileName), "the warning does not name the file");
        return;
    }
    check(dropConfirmationText(kind->word, file.upperFileName).endsWith(file.upperFileName),
          "the question does not name the file");
    // The copy of a file that is dropped goes into the listed folder itself, never above it.
    check(file.upperFileName != u"."_s && file.upperFileName != u".."_s, "a loadable name leaves the folder");
    const QString destination = withTrailingDelimiter(listedFolder, rules) + file.upperFileName;
    check(destination.startsWith(listedFolder), "the copy is not in the listed folder");
    check(!holdsSeparator(destination.mid(withTrailingDelimiter(listedFolder, rules).size()), rules),
          "the copy lies in a sub-folder");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype split = input.indexOf(u'\n');
    const QString path = split < 0 ? input : input.left(split);
    const QString folder = split < 0 ? QString() : input.mid(split + 1);
    checkPath(path, folder.isEmpty() ? u"/dossier/liste"_s : folder, orvanto::PathRules::posix());
    checkPath(path, folder.isEmpty() ? u"C:\\dossier\\liste"_s : folder, orvanto::PathRules::windows());
    return 0;
}
