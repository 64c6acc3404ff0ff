/*
 * Builds the fusion dictionary and its file name: fusionFileName asks the caller's fits test for
 * the whole name, then for tagged cuts of both labels, and generateFusionDictionary rebuilds the
 * fusion lines from the two dictionaries inside one update scope.
 */
#include "workbench/rules/fusion_dictionary.h"

#include "platform/text/key_value_strings.h"

#include <QCryptographicHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

// The label's first characters, never half a character.
QString cutLabel(const QString &label, qsizetype length)
{
    QString cut = label.left(length);
    // Drops a trailing high surrogate so that a surrogate pair is never split.
    if (!cut.isEmpty() && cut.back().isHighSurrogate())
        cut.chop(1);
    return cut;
}

} // namespace

QString fusionFileName(const QString &externalLabel, const QString &internalLabel,
                       const std::function<bool(const QString &name)> &fits)
{
    const QString extension = u".OVX"_s;
    const QString whole = externalLabel + u'_' + internalLabel + extension;
    if (fits(whole))
        return whole;
    // The tag comes from the case-folded whole name, so labels that differ only in letter case get
    // the same tag.
    const QString tag =
        u'~' + QString::fromLatin1(QCryptographicHash::hash(whole.toCaseFolded().toUtf8(), QCryptographicHash::Sha1).toHex().left(8)).toUpper();
    // The first try, at the longer label's length, keeps both labels whole with the tag added, and
    // each pass cuts one character more. With ABCDEF and XY, length 5 gives ABCDE_XY and length 1
    // gives A_X, each followed by the tag and the extension.
    for (qsizetype length = std::max(externalLabel.size(), internalLabel.size()); length > 0; --length) {
        const QString name =
            cutLabel(externalLabel, length) + u'_' + cutLabel(internalLabel, length) + tag + extension;
        if (fits(name))
            return name;
    }
    return whole; // no name can fit: the write says why
}

void generateFusionDictionary(KeyValueStrings &fusion, const KeyValueStrings &external,
                              const KeyValueStrings &internal)
{
    // A shown grid hears of the whole generation as one change, also when it stops part-way.
    const KeyValueStrings::UpdateScope update(fusion);
    fusion.clear();
    const QString code = u"<_CODE>"_s;
    const qsizetype n = external.count();
    for (qsizetype i = 0; i < n; ++i) {
        const QString key = external.key(i);
        if (key.isEmpty() || key == code)
            continue;
        const QString externalValue = external.value(key);
        if (externalValue.isEmpty())
            continue;
        const QString internalValue = internal.value(key);
        if (internalValue.isEmpty())
            continue;
        fusion.append(externalValue + u'=' + internalValue);
    }
}

} // namespace orvanto
