#include "utility/pattern_presence.h"

#include "platform/text/text_search.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace orvanto {

namespace {

// A trie of the patterns with failure links. Code units that no pattern holds share symbol 0,
// which always leads back to the root, so the scan of a text mostly costs one table look-up per
// unit; the root's moves are a direct table, the other nodes keep their few children in a list.
class Automaton
{
public:
    explicit Automaton(const QStringList &patterns)
        : m_symbol(0x10000, 0)
    {
        m_nodes.emplace_back();
        for (qsizetype id = 0; id < patterns.size(); ++id)
            add(patterns.at(id), int(id));
        m_rootMoves.assign(m_symbolCount, 0);
        for (const auto &[symbol, child] : m_nodes.front().children)
            m_rootMoves[symbol] = child;
        link();
    }

    // Marks in `found` every pattern that occurs in the text.
    void scan(QStringView text, std::vector<bool> &found)
    {
        std::vector<bool> reported(m_nodes.size(), false);
        int state = 0;
        for (const QChar c : text) {
            const std::uint32_t symbol = m_symbol[c.unicode()];
            if (symbol == 0) {
                state = 0;
                continue;
            }
            state = move(state, symbol);
            // The node's own pattern, then the shorter ones that end here too; a node already
            // reported had its whole chain reported with it.
            for (int node = m_nodes[size_t(state)].pattern >= 0 ? state : m_nodes[size_t(state)].output;
                 node > 0 && !reported[size_t(node)]; node = m_nodes[size_t(node)].output) {
                reported[size_t(node)] = true;
                found[size_t(m_nodes[size_t(node)].pattern)] = true;
            }
        }
    }

private:
    struct Node
    {
        std::vector<std::pair<std::uint32_t, int>> children;
        int failure = 0;
        int output = 0;    // the nearest node down the failure chain that ends a pattern; 0: none
        int pattern = -1;  // the pattern that ends here
    };

    int child(int node, std::uint32_t symbol) const
    {
        if (node == 0)
            return m_rootMoves.empty() ? findChild(0, symbol) : m_rootMoves[symbol];
        return findChild(node, symbol);
    }

    int findChild(int node, std::uint32_t symbol) const
    {
        for (const auto &[s, c] : m_nodes[size_t(node)].children) {
            if (s == symbol)
                return c;
        }
        return 0;
    }

    int move(int state, std::uint32_t symbol) const
    {
        while (true) {
            const int next = child(state, symbol);
            if (next != 0 || state == 0)
                return next;
            state = m_nodes[size_t(state)].failure;
        }
    }

    void add(const QString &pattern, int id)
    {
        int node = 0;
        for (const QChar c : pattern) {
            std::uint32_t &symbol = m_symbol[c.unicode()];
            if (symbol == 0)
                symbol = std::uint32_t(m_symbolCount++);
            int next = findChild(node, symbol);
            if (next == 0) {
                next = int(m_nodes.size());
                m_nodes[size_t(node)].children.emplace_back(symbol, next);
                m_nodes.emplace_back();
            }
            node = next;
        }
        if (m_nodes[size_t(node)].pattern < 0)
            m_nodes[size_t(node)].pattern = id;
    }

    // Breadth first: a node's failure is the longest proper suffix of its path that is in the
    // trie, found from its parent's failure.
    void link()
    {
        std::vector<int> queue;
        queue.reserve(m_nodes.size());
        for (const auto &[symbol, c] : m_nodes.front().children)
            queue.push_back(c);
        for (size_t head = 0; head < queue.size(); ++head) {
            const int node = queue[head];
            for (const auto &[symbol, c] : m_nodes[size_t(node)].children) {
                int failure = m_nodes[size_t(node)].failure;
                while (failure != 0 && findChild(failure, symbol) == 0)
                    failure = m_nodes[size_t(failure)].failure;
                failure = child(failure, symbol);
                m_nodes[size_t(c)].failure = failure;
                m_nodes[size_t(c)].output = m_nodes[size_t(failure)].pattern >= 0 ? failure : m_nodes[size_t(failure)].output;
                queue.push_back(c);
            }
        }
    }

    std::vector<std::uint32_t> m_symbol;  // code unit -> symbol, 0 for units no pattern holds
    int m_symbolCount = 1;
    std::vector<Node> m_nodes;
    std::vector<int> m_rootMoves;
};

} // namespace

PatternPresence::PatternPresence(const QString &text, const QStringList &patterns)
    : m_text(text)
{
    QStringList distinct;
    for (const QString &pattern : patterns) {
        if (!pattern.isEmpty() && !m_known.contains(pattern)) {
            m_known.insert(pattern, false);
            distinct.append(pattern);
        }
    }
    if (distinct.isEmpty())
        return;
    std::vector<bool> found(size_t(distinct.size()), false);
    Automaton(distinct).scan(m_text, found);
    for (qsizetype i = 0; i < distinct.size(); ++i)
        m_known[distinct.at(i)] = found[size_t(i)];
}

bool PatternPresence::occurs(const QString &pattern)
{
    if (pattern.isEmpty())
        return false;
    const auto known = m_known.constFind(pattern);
    if (known != m_known.constEnd())
        return *known;
    const bool present = TextSearch(pattern).indexIn(m_text) >= 0;
    m_known.insert(pattern, present);
    return present;
}

} // namespace orvanto
