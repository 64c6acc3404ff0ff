// translation_workload DIR [--bytes N] [--rows N] [--present N] [--seed N]
//
// Writes the translation benchmark's workload into DIR:
//   EXTERNE.DICO   header entries, then ROWS entries "<CLE_nnnn>=£[...]#" (UTF-8 with its mark)
//   INTERNE.DICO   the same keys with the internal author's expressions, for --direct
//   script.txt     a plain script of about BYTES bytes (UTF-8, CR LF) in which PRESENT of the
//                  values occur, each at least once exactly and otherwise in ASCII case variants
//   script.rtf     the same text as a formatted letter (values in bold or italics)
//   universal.sed  the universal translation as GNU sed commands, s/VALUE/KEY/gI in row order
//   direct.sed     the direct translation as sed commands, s/EXTERNAL/INTERNAL/gI in row order
//
// Built so that sed and the translation must agree: the values contain no line break, no value
// or key holds another, the absent values hold "qx", which nothing else holds in any case, and
// case variants change ASCII letters only (sed -I in the C locale folds nothing else).
#include "platform/files/file_io.h"
#include "platform/platform_error.h"
#include "platform/rtf/rtf.h"

#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <numeric>
#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

struct Options
{
    QString folder;
    qsizetype bytes = 1'000'000;
    int rows = 2000;
    int present = 500;
    quint32 seed = 2024;
};

bool parse(int argc, char **argv, Options &options)
{
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--bytes") == 0 && hasValue)
            options.bytes = std::atoll(argv[++i]);
        else if (std::strcmp(argv[i], "--rows") == 0 && hasValue)
            options.rows = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--present") == 0 && hasValue)
            options.present = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--seed") == 0 && hasValue)
            options.seed = quint32(std::strtoul(argv[++i], nullptr, 10));
        else if (options.folder.isEmpty() && argv[i][0] != '-')
            options.folder = QString::fromLocal8Bit(argv[i]);
        else
            return false;
    }
    return !options.folder.isEmpty() && options.rows > 0 && options.present >= 0 && options.present <= options.rows;
}

struct Entry
{
    QString key;
    QString external;
    QString internal;
    bool present = false;
};

const QString kCategories[] = {u"SG"_s, u"CONSULT"_s, u"ATCD"_s, u"BIO"_s, u"TT"_s, u"Courrier"_s};
const QString kFields[] = {u"nom"_s, u"Prénom"_s, u"date de naissance"_s, u"poids"_s, u"taille"_s,
                           u"dose.matin"_s, u"j/m/a"_s, u"résultat*"_s, u"adresse"_s, u"Médecin traitant"_s};
const QString kWords[] = {u"Madame"_s, u"Monsieur"_s, u"le"_s, u"la"_s, u"patient"_s, u"consultation"_s,
                          u"du"_s, u"examen"_s, u"résultat"_s, u"traitement"_s, u"à"_s, u"prévoir"_s,
                          u"contrôle"_s, u"dans"_s, u"trois"_s, u"semaines"_s, u"Docteur"_s, u"ordonnance"_s,
                          u"bilan"_s, u"sanguin"_s, u"normal"_s, u"Cher"_s, u"confrère,"_s, u"suite"_s,
                          u"votre"_s, u"courrier"_s, u"antécédents"_s, u"néant."_s, u"Bien"_s, u"cordialement"_s};

QList<Entry> makeEntries(const Options &options, QRandomGenerator &random)
{
    QList<Entry> entries;
    for (int i = 1; i <= options.rows; ++i) {
        Entry entry;
        entry.key = u"<CLE_%1>"_s.arg(i, 4, 10, QChar(u'0'));
        const QString number = u"%1"_s.arg(i, 4, 10, QChar(u'0'));
        const QString &category = kCategories[random.bounded(int(std::size(kCategories)))];
        const QString &field = kFields[random.bounded(int(std::size(kFields)))];
        entry.external = u"£["_s + category + u" : "_s + field + u' ' + number + u"]#"_s;
        entry.internal = u"{{"_s + field.toUpper() + u'_' + number + u"}}"_s;
        entries.append(entry);
    }
    // Which rows occur in the script: spread over the whole dictionary.
    QList<int> order(options.rows);
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), random);
    for (int i = 0; i < options.rows; ++i) {
        Entry &entry = entries[order[i]];
        entry.present = i < options.present;
        if (!entry.present)
            entry.external.insert(2, u"QX "_s);
    }
    return entries;
}

// The value with some of its ASCII letters in the other case.
QString caseVariant(const QString &value, QRandomGenerator &random)
{
    QString variant = value;
    for (QChar &c : variant) {
        if (c.unicode() < 128 && c.isLetter() && random.bounded(2) == 0)
            c = c.isUpper() ? c.toLower() : c.toUpper();
    }
    return variant;
}

struct Line
{
    QString text;
    QList<std::pair<qsizetype, qsizetype>> values;  // start and length of each value in the line
};

QList<Line> makeScript(const Options &options, const QList<Entry> &entries, QRandomGenerator &random)
{
    QList<const Entry *> present;
    for (const Entry &entry : entries) {
        if (entry.present)
            present.append(&entry);
    }
    QList<Line> lines;
    qsizetype bytes = 0;
    while (bytes < options.bytes || lines.size() < present.size()) {
        Line line;
        const int words = 4 + random.bounded(7);
        const int valueAt = random.bounded(words + 1);
        for (int w = 0; w <= words; ++w) {
            if (w == valueAt && !present.isEmpty() && (lines.size() < present.size() || random.bounded(5) != 0)) {
                // The first lines hold each present value once, exactly; the others hold any of
                // them, a third of the time in a case variant.
                const bool first = lines.size() < present.size();
                const Entry &entry = *present[first ? lines.size() : random.bounded(int(present.size()))];
                const QString value = first || random.bounded(3) != 0 ? entry.external : caseVariant(entry.external, random);
                if (!line.text.isEmpty())
                    line.text += u' ';
                line.values.append({line.text.size(), value.size()});
                line.text += value;
            }
            if (w < words) {
                if (!line.text.isEmpty())
                    line.text += u' ';
                line.text += kWords[random.bounded(int(std::size(kWords)))];
            }
        }
        bytes += line.text.toUtf8().size() + 2;
        lines.append(line);
    }
    std::shuffle(lines.begin(), lines.end(), random);
    return lines;
}

// A letter: one paragraph per line, the values in bold or italics, a heading now and then.
QByteArray scriptAsRtf(const QList<Line> &lines)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat body;
    body.setFontFamilies({u"Arial"_s});
    body.setFontPointSize(11);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            cursor.insertBlock();
        const Line &line = lines.at(i);
        QTextCharFormat lineFormat = body;
        if (i % 40 == 0) {
            lineFormat.setFontPointSize(14);
            lineFormat.setForeground(QColor(0x1F, 0x3A, 0x93));
        }
        qsizetype done = 0;
        for (qsizetype v = 0; v < line.values.size(); ++v) {
            const auto [start, length] = line.values.at(v);
            cursor.insertText(line.text.mid(done, start - done), lineFormat);
            QTextCharFormat valueFormat = lineFormat;
            if ((i + v) % 2 == 0)
                valueFormat.setFontWeight(QFont::Bold);
            else
                valueFormat.setFontItalic(true);
            cursor.insertText(line.text.mid(start, length), valueFormat);
            done = start + length;
        }
        cursor.insertText(line.text.mid(done), lineFormat);
    }
    return orvanto::writeRtf(document);
}

// A text as a basic regular expression that matches it literally, and as a replacement.
QString sedPattern(const QString &text)
{
    QString escaped;
    for (const QChar c : text) {
        if (QStringView(u"\\/.*[]^$").contains(c))
            escaped += u'\\';
        escaped += c;
    }
    return escaped;
}

QString sedReplacement(const QString &text)
{
    QString escaped;
    for (const QChar c : text) {
        if (QStringView(u"\\/&").contains(c))
            escaped += u'\\';
        escaped += c;
    }
    return escaped;
}

QByteArray utf8WithMark(const QStringList &lines)
{
    return QByteArray("\xEF\xBB\xBF") + (lines.join(u"\r\n"_s) + u"\r\n"_s).toUtf8();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Options options;
    if (!parse(argc, argv, options)) {
        std::fputs("usage: translation_workload DIR [--bytes N] [--rows N] [--present N] [--seed N]\n", stderr);
        return 2;
    }
    QRandomGenerator random(options.seed);
    const QList<Entry> entries = makeEntries(options, random);
    const QList<Line> lines = makeScript(options, entries, random);

    QStringList external = {u"<_AUTEUR>=Dr Externe"_s, u"<_TITRE>=Banc d'essai"_s, u"<_CODE>=BENCH"_s};
    QStringList internal = {u"<_AUTEUR>=Dr Interne"_s, u"<_TITRE>=Banc d'essai"_s, u"<_CODE>=BENCH"_s};
    QStringList universalSed;
    QStringList directSed;
    for (const Entry &entry : entries) {
        external.append(entry.key + u'=' + entry.external);
        internal.append(entry.key + u'=' + entry.internal);
        universalSed.append(u"s/"_s + sedPattern(entry.external) + u'/' + sedReplacement(entry.key) + u"/gI"_s);
        directSed.append(u"s/"_s + sedPattern(entry.external) + u'/' + sedReplacement(entry.internal) + u"/gI"_s);
    }
    QStringList scriptLines;
    for (const Line &line : lines)
        scriptLines.append(line.text);

    try {
        const QString folder = options.folder + u'/';
        orvanto::writeWholeFile(folder + u"EXTERNE.DICO"_s, utf8WithMark(external));
        orvanto::writeWholeFile(folder + u"INTERNE.DICO"_s, utf8WithMark(internal));
        orvanto::writeWholeFile(folder + u"script.txt"_s, (scriptLines.join(u"\r\n"_s) + u"\r\n"_s).toUtf8());
        orvanto::writeWholeFile(folder + u"script.rtf"_s, scriptAsRtf(lines));
        orvanto::writeWholeFile(folder + u"universal.sed"_s, (universalSed.join(u'\n') + u'\n').toUtf8());
        orvanto::writeWholeFile(folder + u"direct.sed"_s, (directSed.join(u'\n') + u'\n').toUtf8());
    } catch (const orvanto::PlatformError &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::printf("%lld lines, %d entries of which %d occur\n", static_cast<long long>(lines.size()), options.rows,
                options.present);
    return 0;
}
