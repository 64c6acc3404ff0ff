// The question list's rules on text from outside (question lists, dictionaries): the completing
// commands' appends must match a plain reference that joins the dictionary's text afresh for
// every question, and a question's information file must stay inside the listed folder.
//
// Input: dictionary lines, a byte 0x01, then questions; lines end at "\n".
#include "platform/files/path_rules.h"
#include "platform/platform_error.h"
#include "platform/text/key_value_strings.h"
#include "workbench/rules/question_info_file.h"
#include "workbench/rules/question_list.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "question_list_fuzz: %s\n", what);
    std::abort();
}

void check(bool condition, const char *what)
{
    if (!condition)
        fail(what);
}

// Loads what the list accepts: the lines before a repeated key.
void load(orvanto::KeyValueStrings &dictionary, const QStringList &lines)
{
    try {
        dictionary.replaceAll(lines);
    } catch (const orvanto::PlatformError &) {
    }
}

void checkAppends(const QStringList &lines, const QStringList &questions)
{
    using namespace orvanto;
    KeyValueStrings fast;
    load(fast, lines);
    KeyValueStrings reference;
    load(reference, lines);

    bool fastRefused = false;
    try {
        appendMissingQuestions(fast, questions);
    } catch (const PlatformError &) {
        fastRefused = true;
    }
    bool referenceRefused = false;
    try {
        for (const QString &question : questions) {
            if (!questionPresentIn(question, reference.text()))
                reference.append(question + u'=');
        }
    } catch (const PlatformError &) {
        referenceRefused = true;
    }
    check(fastRefused == referenceRefused, "the appends and the reference disagree on a refusal");
    check(fast.lines() == reference.lines(), "the appends and the reference give other lines");
}

void checkInformationFile(const QString &question, const orvanto::PathRules &rules, const QString &folder)
{
    using namespace orvanto;
    const QString key = questionInfoKey(question);
    if (!questionInfoKeyNamesAFile(key, rules))
        return;
    const QString path = questionInfoPath(folder, key, rules);
    const QString name = path.mid(folder.size() + 1);
    check(path.startsWith(folder + rules.delimiter), "the path does not start with the folder");
    for (const QChar c : name)
        check(!rules.isSeparator(c) && c != u'/' && c != u'\\', "the file name holds a separator");
    if (rules.delimiter == u'/')
        check(QDir::cleanPath(path).startsWith(folder + u'/'), "the path leaves the folder");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype split = input.indexOf(QChar(1));
    const QStringList lines = split < 0 ? QStringList() : input.left(split).split(u'\n');
    const QStringList questions = input.mid(split + 1).split(u'\n');

    checkAppends(lines, questions);
    for (const QString &question : questions) {
        checkInformationFile(question, orvanto::PathRules::posix(), u"/dossier/liste"_s);
        checkInformationFile(question, orvanto::PathRules::windows(), u"C:\\dossier\\liste"_s);
    }
    return 0;
}
