// The file list's mask comes from what the user types in the filter box. Checks the fast
// matcher against a plain dynamic-programming matcher on any mask and name: the two must
// agree, and neither may crash or take long.
#include "platform/files/file_mask.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// Whole-name match of one alternative, by the textbook table: reach[j] tells whether the
// first j characters of the name can be matched by the pattern read so far.
bool referenceMatch(const QString &pattern, const QString &name)
{
    std::vector<char> reach(name.size() + 1, 0);
    reach[0] = 1;
    for (const QChar p : pattern) {
        std::vector<char> next(name.size() + 1, 0);
        if (p == u'*') {
            char any = 0;
            for (qsizetype j = 0; j <= name.size(); ++j) {
                any = any || reach[j];
                next[j] = any;
            }
        } else {
            for (qsizetype j = 0; j < name.size(); ++j)
                next[j + 1] = reach[j] && (p == u'?' || p == name.at(j));
        }
        reach.swap(next);
    }
    return reach[name.size()];
}

bool referenceMaskMatch(const QString &mask, const QString &name)
{
    const QString foldedName = name.toCaseFolded();
    for (const QString &alternative : mask.toCaseFolded().split(u';', Qt::SkipEmptyParts)) {
        if (referenceMatch(alternative, foldedName))
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 4096)
        return 0;
    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype split = input.indexOf(u'\n');
    const QString mask = split < 0 ? input : input.left(split);
    const QString name = split < 0 ? QString() : input.mid(split + 1);

    const bool fast = orvanto::FileMask(mask).matches(name);
    if (fast != referenceMaskMatch(mask, name))
        std::abort();
    return 0;
}
