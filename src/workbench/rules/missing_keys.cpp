#include "workbench/rules/missing_keys.h"

#include <QHash>
#include <QList>
#include <QSet>

#include <vector>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

QStringView keyOf(const QString &line)
{
    const qsizetype equals = line.indexOf(u'=');
    return equals < 0 ? QStringView() : QStringView(line).left(equals);
}

// Finds many keys in one pass over a text that only grows at its end (Aho-Corasick): the text
// is fed in pieces, and a key is marked found as soon as the text fed so far holds it. Feeding
// the whole text once costs its length plus the number of keys, however many keys there are.
class KeyFinder
{
public:
    explicit KeyFinder(const QStringList &keys)
        : m_found(keys.size(), false)
    {
        m_nodes.emplace_back();
        for (qsizetype k = 0; k < keys.size(); ++k)
            addKey(keys.at(k), int(k));
        linkFailures();
    }

    bool found(qsizetype key) const { return m_found[size_t(key)]; }

    void feed(QStringView piece)
    {
        for (const QChar c : piece) {
            m_state = step(m_state, c.unicode());
            markFrom(m_state);
        }
    }

private:
    struct Node
    {
        int failure = 0;
        int key = -1;          // the key that ends here
        int nextWithKey = -1;  // nearest node on the failure chain where a key ends
        std::vector<std::pair<char16_t, int>> children;
    };

    static quint64 edge(int node, char16_t c) { return (quint64(node) << 16) | c; }

    int child(int node, char16_t c) const { return m_edges.value(edge(node, c), -1); }

    void addKey(const QString &key, int index)
    {
        int node = 0;
        for (const QChar ch : key) {
            const char16_t c = ch.unicode();
            int next = child(node, c);
            if (next < 0) {
                next = int(m_nodes.size());
                m_nodes.emplace_back();
                m_nodes[size_t(node)].children.emplace_back(c, next);
                m_edges.insert(edge(node, c), next);
            }
            node = next;
        }
        m_nodes[size_t(node)].key = index;
    }

    void linkFailures()
    {
        std::vector<int> queue;
        for (const auto &[c, next] : m_nodes[0].children)
            queue.push_back(next);
        for (size_t head = 0; head < queue.size(); ++head) {
            const int node = queue[head];
            for (const auto &[c, next] : m_nodes[size_t(node)].children) {
                const int failure = step(m_nodes[size_t(node)].failure, c);
                m_nodes[size_t(next)].failure = failure;
                m_nodes[size_t(next)].nextWithKey =
                    m_nodes[size_t(failure)].key >= 0 ? failure : m_nodes[size_t(failure)].nextWithKey;
                queue.push_back(next);
            }
        }
    }

    int step(int node, char16_t c) const
    {
        for (;;) {
            const int next = child(node, c);
            if (next >= 0)
                return next;
            if (node == 0)
                return 0;
            node = m_nodes[size_t(node)].failure;
        }
    }

    // Every key ending at this point of the text. A key found earlier had its own shorter
    // suffixes found with it, so the walk stops there.
    void markFrom(int node)
    {
        if (m_nodes[size_t(node)].key < 0)
            node = m_nodes[size_t(node)].nextWithKey;
        while (node > 0) {
            const int key = m_nodes[size_t(node)].key;
            if (m_found[size_t(key)])
                return;
            m_found[size_t(key)] = true;
            node = m_nodes[size_t(node)].nextWithKey;
        }
    }

    std::vector<Node> m_nodes;
    QHash<quint64, int> m_edges;
    std::vector<bool> m_found;
    int m_state = 0;
};

} // namespace

QStringList keysMissingFrom(const QStringList &keys, const QStringList &lines)
{
    // Views into the lines, which outlive the search.
    QSet<QStringView> exactKeys;
    exactKeys.reserve(lines.size());
    for (const QString &line : lines) {
        const QStringView key = keyOf(line);
        if (!key.isEmpty())
            exactKeys.insert(key);
    }

    // The keys that need a search: not empty, and not already a line's key.
    QStringList searched;
    QHash<QString, qsizetype> searchIndex;
    for (const QString &key : keys) {
        if (!key.isEmpty() && !exactKeys.contains(QStringView(key)) && !searchIndex.contains(key)) {
            searchIndex.insert(key, searched.size());
            searched.append(key);
        }
    }

    // The usual case once the page has been selected before: every key is a line's key, and
    // only the empty ones, never present, are taken.
    if (searched.isEmpty()) {
        QStringList missing;
        for (const QString &key : keys) {
            if (key.isEmpty())
                missing.append(key);
        }
        return missing;
    }

    KeyFinder finder(searched);
    // The dictionary's whole text, its lines joined by line breaks, then each line appended.
    bool textIsEmpty = true;
    auto feedLine = [&](QStringView line) {
        if (!textIsEmpty)
            finder.feed(u"\r\n");
        finder.feed(line);
        textIsEmpty = false;
    };
    for (const QString &line : lines)
        feedLine(line);

    QStringList missing;
    for (const QString &key : keys) {
        if (!key.isEmpty()) {
            const auto searchedAt = searchIndex.constFind(key);
            if (searchedAt == searchIndex.cend() || finder.found(*searchedAt))
                continue;
        }
        missing.append(key);
        feedLine(QString(key + u'='));
    }
    return missing;
}

} // namespace orvanto
