#include "workbench/rules/translation_report.h"

using namespace Qt::StringLiterals;

namespace orvanto {

bool isHeaderKey(QStringView key)
{
    return key.size() >= 2 && key.at(1) == u'_';
}

void TranslationReport::add(const QString &key, const QString &value)
{
    ++m_count;
    if (m_count <= listedRows)
        m_pairs += key + u" => "_s + value + u"\r\n"_s;
}

QString replaceEachExactly(QString text, const QList<std::pair<QString, QString>> &pairs)
{
    for (const auto &[search, replacement] : pairs) {
        // Qt would insert the replacement between every two characters for an empty search text.
        if (!search.isEmpty())
            text.replace(search, replacement, Qt::CaseSensitive);
    }
    return text;
}

} // namespace orvanto
