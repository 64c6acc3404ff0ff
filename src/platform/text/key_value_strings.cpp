/*
 * Keeps "key=value" lines along with an index (m_index) from each non-empty key, letter case
 * ignored, to its line. Non-empty keys are unique in that sense, while lines with empty keys may
 * repeat. Inserts and removals inside the list only mark positions stale, and the next lookup
 * rebuilds them; m_emptyFrom is where the search for an empty key resumes. Each mutator calls
 * beforeChange first, then surrounds the change with observer calls. Outside an update these are
 * per-change "about to" calls sent forward and "done" calls sent backward. Inside an update
 * (m_updateDepth above zero) a single reset pair covers the whole batch, closed by endUpdate.
 */
#include "platform/text/key_value_strings.h"

#include "platform/platform_error.h"

#include <QScopedValueRollback>

#include <numeric>
#include <vector>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

// Bottom-up merge sort of line indexes. Written out rather than taken from <algorithm> so that
// a comparison that is not a strict ordering yields some order instead of reading past the
// ends; a comparison that throws leaves the caller's list untouched (only indexes move here).
void mergeSortIndexes(std::vector<qsizetype> &order,
                      const std::function<bool(qsizetype, qsizetype)> &less)
{
    // Each pass merges neighbouring runs of the given width from order into buffer, then swaps the
    // two, e.g. with n = 5 the widths are 1, 2 and 4. A tie takes the left element, so equal lines
    // keep their order.
    const std::size_t n = order.size();
    std::vector<qsizetype> buffer(n);
    for (std::size_t width = 1; width < n; width *= 2) {
        for (std::size_t low = 0; low < n; low += 2 * width) {
            const std::size_t middle = std::min(low + width, n);
            const std::size_t high = std::min(low + 2 * width, n);
            std::size_t left = low;
            std::size_t right = middle;
            std::size_t out = low;
            while (left < middle && right < high)
                buffer[out++] = less(order[right], order[left]) ? order[right++] : order[left++];
            while (left < middle)
                buffer[out++] = order[left++];
            while (right < high)
                buffer[out++] = order[right++];
        }
        // The swap leaves the merged order in order. The next pass overwrites every slot of
        // buffer, because low covers 0..n.
        order.swap(buffer);
    }
}

} // namespace

DuplicateKeyError::DuplicateKeyError(const QString &key)
    : PlatformError(u"Une clé nommée \""_s + key + u"\" existe déjà"_s)
    , m_key(key)
{
}

QStringView KeyValueStrings::keyOf(QStringView line)
{
    // The key is the text before the first '=', e.g. "a=b=c" gives "a". A line without '=' has a
    // null key, which counts as empty.
    const qsizetype separator = line.indexOf(u'=');
    return separator < 0 ? QStringView() : line.first(separator);
}

void KeyValueStrings::throwDuplicate(QStringView key)
{
    throw DuplicateKeyError(key.toString());
}

void KeyValueStrings::checkIndex(qsizetype i) const
{
    // Shared range check: any index outside 0..size-1 raises a PlatformError that names it.
    if (i < 0 || i >= m_lines.size())
        throw PlatformError(u"Indice de liste hors limites (%1)"_s.arg(i));
}

const QString &KeyValueStrings::line(qsizetype i) const
{
    checkIndex(i);
    return m_lines.at(i);
}

QString KeyValueStrings::text() const
{
    return m_lines.join(u"\r\n"_s);
}

QStringView KeyValueStrings::keyView(qsizetype i) const
{
    checkIndex(i);
    return keyOf(m_lines.at(i));
}

QStringView KeyValueStrings::valueView(qsizetype i) const
{
    checkIndex(i);
    const QString &text = m_lines.at(i);
    const qsizetype separator = text.indexOf(u'=');
    // The value is everything after the first '=', e.g. "a=b=c" gives "b=c". A line without '='
    // has a null value.
    return separator < 0 ? QStringView() : QStringView(text).sliced(separator + 1);
}

bool KeyValueStrings::isEmptyLine(qsizetype i) const
{
    checkIndex(i);
    const QString &text = m_lines.at(i);
    const qsizetype separator = text.indexOf(u'=');
    // A line counts as empty when it has no '=' or is exactly "=". "=x" and "k=" do not count.
    return separator < 0 || (separator == 0 && text.size() == 1);
}

qsizetype KeyValueStrings::firstEmptyKey() const
{
    // The search starts at the cached m_emptyFrom. It stores the hit, or the list size when there
    // is none, so the next search starts there.
    for (qsizetype i = m_emptyFrom; i < m_lines.size(); ++i) {
        if (keyOf(m_lines.at(i)).isEmpty()) {
            m_emptyFrom = i;
            return i;
        }
    }
    m_emptyFrom = m_lines.size();
    return -1;
}

void KeyValueStrings::rebuildPositions() const
{
    // Every non-empty key is written back with its current line; with unique keys, each index
    // entry ends on its one line.
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const QStringView key = keyOf(m_lines.at(i));
        if (!key.isEmpty())
            m_index[folded(key)] = i;
    }
    m_positionsStale = false;
}

qsizetype KeyValueStrings::indexOfKey(const QString &key) const
{
    if (key.isEmpty())
        return firstEmptyKey();
    const QString wanted = folded(key);
    // A key missing from the index is answered before the costly rebuild of positions.
    if (!m_index.contains(wanted))
        return -1;
    if (m_positionsStale)
        rebuildPositions();
    return m_index.value(wanted);
}

QString KeyValueStrings::value(const QString &key) const
{
    const qsizetype i = indexOfKey(key);
    return i < 0 ? QString() : valueAt(i);
}

void KeyValueStrings::beforeChange()
{
    // m_inBeforeChange blocks re-entry from within the callback, and the rollback clears it again
    // even when the callback throws.
    if (!onBeforeChange || m_inBeforeChange)
        return;
    // A callback that changes the list itself must not be called again from inside.
    QScopedValueRollback<bool> guard(m_inBeforeChange, true);
    onBeforeChange();
}

template<typename Call>
void KeyValueStrings::notifyForward(Call call) const
{
    // Each notification walks a copy of the list, so an observer that adds or removes observers
    // during a call does not disturb the loop.
    const QList<KeyValueStringsObserver *> observers = m_observers;
    for (KeyValueStringsObserver *observer : observers)
        call(observer);
}

// "Done" calls go to the observers in reverse, so each one's pair nests inside the pairs of
// the observers registered before it (a view sees its model already up to date).
template<typename Call>
void KeyValueStrings::notifyBackward(Call call) const
{
    const QList<KeyValueStringsObserver *> observers = m_observers;
    for (auto it = observers.crbegin(); it != observers.crend(); ++it)
        call(*it);
}

template<typename Call>
void KeyValueStrings::announce(Call aboutToChange)
{
    // Outside an update the specific "about to" call goes out. Inside one, only the single reset
    // announcement is made, on the first change of the batch.
    if (m_updateDepth == 0)
        notifyForward(aboutToChange);
    else
        announceUpdate();
}

void KeyValueStrings::announceUpdate()
{
    if (m_updateDepth == 0 || m_resetAnnounced)
        return;
    m_resetAnnounced = true;
    notifyForward([](KeyValueStringsObserver *o) { o->linesAboutToBeReset(); });
}

template<typename Call>
void KeyValueStrings::conclude(Call done)
{
    // Inside an update the "done" calls are held back; endUpdate sends one linesReset instead.
    if (m_updateDepth == 0)
        notifyBackward(done);
}

void KeyValueStrings::endUpdate()
{
    if (m_updateDepth == 0)
        return;
    // Only the outermost endUpdate ends the batch, and linesReset goes out only if some change
    // announced the reset.
    if (--m_updateDepth == 0 && m_resetAnnounced) {
        m_resetAnnounced = false;
        notifyBackward([](KeyValueStringsObserver *o) { o->linesReset(); });
    }
}

void KeyValueStrings::addObserver(KeyValueStringsObserver *observer)
{
    // Null observers and observers already registered are ignored, so each is called at most once
    // per notification.
    if (observer && !m_observers.contains(observer))
        m_observers.append(observer);
}

void KeyValueStrings::removeObserver(KeyValueStringsObserver *observer)
{
    m_observers.removeAll(observer);
}

void KeyValueStrings::putLine(qsizetype i, const QString &newLine)
{
    const QStringView newKey = keyOf(newLine);
    const QStringView oldKey = keyOf(m_lines.at(i));
    const QString newFolded = newKey.isEmpty() ? QString() : folded(newKey);
    const QString oldFolded = oldKey.isEmpty() ? QString() : folded(oldKey);
    // Rewriting a line under its own key (in any letter case) is no repetition.
    if (!newKey.isEmpty() && newFolded != oldFolded && m_index.contains(newFolded))
        throwDuplicate(newKey);

    // A rewrite in place is told after the fact; inside an update the reset must come first.
    announceUpdate();
    // When the key is unchanged, its index entry stays and keeps pointing at i.
    if (!oldFolded.isEmpty() && oldFolded != newFolded)
        m_index.remove(oldFolded);
    m_lines[i] = newLine;
    if (newFolded.isEmpty())
        forgetEmptyKeysFrom(i);
    else
        m_index.insert(newFolded, i);
    conclude([i](KeyValueStringsObserver *o) { o->linesChanged(i, i); });
}

void KeyValueStrings::setValueAt(qsizetype i, const QString &value)
{
    // beforeChange runs before the index check, so the callback is called even for an index that
    // is then refused.
    beforeChange();
    checkIndex(i);
    putLine(i, keyOf(m_lines.at(i)).toString() + u'=' + value);
}

void KeyValueStrings::setKeyAt(qsizetype i, const QString &key)
{
    beforeChange();
    checkIndex(i);
    // E.g. "a=1" with key "b" becomes "b=1". A line without '=' becomes "b=", because its null
    // value adds nothing.
    putLine(i, key + u'=' + valueView(i).toString());
}

qsizetype KeyValueStrings::setValue(const QString &key, const QString &value, qsizetype currentLine)
{
    beforeChange();
    const qsizetype found = indexOfKey(key);
    if (found >= 0) {
        // The line keeps its own spelling of the key.
        putLine(found, keyOf(m_lines.at(found)).toString() + u'=' + value);
        return found;
    }
    const QString newLine = key + u'=' + value;
    // With no line holding the key, the caller's current line is reused if it is empty (no '=', or
    // only "="); otherwise the new line is appended.
    if (currentLine >= 0 && currentLine < m_lines.size() && isEmptyLine(currentLine)) {
        putLine(currentLine, newLine);
        return currentLine;
    }
    // Appending shifts no line, so the index positions stay right.
    insertLine(m_lines.size(), newLine);
    return m_lines.size() - 1;
}

void KeyValueStrings::insert(qsizetype i, const QString &line)
{
    beforeChange();
    // i may equal the size, which appends.
    if (i < 0 || i > m_lines.size())
        throw PlatformError(u"Indice de liste hors limites (%1)"_s.arg(i));
    insertLine(i, line);
}

void KeyValueStrings::insertLine(qsizetype i, const QString &line)
{
    const QStringView key = keyOf(line);
    const QString keyFolded = key.isEmpty() ? QString() : folded(key);
    // The repeat check comes before any notification, so a refused insert leaves both the list and
    // its observers untouched.
    if (!keyFolded.isEmpty() && m_index.contains(keyFolded))
        throwDuplicate(key);

    announce([i](KeyValueStringsObserver *o) { o->linesAboutToBeInserted(i, i); });
    // Inserting inside the list shifts every later line by one, so stored positions become stale.
    // The new key's own entry, stored just after, is still exact.
    const bool appended = i == m_lines.size();
    m_lines.insert(i, line);
    if (!appended)
        m_positionsStale = true;
    if (keyFolded.isEmpty())
        forgetEmptyKeysFrom(i);
    else
        m_index.insert(keyFolded, i);
    conclude([](KeyValueStringsObserver *o) { o->linesInserted(); });
}

void KeyValueStrings::remove(qsizetype i)
{
    beforeChange();
    checkIndex(i);
    announce([i](KeyValueStringsObserver *o) { o->linesAboutToBeRemoved(i, i); });
    const QStringView key = keyOf(m_lines.at(i));
    if (!key.isEmpty())
        m_index.remove(folded(key));
    m_lines.removeAt(i);
    // Removing the last line shifts nothing, so the positions stay right.
    if (i != m_lines.size())
        m_positionsStale = true;
    // Lines after i move up by one, so the cached start moves with them.
    if (i < m_emptyFrom)
        --m_emptyFrom;
    conclude([](KeyValueStringsObserver *o) { o->linesRemoved(); });
}

qsizetype KeyValueStrings::removeIf(const LinePredicate &picked)
{
    beforeChange();
    const qsizetype n = m_lines.size();
    // Every line is judged before anything changes, so the predicate sees the whole list and a
    // throwing predicate leaves the list as it was.
    std::vector<char> drop(static_cast<std::size_t>(n), 0);
    qsizetype dropped = 0;
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i < n; ++i) {
        if (picked(*this, i)) {
            drop[static_cast<std::size_t>(i)] = 1;
            ++dropped;
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (dropped == 0)
        return 0;

    // One run is an ordinary removal; scattered lines go at once, told as a reset, because
    // telling each run apart would cost a view a pass over its rows per run.
    const bool oneRun = last - first + 1 == dropped;
    if (oneRun)
        announce([first, last](KeyValueStringsObserver *o) { o->linesAboutToBeRemoved(first, last); });
    else
        announce([](KeyValueStringsObserver *o) { o->linesAboutToBeReset(); });

    QStringList kept;
    kept.reserve(n - dropped);
    for (qsizetype i = 0; i < n; ++i) {
        if (!drop[static_cast<std::size_t>(i)]) {
            kept.append(m_lines.at(i));
            continue;
        }
        const QStringView key = keyOf(m_lines.at(i));
        if (!key.isEmpty())
            m_index.remove(folded(key));
    }
    m_lines = std::move(kept);
    // Positions stay right only when a single run ended at the last line; otherwise later lines
    // have moved.
    if (last != n - 1 || !oneRun)
        m_positionsStale = true;
    // Lines have moved, so the empty-key search starts again from the top.
    m_emptyFrom = 0;

    if (oneRun)
        conclude([](KeyValueStringsObserver *o) { o->linesRemoved(); });
    else
        conclude([](KeyValueStringsObserver *o) { o->linesReset(); });
    return dropped;
}

void KeyValueStrings::clear()
{
    beforeChange();
    if (m_lines.isEmpty())
        return;
    const qsizetype last = m_lines.size() - 1;
    announce([last](KeyValueStringsObserver *o) { o->linesAboutToBeRemoved(0, last); });
    m_lines.clear();
    m_index.clear();
    m_positionsStale = false;
    m_emptyFrom = 0;
    conclude([](KeyValueStringsObserver *o) { o->linesRemoved(); });
}

void KeyValueStrings::replaceAll(QStringList lines)
{
    beforeChange();
    // The new index is built before the list is touched. index[] adds an entry for a new key, so
    // an unchanged size means a repeat. E.g. "a=1", "b=2", "A=3" stops at 2: the list keeps the
    // first two lines and DuplicateKeyError names "A".
    QHash<QString, qsizetype> index;
    index.reserve(lines.size());
    QString repeated;
    qsizetype stop = lines.size();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView key = keyOf(lines.at(i));
        if (key.isEmpty())
            continue;
        const qsizetype before = index.size();
        qsizetype &position = index[folded(key)];
        if (index.size() == before) {
            repeated = key.toString();
            stop = i;
            break;
        }
        position = i;
    }
    lines.resize(stop);

    announce([](KeyValueStringsObserver *o) { o->linesAboutToBeReset(); });
    m_lines = std::move(lines);
    m_index = std::move(index);
    m_positionsStale = false;
    m_emptyFrom = 0;
    conclude([](KeyValueStringsObserver *o) { o->linesReset(); });

    // The throw comes after the list and its observers have taken the shortened lines, so the
    // caller finds the lines before the repeat in place.
    if (!repeated.isNull())
        throwDuplicate(repeated);
}

void KeyValueStrings::sort(const Compare &compare)
{
    beforeChange();
    const qsizetype n = m_lines.size();
    // Fewer than two lines cannot change order, and no notification is sent.
    if (n < 2)
        return;
    std::vector<qsizetype> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), qsizetype(0));
    // compare receives the list and two indexes; a negative result puts a first.
    mergeSortIndexes(order, [&](qsizetype a, qsizetype b) { return compare(*this, a, b) < 0; });

    QStringList sorted;
    sorted.reserve(n);
    for (const qsizetype i : order)
        sorted.append(m_lines.at(i));

    announce([](KeyValueStringsObserver *o) { o->linesAboutToBeReset(); });
    m_lines = std::move(sorted);
    // Every line may have moved, so positions are rebuilt at the next lookup.
    m_positionsStale = true;
    m_emptyFrom = 0;
    conclude([](KeyValueStringsObserver *o) { o->linesReset(); });
}

} // namespace orvanto
