#pragma once

// What a translation counts and lists while it walks a dictionary, and the rules of its walk
// that need no window.

#include <QList>
#include <QString>
#include <QStringView>

#include <utility>

namespace orvanto {

// A header entry ("<_AUTEUR>", "<_TITRE>", "<_CODE>"): its key has "_" as second character.
// Header entries describe a dictionary and are never applied by a translation.
bool isHeaderKey(QStringView key);

// The applied dictionary rows of one translation: every one counts, the first 19 are listed as
// lines of the row's key, " => " and its value, each ended by CR LF.
class TranslationReport
{
public:
    static constexpr qsizetype listedRows = 19;

    void add(const QString &key, const QString &value);
    qsizetype count() const { return m_count; }
    QString pairList() const { return m_pairs; }

private:
    qsizetype m_count = 0;
    QString m_pairs;
};

// Replaces, pair after pair, every occurrence of the pair's first text by its second, exactly
// (letter case counts), each pair over the text the earlier pairs left. A pair whose first text
// is empty changes nothing.
QString replaceEachExactly(QString text, const QList<std::pair<QString, QString>> &pairs);

} // namespace orvanto
