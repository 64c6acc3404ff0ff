#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace orvanto {

// Which of many patterns occur in one text, exactly (letter case counts), as a substring
// anywhere. The patterns given at construction are all looked for in one pass over the text
// (Aho-Corasick), so thousands of dictionary values cost about one reading of a large script
// instead of one search each. A pattern asked about later is searched on its own once and
// remembered. An empty pattern never occurs.
class PatternPresence
{
public:
    PatternPresence(const QString &text, const QStringList &patterns);

    bool occurs(const QString &pattern);

private:
    QString m_text;
    QHash<QString, bool> m_known;
};

} // namespace orvanto
