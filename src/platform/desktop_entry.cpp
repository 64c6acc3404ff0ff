/*
 * Turns a desktop entry into an argument list: findDesktopEntry locates the entry file by its id,
 * desktopEntryCommand reads the Exec key of its [Desktop Entry] group, and expandDesktopExec
 * splits that value into words and puts the file in place of the file field codes.
 */
#include "platform/desktop_entry.h"

#include <QFile>
#include <QStandardPaths>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace orvanto {

QString findDesktopEntry(const QString &desktopId)
{
    // An id holding a slash is refused, so only a bare file name is searched for; an empty result
    // means not found.
    if (desktopId.isEmpty() || desktopId.contains(u'/'))
        return {};
    return QStandardPaths::locate(QStandardPaths::ApplicationsLocation, desktopId);
}

QStringList expandDesktopExec(const QString &exec, const QString &filePath)
{
    // Split into words: double quotes group, a backslash inside quotes escapes the next character.
    QStringList words;
    QString word;
    bool inWord = false;
    bool quoted = false;
    // Trace: gedit "my file" %U gives the words gedit, my file and %U; a backslash outside quotes
    // stays as text, and an unclosed quote runs to the end.
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (quoted) {
            if (c == u'\\' && i + 1 < exec.size()) {
                word += exec.at(++i);
            } else if (c == u'"') {
                quoted = false;
            } else {
                word += c;
            }
        } else if (c == u'"') {
            quoted = true;
            inWord = true;
        } else if (c == u' ' || c == u'\t') {
            if (inWord)
                words.append(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.append(word);

    QStringList command;
    for (const QString &w : std::as_const(words)) {
        // Codes match only as whole words, so --file=%f stays as written; with an empty path, %f
        // and %u add nothing.
        if (w == u"%f"_s || w == u"%F"_s) {
            if (!filePath.isEmpty())
                command.append(filePath);
        } else if (w == u"%u"_s || w == u"%U"_s) {
            if (!filePath.isEmpty())
                command.append(QUrl::fromLocalFile(filePath).toString());
        } else if (w.size() == 2 && w.startsWith(u'%')) {
            if (w == u"%%"_s)
                command.append(u"%"_s);
            // Other field codes (%i, %c, %k ...) carry nothing we need.
        } else {
            QString literal = w;
            literal.replace(u"%%"_s, u"%"_s);
            command.append(literal);
        }
    }
    return command;
}

QStringList desktopEntryCommand(const QString &entryPath, const QString &filePath)
{
    QFile file(entryPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    bool inMainGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // Each group header resets the flag, so an Exec= key in any other group is skipped; the
        // first match in the main group wins.
        if (line.startsWith(u'[')) {
            inMainGroup = line == u"[Desktop Entry]"_s;
            continue;
        }
        if (inMainGroup && line.startsWith(u"Exec="_s))
            return expandDesktopExec(line.mid(5), filePath);
    }
    return {};
}

} // namespace orvanto
