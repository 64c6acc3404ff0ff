#pragma once

#include "platform/platform_error.h"
#include "platform/text_encoding.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

namespace orvanto {

// The refusal of a line whose key repeats another line's key. Callers that must tell it from
// other failures (a load that stopped part-way) catch it by type; its message is the grid's.
class DuplicateKeyError : public PlatformError
{
public:
    explicit DuplicateKeyError(const QString &key);

    // The key as the refused line spells it.
    const QString &key() const noexcept { return m_key; }

private:
    QString m_key;
};

// Told of every change of a KeyValueStrings, in pairs: the "about to" call comes while the
// list still holds its old lines, the matching "done" call once it holds the new ones. Lines
// are counted from 0. Observers must not throw and must not change the list.
class KeyValueStringsObserver
{
public:
    virtual ~KeyValueStringsObserver() = default;

    virtual void linesAboutToBeInserted(qsizetype first, qsizetype last) = 0;
    virtual void linesInserted() = 0;
    virtual void linesAboutToBeRemoved(qsizetype first, qsizetype last) = 0;
    virtual void linesRemoved() = 0;
    // Lines first..last were rewritten in place; the count is the same.
    virtual void linesChanged(qsizetype first, qsizetype last) = 0;
    // The whole list is replaced or reordered.
    virtual void linesAboutToBeReset() = 0;
    virtual void linesReset() = 0;
};

// The string list behind a key/value grid: one dictionary line per entry. A line's key is the
// text before its first "=" and its value the text after it; a line without "=" has an empty
// key and an empty value. A non-empty key occurs at most once, letter case ignored; lines with
// an empty key are exempt. Every operation that would repeat a key raises PlatformError and
// leaves the list as it was.
//
// A hash of the case-folded keys makes lookups and the uniqueness check constant-time, so
// loading and tidying stay linear in the number of lines. Which keys are present is always
// exact; where each one lies is recomputed only when asked after lines have shifted.
class KeyValueStrings
{
public:
    // Three-way comparison of two lines by index, as the sort hook of a grid takes it:
    // below, equal to or above 0 as line i sorts before, together with or after line j.
    using Compare = std::function<int(const KeyValueStrings &list, qsizetype i, qsizetype j)>;
    using LinePredicate = std::function<bool(const KeyValueStrings &list, qsizetype i)>;

    // The form of a line's key under which the list tells keys apart: case-folded; empty when
    // the key is (those lines never repeat one another). Two lines whose forms are equal and
    // not empty cannot stand in one list.
    static QString uniqueKeyOf(QStringView line)
    {
        const QStringView key = keyOf(line);
        return key.isEmpty() ? QString() : folded(key);
    }

    KeyValueStrings() = default;
    KeyValueStrings(const KeyValueStrings &) = delete;
    KeyValueStrings &operator=(const KeyValueStrings &) = delete;

    qsizetype count() const { return m_lines.size(); }
    bool isEmpty() const { return m_lines.isEmpty(); }
    const QString &line(qsizetype i) const;
    const QStringList &lines() const { return m_lines; }
    // Lines joined by CR LF, without a trailing break: what the presence tests search.
    QString text() const;

    QString key(qsizetype i) const { return keyView(i).toString(); }
    QString valueAt(qsizetype i) const { return valueView(i).toString(); }
    // Views into the stored line, for comparisons that must not copy; valid until the next change.
    QStringView keyView(qsizetype i) const;
    QStringView valueView(qsizetype i) const;
    // No key and no value: a blank line, "=", or a line without "=".
    bool isEmptyLine(qsizetype i) const;

    // The value of the first line whose key equals the given one, letter case ignored; empty
    // when no line carries it. An empty key finds the first line whose key is empty.
    QString value(const QString &key) const;
    // Index of that line, -1 when there is none.
    qsizetype indexOfKey(const QString &key) const;

    // Rewrites line i as its key, "=" and the new value.
    void setValueAt(qsizetype i, const QString &value);
    // Rewrites line i as the new key, "=" and its value.
    void setKeyAt(qsizetype i, const QString &key);
    // Sets the value of a key: on the first line that carries it; when none does, into line
    // currentLine if that is an empty line, else on a new last line. currentLine may be -1 or
    // any index. Returns the index of the line written.
    qsizetype setValue(const QString &key, const QString &value, qsizetype currentLine = -1);

    void append(const QString &line) { insert(count(), line); }
    // Before line i; i == count() appends.
    void insert(qsizetype i, const QString &line);
    void remove(qsizetype i);
    // Removes every line the predicate picks, in one pass; the predicate sees the list as it
    // was before any removal. Returns the number of lines removed.
    qsizetype removeIf(const LinePredicate &picked);
    void clear();
    // Replaces all lines at once. At the first line whose key repeats an earlier one the
    // replacement stops: the list holds the lines before it, then the duplicate error is raised.
    void replaceAll(QStringList lines);
    // Reorders the lines in place; the comparison sees the list unchanged throughout. Fewer
    // than two lines are left untouched.
    void sort(const Compare &compare);

    // Between beginUpdate and the matching endUpdate, observers hear of the changes as one
    // reset: announced before the first change, concluded by the outermost endUpdate. A view
    // pays for every row inserted or removed with a pass over all its rows, so a loop of
    // single-line changes on a large list belongs in an update (or in removeIf).
    void beginUpdate() { ++m_updateDepth; }
    void endUpdate();
    class UpdateScope
    {
    public:
        explicit UpdateScope(KeyValueStrings &list)
            : m_list(list)
        {
            m_list.beginUpdate();
        }
        ~UpdateScope() { m_list.endUpdate(); }
        UpdateScope(const UpdateScope &) = delete;
        UpdateScope &operator=(const UpdateScope &) = delete;

    private:
        KeyValueStrings &m_list;
    };

    // Called before every change, before the change is checked; the key/value grid reports
    // its open cell editor there. An exception thrown here abandons the change.
    std::function<void()> onBeforeChange;

    void addObserver(KeyValueStringsObserver *observer);
    void removeObserver(KeyValueStringsObserver *observer);

    // The encoding of the last file read into the list, which its next write uses; a list
    // never read from a file writes the default code page. Changing the lines keeps it.
    TextEncoding encoding() const { return m_encoding; }
    void setEncoding(TextEncoding encoding) { m_encoding = encoding; }

private:
    static QStringView keyOf(QStringView line);
    static QString folded(QStringView key) { return key.toString().toCaseFolded(); }
    [[noreturn]] static void throwDuplicate(QStringView key);

    void checkIndex(qsizetype i) const;
    void beforeChange();
    // Replaces line i by a whole new line, with the uniqueness check.
    void putLine(qsizetype i, const QString &newLine);
    // Inserts without telling onBeforeChange (the public caller already did).
    void insertLine(qsizetype i, const QString &line);
    qsizetype firstEmptyKey() const;
    void rebuildPositions() const;
    void forgetEmptyKeysFrom(qsizetype i) { m_emptyFrom = qMin(m_emptyFrom, i); }

    template<typename Call>
    void notifyForward(Call call) const;
    template<typename Call>
    void notifyBackward(Call call) const;
    // The "about to" and "done" halves of a change, or, inside an update, the one reset.
    template<typename Call>
    void announce(Call aboutToChange);
    template<typename Call>
    void conclude(Call done);
    void announceUpdate();

    QStringList m_lines;
    // Every non-empty key, case-folded, with the index of its line. The set of keys is always
    // exact; the indexes only while m_positionsStale is false.
    mutable QHash<QString, qsizetype> m_index;
    mutable bool m_positionsStale = false;
    // No line before this index has an empty key (a lower bound, moved forward by lookups).
    mutable qsizetype m_emptyFrom = 0;
    QList<KeyValueStringsObserver *> m_observers;
    bool m_inBeforeChange = false;
    int m_updateDepth = 0;
    bool m_resetAnnounced = false;
    TextEncoding m_encoding = TextEncoding::Ansi;
};

} // namespace orvanto
