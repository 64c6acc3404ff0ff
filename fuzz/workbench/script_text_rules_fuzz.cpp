// The text rules that see text from outside (script files, question lists, dictionary files):
// whatever the text, no crash, and each result keeps the property the window relies on.
#include "platform/text/key_value_strings.h"
#include "utility/text_markers.h"
#include "workbench/rules/clean_copy.h"
#include "workbench/rules/dictionary_grouping.h"
#include "workbench/rules/label_line.h"
#include "workbench/rules/question_info_file.h"
#include "workbench/rules/script_stamp_text.h"
#include "workbench/rules/universal_key.h"

#include <QDateTime>
#include <QLocale>
#include <QSet>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// Prints the reason to stderr and aborts, so the fuzzer records the input as a crash along with
// the broken property.
[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "script_text_rules_fuzz: %s\n", what);
    std::abort();
}

void check(bool condition, const char *what)
{
    if (!condition)
        fail(what);
}

void checkStamp(const QString &text)
{
    using namespace orvanto;
    // Static, so the block is built once from a fixed date, the French locale and fixed fields,
    // and every input is stamped with the same text.
    static const QString block =
        scriptStampBlock(QDateTime(QDate(2026, 3, 9), QTime(14, 5)), QLocale(QLocale::French),
                         {u"1"_s, u"Titre"_s, u"Auteur"_s, u"EXT"_s, u"INT"_s});

    // With false, ExtractBetween gives only the middle; with true, it gives the block with its
    // markers. Either way, the result must be an empty string or a piece of the text.
    const QString between = ExtractBetween(text, kStampStartMarker, kStampEndMarker, false);
    check(text.contains(between), "the middle is not a piece of the text");
    const QString withMarkers = ExtractBetween(text, kStampStartMarker, kStampEndMarker, true);
    check(withMarkers.isEmpty() == between.isEmpty(), "markers added to an empty middle");
    if (text.contains(kStampStartMarker))
        check(text.contains(withMarkers), "a found block is not a piece of the text");

    // Unforced stamping leaves a text that already holds a start marker alone (no result). Any
    // other text gets the block appended at its very end.
    const bool marked = text.contains(kStampStartMarker);
    const std::optional<QString> unforced = placeScriptStamp(text, block, false);
    if (marked)
        check(!unforced, "an unforced stamp changed a text that holds a start marker");
    else
        check(unforced && *unforced == text + block, "the stamp did not go at the end");

    // A forced stamp that reports a change must really differ and hold the block. Stamping its
    // result again must report nothing, so repeated stamps cannot pile up.
    const std::optional<QString> forced = placeScriptStamp(text, block, true);
    if (forced) {
        check(*forced != text, "a change was reported for an unchanged text");
        check(forced->contains(block), "the new text lacks the block");
        check(!placeScriptStamp(*forced, block, true), "stamping again with the same block changed the text");
    }
}

void checkLabel(const QString &text)
{
    using namespace orvanto;
    // Both sides are checked on every input; a side that finds no label is skipped.
    for (const ScriptSide side : {ScriptSide::External, ScriptSide::Internal}) {
        const std::optional<QString> label = scriptLabel(text, side);
        if (!label)
            continue;
        check(text.startsWith(u"/* |"_s + *label), "the label is not read from the first line");
        check(!label->contains(labelEndMarker(side)), "the label runs past its end marker");
        check(!label->contains(u'\r') && !label->contains(u'\n'), "the label runs past its line");
    }
}

void checkQuestion(const QString &text)
{
    using namespace orvanto;
    // The key starts after the first character and stops before the first '>'. An empty key is
    // allowed for any text.
    const QString key = questionInfoKey(text);
    check(!key.contains(u'>'), "the key runs past the first \">\"");
    check(key.isEmpty() || text.mid(1, key.size()) == key, "the key is not taken after the first character");

    // Whatever the input, the result is wrapped in '<' and '>'. Between them it holds no bracket,
    // no space and no lowercase ASCII letter.
    const QString normalised = normaliseUniversalKey(text);
    check(normalised.startsWith(u'<') && normalised.endsWith(u'>'), "the key is not wrapped");
    const QString inner = normalised.mid(1, normalised.size() - 2);
    for (const QChar c : inner)
        check(c != u'<' && c != u'>' && c != u' ' && !(c >= u'a' && c <= u'z'), "a key character escaped normalisation");

    const std::optional<QString> copied = cleanCopyText(text);
    // A clean copy exists exactly when the text is not empty, and it holds no colon, brace or
    // parenthesis.
    check(copied.has_value() != text.isEmpty(), "a clean copy of a selection was lost");
    if (copied) {
        for (const QChar c : *copied)
            check(c != u':' && c != u'{' && c != u'}' && c != u'(' && c != u')', "a clean copy kept a bracket or a colon");
    }
}

void checkGrouping(const QString &text)
{
    using namespace orvanto;
    // Splits the lines into two files. For example, 5 lines give half = 2, so files of 2 and 3
    // lines. Empty text splits into one empty line, giving an empty first file and a second
    // holding "".
    const QStringList lines = text.split(u'\n');
    const qsizetype half = lines.size() / 2;
    const QList<QStringList> files = {lines.mid(0, half), lines.mid(half)};
    const auto compare = [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive);
    };
    const GroupedDictionary result = groupedDictionaryLines(files, compare);
    const QStringList &grouped = result.lines;

    // The global header lines must be there even when both files are empty.
    check(grouped.contains(u"<_TITRE>=G L O B A L"_s) && grouped.contains(u"<_CODE>=0"_s), "the global header is missing");
    qsizetype headers = 0;
    for (const QString &line : grouped) {
        if (line.contains(u"<_"_s))
            ++headers;
    }
    // Only three lines holding "<_" may remain, the global header's among them, so header lines
    // from the input files are dropped.
    check(headers <= 3, "a header line of a file survived");
    // A set of the lines is as large as the list only when no line repeats.
    check(QSet<QString>(grouped.begin(), grouped.end()).size() == grouped.size(), "a repeated line was kept twice");
    // The grouped file must load back: a grid takes it whole.
    KeyValueStrings loaded;
    // replaceAll throws PlatformError when a key repeats; the catch turns that into a crash of the
    // run.
    try {
        loaded.replaceAll(grouped);
    } catch (const PlatformError &) {
        check(false, "the grouped lines repeat a key: they do not load back into a grid");
    }
    // Each neighbour pair must be ordered by the same case-insensitive compare that grouping used.
    for (qsizetype i = 1; i < grouped.size(); ++i)
        check(compare(grouped.at(i - 1), grouped.at(i)) <= 0, "the lines are not sorted");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Any bytes decode to a QString: invalid UTF-8 becomes replacement characters, so every input
    // reaches all four checks.
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    checkStamp(text);
    checkLabel(text);
    checkQuestion(text);
    checkGrouping(text);
    return 0;
}
