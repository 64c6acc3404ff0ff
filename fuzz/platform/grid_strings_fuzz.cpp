// Drives a grid's string list through any sequence of changes, dictionary lines from outside
// included, and checks every step against a plain list searched line by line. The list's hash
// index is only recomputed lazily after lines shift, which is where a fault would hide: a key
// found on the wrong line, a repeated key let in, a freed key still refused.
#include "platform/platform_error.h"
#include "platform/text/key_value_strings.h"

#include <QStringList>

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

using namespace Qt::StringLiterals;
using orvanto::KeyValueStrings;
using orvanto::PlatformError;

namespace {

// Aborts rather than returning, so the fuzzer records the input that exposed the disagreement as a
// crash.
[[noreturn]] void mismatch(const char *what)
{
    std::fprintf(stderr, "grid list and reference disagree: %s\n", what);
    std::abort();
}

// The key is the text before the first '='. A line with no '=' has an empty key rather than the
// whole line as its key: "<A>" gives "", while "x=y=1" gives "x".
QString keyOf(const QString &line)
{
    const qsizetype separator = line.indexOf(u'=');
    return separator < 0 ? QString() : line.left(separator);
}

// Like keyOf, this splits at the first '=', so "x=y=1" has the value "y=1", and a line with no '='
// has an empty value.
QString valueOf(const QString &line)
{
    const qsizetype separator = line.indexOf(u'=');
    return separator < 0 ? QString() : line.mid(separator + 1);
}

// Keys match regardless of case, so "<Été>" and "<éTÉ>" count as the same key.
bool sameKey(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The dictionary rules, written the slow and obvious way.
struct Reference
{
    QStringList lines;

    // Returns the first matching line, or -1. An empty key matches the first keyless line, so
    // compare also checks where lines without '=' are found.
    qsizetype indexOfKey(const QString &key) const
    {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (sameKey(keyOf(lines[i]), key))
                return i;
        }
        return -1;
    }
    // May the line at `except` (or a new line, -1) carry this line's key?
    bool repeats(const QString &line, qsizetype except) const
    {
        const QString key = keyOf(line);
        if (key.isEmpty())
            return false;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i != except && sameKey(keyOf(lines[i]), key))
                return true;
        }
        return false;
    }
    // This is true for "", "=" and also for "<A>", since a line without '=' has neither a key nor
    // a value.
    bool isEmptyLine(qsizetype i) const { return keyOf(lines[i]).isEmpty() && valueOf(lines[i]).isEmpty(); }
};

// When the input runs out, FuzzedDataProvider returns the lower bound, so the first choice (often
// the empty string) is picked.
QString pick(FuzzedDataProvider &data, std::initializer_list<QString> choices)
{
    const auto index = data.ConsumeIntegralInRange<std::size_t>(0, choices.size() - 1);
    return *(choices.begin() + index);
}

// Few keys in several spellings, so that repeats and case-blind matches are common.
QString someKey(FuzzedDataProvider &data)
{
    return pick(data, {QString(), u"<A>"_s, u"<a>"_s, u"<B>"_s, u"<Été>"_s, u"<éTÉ>"_s, u"x=y"_s, u" <A>"_s});
}

QString someValue(FuzzedDataProvider &data)
{
    return pick(data, {QString(), u"1"_s, u"£[SG : nom]#"_s, u"a=b"_s});
}

// Half the lines are raw fuzz bytes of up to 16 characters; the rest are built from the small
// pools. A pooled line is sometimes a bare key with no '=', and so no key.
QString someLine(FuzzedDataProvider &data)
{
    if (data.ConsumeBool())
        return QString::fromUtf8(data.ConsumeRandomLengthString(16));
    return data.ConsumeBool() ? someKey(data) + u'=' + someValue(data) : someKey(data);
}

// Runs one change on both lists: both must refuse it or both accept it.
template<typename Real, typename Expected>
void both(Real real, Expected expected, bool refused)
{
    bool raised = false;
    try {
        real();
    } catch (const PlatformError &) {
        raised = true;
    }
    if (raised != refused)
        mismatch(refused ? "a change the rules refuse was let in" : "a change the rules allow was refused");
    expected();
}

// Every key on a line is looked up, empty keys included, and then one pooled key that may be
// absent. The probe consumes input, so every check also moves the data stream forward.
void compare(const KeyValueStrings &list, const Reference &reference, FuzzedDataProvider &data)
{
    if (list.lines() != reference.lines)
        mismatch("lines");
    for (qsizetype i = 0; i < reference.lines.size(); ++i) {
        const QString key = keyOf(reference.lines[i]);
        if (list.indexOfKey(key) != reference.indexOfKey(key))
            mismatch("index of a present key");
    }
    const QString probe = someKey(data);
    if (list.indexOfKey(probe) != reference.indexOfKey(probe))
        mismatch("index of a probed key");
    if (list.value(probe) != (reference.indexOfKey(probe) < 0 ? QString() : valueOf(reference.lines[reference.indexOfKey(probe)])))
        mismatch("value of a probed key");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    FuzzedDataProvider data(bytes, size);
    KeyValueStrings list;
    Reference ref;
    // Case 10 opens or closes this scope, so later changes and checks run both inside and outside
    // an open update.
    std::optional<KeyValueStrings::UpdateScope> update;

    while (data.remaining_bytes() > 0) {
        const qsizetype count = ref.lines.size();
        // The position can reach count + 1. For insert, count is a valid place at the end and
        // count + 1 is not; for the other changes, both are out of range.
        const qsizetype at = data.ConsumeIntegralInRange<qsizetype>(0, count + 1);
        switch (data.ConsumeIntegralInRange<int>(0, 11)) {
        case 0: {
            const QString line = someLine(data);
            both([&] { list.append(line); }, [&] { if (!ref.repeats(line, -1)) ref.lines.append(line); },
                 ref.repeats(line, -1));
            break;
        }
        case 1: {
            const QString line = someLine(data);
            const bool bad = at > count;
            const bool refused = bad || ref.repeats(line, -1);
            both([&] { list.insert(at, line); }, [&] { if (!refused) ref.lines.insert(at, line); }, refused);
            break;
        }
        case 2:
            both([&] { list.remove(at); }, [&] { if (at < count) ref.lines.removeAt(at); }, at >= count);
            break;
        case 3: {
            const QString key = someKey(data);
            // The line keeps its old value under the new key. With the key "x=y" the line's key
            // becomes "x", and that key is the one tested for a repeat.
            const QString line = at < count ? key + u'=' + valueOf(ref.lines[at]) : QString();
            const bool refused = at >= count || ref.repeats(line, at);
            both([&] { list.setKeyAt(at, key); }, [&] { if (!refused) ref.lines[at] = line; }, refused);
            break;
        }
        case 4: {
            const QString value = someValue(data);
            both([&] { list.setValueAt(at, value); },
                 [&] { if (at < count) ref.lines[at] = keyOf(ref.lines[at]) + u'=' + value; }, at >= count);
            break;
        }
        case 5: {
            const QString key = someKey(data);
            const QString value = someValue(data);
            // setValue first looks for the key. If the key is found, that line takes the value and
            // keeps its own spelling of the key. If not, an empty line at `at` is reused;
            // otherwise the line is appended.
            const qsizetype found = ref.indexOfKey(key);
            qsizetype target = found;
            QString line = found >= 0 ? keyOf(ref.lines[found]) + u'=' + value : key + u'=' + value;
            if (found < 0 && at < count && ref.isEmptyLine(at))
                target = at;
            // A found key can't be refused. A new line is refused only if its key, such as "x"
            // from "x=y", already sits on another line.
            const bool refused = found < 0 && ref.repeats(line, target);
            both([&] { list.setValue(key, value, at); },
                 [&] {
                     if (refused)
                         return;
                     if (target >= 0)
                         ref.lines[target] = line;
                     else
                         ref.lines.append(line);
                 },
                 refused);
            break;
        }
        case 6: {
            QStringList lines;
            const int n = data.ConsumeIntegralInRange<int>(0, 12);
            for (int i = 0; i < n; ++i)
                lines.append(someLine(data));
            QStringList kept;
            bool refused = false;
            // The load stops at the first repeated key, and the lines before it are kept even
            // though the change is refused. For example, ["<A>=1", "<a>=2", "<B>="] keeps only
            // ["<A>=1"].
            for (const QString &line : lines) {
                Reference sofar{kept};
                if (sofar.repeats(line, -1)) {
                    refused = true;
                    break;
                }
                kept.append(line);
            }
            both([&] { list.replaceAll(lines); }, [&] { ref.lines = kept; }, refused);
            break;
        }
        case 7:
            list.removeIf([](const KeyValueStrings &l, qsizetype i) { return l.keyView(i).isEmpty(); });
            ref.lines.removeIf([](const QString &line) { return keyOf(line).isEmpty(); });
            break;
        case 8: {
            const auto byKey = [](const QString &a, const QString &b) {
                return keyOf(a).compare(keyOf(b), Qt::CaseInsensitive) < 0;
            };
            list.sort([&](const KeyValueStrings &l, qsizetype i, qsizetype j) {
                return byKey(l.line(i), l.line(j)) ? -1 : byKey(l.line(j), l.line(i)) ? 1 : 0;
            });
            // The reference sort is stable, so list.sort must keep lines with equal keys, keyless
            // ones included, in their old order.
            std::stable_sort(ref.lines.begin(), ref.lines.end(), byKey);
            break;
        }
        case 9:
            list.clear();
            ref.lines.clear();
            break;
        case 10:
            if (update)
                update.reset();
            else
                update.emplace(list);
            break;
        // Choice 11 changes nothing but still runs compare, which draws a fresh probe key.
        default:
            break;
        }
        compare(list, ref, data);
    }
    return 0;
}
