#include "platform/host/desktop_entry.h"

#include "platform/files/file_io.h"
#include "platform/platform_error.h"

#include <QStandardPaths>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

// A value's own escapes: \s, \n, \t, \r and \\. Others stay as written.
QString unescapedValue(QStringView value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c != u'\\' || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar next = value.at(++i);
        switch (next.unicode()) {
        case u's': out += u' '; break;
        case u'n': out += u'\n'; break;
        case u't': out += u'\t'; break;
        case u'r': out += u'\r'; break;
        case u'\\': out += u'\\'; break;
        default:
            out += c;
            out += next;
            break;
        }
    }
    return out;
}

// A piece of an Exec word, with whether it stood between double quotes.
struct ExecPiece
{
    QString text;
    bool quoted = false;
};
using ExecWord = QList<ExecPiece>;

// Exec words: blanks separate them, double quotes group, and inside quotes a backslash takes
// the next character as it is.
QList<ExecWord> execWords(const QString &exec)
{
    QList<ExecWord> words;
    ExecWord word;
    bool inWord = false;
    bool quoted = false;
    const auto add = [&](QChar c) {
        if (word.isEmpty() || word.last().quoted != quoted)
            word.append({QString(), quoted});
        word.last().text += c;
    };
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (quoted) {
            if (c == u'\\' && i + 1 < exec.size())
                add(exec.at(++i));
            else if (c == u'"')
                quoted = false;
            else
                add(c);
        } else if (c == u'"') {
            quoted = true;
            inWord = true;
        } else if (c == u' ' || c == u'\t' || c == u'\n') {
            if (inWord)
                words.append(word);
            word.clear();
            inWord = false;
        } else {
            add(c);
            inWord = true;
        }
    }
    if (inWord)
        words.append(word);
    return words;
}

// A text as a POSIX shell reads it back unchanged: between single quotes, each single quote
// written as '\''.
QString shellQuoted(const QString &text)
{
    QString quoted = text;
    quoted.replace(u"'"_s, u"'\\''"_s);
    return u'\'' + quoted + u'\'';
}

bool isFileCode(QChar code)
{
    return code == u'f' || code == u'F' || code == u'u' || code == u'U';
}

QString fileArgument(QChar code, const QString &filePath)
{
    return code.toLower() == u'u' ? QUrl::fromLocalFile(filePath).toString(QUrl::FullyEncoded) : filePath;
}

} // namespace

std::optional<QStringList> readDesktopFileLines(const QString &path)
{
    constexpr qint64 kLargestDesktopFile = 1024 * 1024;
    QByteArray bytes;
    try {
        bytes = readWholeFile(path, kLargestDesktopFile);
    } catch (const PlatformError &) {
        return std::nullopt;
    }
    QStringList lines;
    for (const QByteArray &line : bytes.split('\n'))
        lines.append(QString::fromUtf8(line).trimmed());
    return lines;
}

std::optional<DesktopEntry> readDesktopEntry(const QString &entryPath)
{
    const std::optional<QStringList> lines = readDesktopFileLines(entryPath);
    if (!lines)
        return std::nullopt;
    DesktopEntry entry;
    bool seenMainGroup = false;
    bool inMainGroup = false;
    for (const QString &line : *lines) {
        if (line.startsWith(u'[')) {
            inMainGroup = line == u"[Desktop Entry]"_s;
            seenMainGroup = seenMainGroup || inMainGroup;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!inMainGroup || line.startsWith(u'#') || equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        const QString value = unescapedValue(QStringView(line).sliced(equals + 1).trimmed());
        if (key == u"Name"_s)
            entry.name = value;
        else if (key == u"Exec"_s)
            entry.exec = value;
        else if (key == u"TryExec"_s)
            entry.tryExec = value;
        else if (key == u"Terminal"_s)
            entry.terminal = value == u"true"_s;
        else if (key == u"Hidden"_s)
            entry.hidden = value == u"true"_s;
        else if (key == u"MimeType"_s)
            entry.mimeTypes = value.split(u';', Qt::SkipEmptyParts);
        else if (key == u"Categories"_s)
            entry.categories = value.split(u';', Qt::SkipEmptyParts);
    }
    if (!seenMainGroup)
        return std::nullopt;
    return entry;
}

QStringList expandDesktopExec(const QString &exec, const QString &filePath)
{
    QStringList command;
    bool tookFile = false;
    for (const ExecWord &word : execWords(exec)) {
        // A code standing alone is one argument, or none when there is no file to give.
        if (word.size() == 1 && !word.first().quoted) {
            const QString &text = word.first().text;
            if (text.size() == 2 && text.startsWith(u'%') && text.at(1) != u'%') {
                if (isFileCode(text.at(1))) {
                    tookFile = true;
                    if (!filePath.isEmpty())
                        command.append(fileArgument(text.at(1), filePath));
                }
                // %i, %c, %k and the deprecated codes carry nothing a file needs.
                continue;
            }
        }
        QString literal;
        for (const ExecPiece &piece : word) {
            const QString &text = piece.text;
            for (qsizetype i = 0; i < text.size(); ++i) {
                if (text.at(i) != u'%' || i + 1 == text.size()) {
                    literal += text.at(i);
                    continue;
                }
                const QChar code = text.at(++i);
                if (code == u'%') {
                    literal += u'%';
                } else if (isFileCode(code)) {
                    tookFile = true;
                    // Inside quotes the argument is usually a command line for a shell
                    // (sh -c "editor %f"): the path goes in quoted for it, as GLib does, so that
                    // nothing in a file or folder name ($(...), `...`, ;, quotes) is run.
                    const QString argument = fileArgument(code, filePath);
                    literal += piece.quoted && !argument.isEmpty() ? shellQuoted(argument) : argument;
                }
            }
        }
        command.append(literal);
    }
    if (!tookFile && !filePath.isEmpty() && !command.isEmpty())
        command.append(filePath);
    return command;
}

ProgramFinder hostProgramFinder()
{
    return [](const QString &program) { return QStandardPaths::findExecutable(program); };
}

std::optional<QStringList> terminalCommand(const ProgramFinder &find)
{
    // Each emulator with the option after which the rest of its arguments is the program to
    // run and that program's own arguments (gnome-terminal's and xfce4-terminal's -e take a
    // single command line instead, which a file name with blanks would break).
    struct Terminal
    {
        const char16_t *program;
        const char16_t *runOption;
    };
    static const Terminal terminals[] = {
        {u"x-terminal-emulator", u"-e"}, {u"gnome-terminal", u"--"}, {u"konsole", u"-e"},
        {u"xfce4-terminal", u"-x"},      {u"mate-terminal", u"-x"},  {u"terminator", u"-x"},
        {u"alacritty", u"-e"},           {u"kitty", nullptr},        {u"foot", nullptr},
        {u"urxvt", u"-e"},               {u"xterm", u"-e"},
    };
    for (const Terminal &terminal : terminals) {
        const QString path = find(QString::fromUtf16(terminal.program));
        if (path.isEmpty())
            continue;
        QStringList command{path};
        if (terminal.runOption)
            command.append(QString::fromUtf16(terminal.runOption));
        return command;
    }
    return std::nullopt;
}

std::optional<QStringList> desktopEntryLaunch(const DesktopEntry &entry, const QString &filePath,
                                              const ProgramFinder &find)
{
    if (entry.hidden)
        return std::nullopt;
    if (!entry.tryExec.isEmpty() && find(entry.tryExec).isEmpty())
        return std::nullopt;
    QStringList command = expandDesktopExec(entry.exec, filePath);
    if (command.isEmpty())
        return std::nullopt;
    const QString program = find(command.first());
    if (program.isEmpty())
        return std::nullopt;
    command.first() = program;
    if (!entry.terminal)
        return command;
    const std::optional<QStringList> terminal = terminalCommand(find);
    if (!terminal)
        return std::nullopt;
    return *terminal + command;
}

} // namespace orvanto
