#include "platform/rtf/rtf.h"

#include "platform/rtf/rtf_codepage.h"
#include "platform/rtf/rtf_format.h"
#include "platform/rtf/rtf_lists.h"
#include "platform/rtf/rtf_picture.h"
#include "platform/text/windows1252.h"

#include <QHash>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <limits>
#include <map>
#include <unordered_set>
#include <vector>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace rtf {
namespace {

constexpr char kEol[] = "\r\n";
// Width given to a table whose columns say nothing of theirs: an A4 page less 2 cm margins.
constexpr double kDefaultTableTwips = 9638;

QByteArray number(qint64 n) { return QByteArray::number(n); }
// Kept well inside int: a document may carry any margin, a damaged letter absurd ones.
int twips(double pixels) { return qRound(std::clamp(pixels * kTwipsPerPixel, -1e9, 1e9)); }

// Text as RTF: Windows-1252 where it can, \uN? (N signed 16-bit) beyond it. Text in a font
// whose character set names another code page is all \uN beyond printable ASCII, since a reader
// decodes that font's bytes in its own code page.
QByteArray encodeText(QStringView text, bool unicodeOnly = false)
{
    QByteArray out;
    out.reserve(text.size() + 8);
    for (QChar qc : text) {
        const char16_t c = qc.unicode();
        switch (c) {
        case u'\\': out += "\\\\"; continue;
        case u'{': out += "\\{"; continue;
        case u'}': out += "\\}"; continue;
        case u'\t': out += "\\tab "; continue;
        case QChar::LineSeparator: out += "\\line "; continue;
        case QChar::ParagraphSeparator: out += "\\line "; continue;
        case 0x00A0: out += "\\~"; continue;
        case 0x00AD: out += "\\-"; continue;
        case 0x2011: out += "\\_"; continue;
        default: break;
        }
        if (c < 0x20) {
            // Left out as the reader leaves them out: a document ends its paragraphs where
            // these stand, and a NUL would end the text of a script.
            if (c != 0 && c != u'\n' && c != u'\r')
                out += "\\u" + number(c) + '?';
            continue;
        }
        // DEL is left to the escapes: the IBM code pages and Shift_JIS of Qt's converters
        // decode that byte as another control character.
        if (c < 0x7F) {
            out += char(c);
            continue;
        }
        const int byte = unicodeOnly ? -1 : windows1252ByteFor(c);
        if (byte >= 0) {
            static const char hex[] = "0123456789abcdef";
            out += "\\'";
            out += hex[byte >> 4];
            out += hex[byte & 15];
        } else {
            out += "\\u" + number(c > 32767 ? int(c) - 65536 : int(c)) + '?';
        }
    }
    return out;
}

// A level text is read character for character, words and all: each character that is not
// printable ASCII is written as \uN, which reads back as that one character.
QByteArray encodeLevelText(QStringView text)
{
    QByteArray out;
    for (QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c == u'\\' || c == u'{' || c == u'}')
            out += '\\' + QByteArray(1, char(c));
        else if (c >= 0x20 && c < 0x7F)
            out += char(c);
        else
            out += "\\u" + number(c > 32767 ? int(c) - 65536 : int(c)) + '?';
    }
    return out;
}

QString familyOf(const QTextCharFormat &format)
{
    const QVariant families = format.fontFamilies();
    if (families.isValid()) {
        const QStringList list = families.toStringList();
        if (!list.isEmpty() && !list.front().isEmpty())
            return list.front();
    }
    return {};
}

class Writer
{
public:
    explicit Writer(const QTextDocument &document);
    QByteArray run();

private:
    void writeFrame(const QTextFrame *frame);
    void writeTable(const QTextTable *table);
    void writeBlock(const QTextBlock &block, bool inTable, const char *terminator);
    QByteArray paragraphProperties(const QTextBlock &block, bool inTable);
    QByteArray characterProperties(const QTextCharFormat &format);
    void openField(const QTextCharFormat &format);
    void closeField();
    void closeRun();
    struct FontEntry { int index; QString name; int charset; };
    const FontEntry &fontEntry(const QString &family);
    int fontIndex(const QString &family) { return fontEntry(family).index; }
    bool foreignCodePage(const QTextCharFormat &format);
    int colourIndex(const QColor &colour);
    int listNumber(const QTextList *list);
    QByteArray header();

    const QTextDocument &m_document;
    QByteArray m_body;
    QString m_defaultFamily;
    double m_defaultPoints = 12;

    // The tables are looked up once per run of text: by hash, so that a letter of many fonts,
    // colours or lists is written in time linear in its size.
    std::vector<FontEntry> m_fonts;
    QHash<QString, size_t> m_fontByName;  // case-folded name: its first entry
    QHash<QString, size_t> m_fontBySpelling;
    QString m_lastFamily;
    size_t m_lastFont = size_t(-1);
    std::unordered_set<int> m_fontNumbers;
    qint64 m_nextFontNumber = 0;  // past the largest number in use
    int m_freeFontNumber = 0;     // where the search for a free number goes on
    std::vector<QColor> m_colours;  // invalid: automatic
    QHash<QRgb, int> m_colourByRgb;
    // Each list of the RTF (\lsN, N from 1): the Qt list whose format it takes, and the items
    // written so far, which number the next label. The Qt lists that hold one long list of the
    // source share its ListGroup and so its number.
    struct ListEntry { const QTextList *list; int items; };
    std::vector<ListEntry> m_lists;
    QHash<const QTextList *, int> m_listByObject;
    QHash<qint64, int> m_listByGroup;

    // The field being written, so consecutive fragments of one field share one \field group.
    bool m_inField = false;
    QVariant m_fieldKey;
    QByteArray m_lastRaw;
    int m_lastRawSerial = 0;
    // The run of text being written, so consecutive fragments written alike share one group.
    bool m_runOpen = false;
    QByteArray m_runProperties;
};

Writer::Writer(const QTextDocument &document) : m_document(document)
{
    const QFont font = document.defaultFont();
    m_defaultFamily = font.family();
    if (font.pointSizeF() > 0)
        m_defaultPoints = font.pointSizeF();

    // The source's tables keep their numbers, so raw groups kept from it still mean the same.
    const QTextFrameFormat root = document.rootFrame()->frameFormat();
    for (const QVariant &entry : root.property(SourceFonts).toList()) {
        const QVariantList fields = entry.toList();
        if (fields.size() == 3)
            m_fonts.push_back({fields[0].toInt(), fields[1].toString(), fields[2].toInt()});
    }
    for (const QVariant &colour : root.property(SourceColors).toList())
        m_colours.push_back(colour.value<QColor>());
    if (m_colours.empty())
        m_colours.push_back(QColor());
    const bool hasFontZero = std::any_of(m_fonts.begin(), m_fonts.end(), [](const FontEntry &f) { return f.index == 0; });
    if (!hasFontZero)
        m_fonts.insert(m_fonts.begin(), {0, m_defaultFamily.isEmpty() ? u"Arial"_s : m_defaultFamily, 0});
    for (size_t i = 0; i < m_fonts.size(); ++i) {
        const QString key = m_fonts[i].name.toCaseFolded();
        if (!m_fontByName.contains(key))
            m_fontByName.insert(key, i);
        m_fontNumbers.insert(m_fonts[i].index);
        m_nextFontNumber = std::max(m_nextFontNumber, qint64(m_fonts[i].index) + 1);
    }
    for (size_t i = 0; i < m_colours.size(); ++i) {
        if (m_colours[i].isValid() && !m_colourByRgb.contains(m_colours[i].rgb()))
            m_colourByRgb.insert(m_colours[i].rgb(), int(i));
    }
}

QByteArray Writer::run()
{
    writeFrame(m_document.rootFrame());
    QByteArray out = header();
    out += m_body;
    out += "}";
    out += kEol;
    return out;
}

void Writer::writeFrame(const QTextFrame *frame)
{
    struct Item { QTextBlock block; const QTextFrame *frame = nullptr; };
    std::vector<Item> items;
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (it.currentFrame())
            items.push_back({{}, it.currentFrame()});
        else
            items.push_back({it.currentBlock(), nullptr});
    }
    for (size_t i = 0; i < items.size(); ++i) {
        const Item &item = items[i];
        if (item.frame) {
            if (const auto *table = qobject_cast<const QTextTable *>(item.frame))
                writeTable(table);
            else
                writeFrame(item.frame);
            continue;
        }
        // Qt keeps an empty paragraph before a table that opens the document; the source had none.
        const bool leadsTable = i == 0 && frame == m_document.rootFrame() && items.size() > 1 && items[1].frame
            && qobject_cast<const QTextTable *>(items[1].frame) && item.block.length() <= 1
            && !item.block.blockFormat().hasProperty(RawTail) && !item.block.textList();
        if (leadsTable)
            continue;
        const QTextBlock next = item.block.next();
        const bool section = next.isValid() && next.blockFormat().property(SectionBefore).toBool();
        writeBlock(item.block, false, section ? "\\sect" : "\\par");
    }
}

void Writer::writeTable(const QTextTable *table)
{
    const QTextTableFormat format = table->format();
    const int columns = table->columns();
    const QList<QTextLength> constraints = format.columnWidthConstraints();
    std::vector<qint64> edges;
    // Summed unrounded, then rounded: widths read from twips come back as the same twips, so
    // the edges do not drift by one at each save.
    double edge = 0;
    for (int c = 0; c < columns; ++c) {
        double width = kDefaultTableTwips / columns;
        if (c < constraints.size()) {
            const QTextLength &l = constraints[c];
            if (l.type() == QTextLength::FixedLength)
                width = l.rawValue() * kTwipsPerPixel;
            else if (l.type() == QTextLength::PercentageLength)
                width = l.rawValue() / 100.0 * kDefaultTableTwips;
        }
        // Widths come from the document, which may hold anything: keep each within a page or so.
        edge += std::clamp(width, 1.0, 1e6);
        edges.push_back(qint64(std::llround(edge)));
    }
    const bool borders = format.border() > 0 && format.borderStyle() != QTextFrameFormat::BorderStyle_None;
    const QByteArray gap = "\\trgaph" + number(twips(format.cellPadding()));
    for (int r = 0; r < table->rows(); ++r) {
        QByteArray row = "\\trowd" + gap + "\\trleft0";
        // A cell that spans columns is written as merged cells, one a column, so that the file
        // keeps every column's edge: a table read back has the columns it was written with.
        QByteArray properties;
        for (int c = 0; c < columns; ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            if (cell.column() != c) {
                row += properties + "\\clmrg\\cellx" + number(edges[size_t(c)]);
                continue;
            }
            properties.clear();
            if (cell.row() != r)
                properties += "\\clvmrg";
            else if (cell.rowSpan() > 1)
                properties += "\\clvmgf";
            const QTextCharFormat cellFormat = cell.format();
            if (cellFormat.verticalAlignment() == QTextCharFormat::AlignMiddle)
                properties += "\\clvertalc";
            else if (cellFormat.verticalAlignment() == QTextCharFormat::AlignBottom)
                properties += "\\clvertalb";
            if (cellFormat.background().style() != Qt::NoBrush)
                properties += "\\clcbpat" + number(colourIndex(cellFormat.background().color()));
            if (borders)
                properties += "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10";
            row += properties + (cell.columnSpan() > 1 ? "\\clmgf\\cellx" : "\\cellx") + number(edges[size_t(c)]);
        }
        m_body += row;
        m_body += kEol;
        for (int c = 0; c < columns; ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            if (cell.column() != c || cell.row() != r) {
                m_body += "\\pard\\plain\\intbl\\cell";
                m_body += kEol;
                continue;
            }
            // A table inside a cell is flattened: its cells' paragraphs follow each other.
            std::vector<QTextBlock> blocks;
            const QTextBlock lastBlock = cell.lastCursorPosition().block();
            for (QTextBlock b = cell.firstCursorPosition().block(); b.isValid(); b = b.next()) {
                blocks.push_back(b);
                if (b == lastBlock)
                    break;
            }
            if (blocks.empty()) {
                m_body += "\\pard\\plain\\intbl\\cell";
                m_body += kEol;
                continue;
            }
            for (size_t i = 0; i < blocks.size(); ++i)
                writeBlock(blocks[i], true, i + 1 == blocks.size() ? "\\cell" : "\\par");
        }
        m_body += "\\row";
        m_body += kEol;
    }
}

QByteArray Writer::paragraphProperties(const QTextBlock &block, bool inTable)
{
    const QTextBlockFormat f = block.blockFormat();
    QByteArray out = "\\pard\\plain";
    if (inTable)
        out += "\\intbl";
    const Qt::Alignment a = f.alignment();
    if (a & Qt::AlignHCenter)
        out += "\\qc";
    else if (a & Qt::AlignJustify)
        out += "\\qj";
    else if ((a & Qt::AlignRight) || (a & Qt::AlignTrailing && !(a & Qt::AlignAbsolute)))
        out += "\\qr";
    else
        out += "\\ql";
    if (QTextList *list = block.textList()) {
        const int level = std::clamp(list->format().indent() - 1, 0, 8);
        out += "\\ls" + number(listNumber(list)) + "\\ilvl" + number(level);
        out += "\\li" + number(720 * (level + 1)) + "\\fi-360";
    } else {
        const double left = f.leftMargin() + f.indent() * m_document.indentWidth();
        if (left != 0)
            out += "\\li" + number(twips(left));
        if (f.textIndent() != 0)
            out += "\\fi" + number(twips(f.textIndent()));
    }
    if (f.rightMargin() != 0)
        out += "\\ri" + number(twips(f.rightMargin()));
    if (f.topMargin() != 0)
        out += "\\sb" + number(twips(f.topMargin()));
    if (f.bottomMargin() != 0)
        out += "\\sa" + number(twips(f.bottomMargin()));
    switch (f.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        out += "\\sl" + number(qRound(std::clamp(f.lineHeight() * 240 / 100, 0.0, 1e9))) + "\\slmult1";
        break;
    case QTextBlockFormat::FixedHeight:
        out += "\\sl-" + number(twips(f.lineHeight())) + "\\slmult0";
        break;
    case QTextBlockFormat::MinimumHeight:
        out += "\\sl" + number(twips(f.lineHeight())) + "\\slmult0";
        break;
    default:
        break;
    }
    if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        out += "\\pagebb";
    return out;
}

QByteArray Writer::characterProperties(const QTextCharFormat &format)
{
    QString family = familyOf(format);
    if (family.isEmpty())
        family = m_defaultFamily;
    QByteArray out = "\\f" + number(fontIndex(family));
    const double points = format.fontPointSize() > 0 ? format.fontPointSize() : m_defaultPoints;
    out += "\\fs" + number(std::max(1, qRound(points * 2)));
    if (format.fontWeight() >= QFont::DemiBold)
        out += "\\b";
    if (format.fontItalic())
        out += "\\i";
    if (format.underlineStyle() == QTextCharFormat::WaveUnderline)
        out += "\\ulwave";
    else if (format.fontUnderline())
        out += "\\ul";
    if (format.fontStrikeOut())
        out += "\\strike";
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        out += "\\super";
    else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
        out += "\\sub";
    if (format.fontCapitalization() == QFont::AllUppercase)
        out += "\\caps";
    else if (format.fontCapitalization() == QFont::SmallCaps)
        out += "\\scaps";
    if (format.foreground().style() != Qt::NoBrush)
        out += "\\cf" + number(colourIndex(format.foreground().color()));
    if (format.background().style() != Qt::NoBrush) {
        const QByteArray index = number(colourIndex(format.background().color()));
        out += "\\chcbpat" + index + "\\cb" + index;
    }
    return out;
}

void Writer::openField(const QTextCharFormat &format)
{
    QVariant key;
    QByteArray instruction;
    if (format.hasProperty(FieldId)) {
        key = format.property(FieldId);
        instruction = format.property(FieldInstruction).toByteArray();
    } else if (format.isAnchor() && !format.anchorHref().isEmpty()) {
        key = format.anchorHref();
        instruction = " HYPERLINK \"" + encodeText(format.anchorHref()) + "\" ";
    }
    if (m_inField && key == m_fieldKey)
        return;
    if (m_inField || key.isValid())
        closeRun();
    closeField();
    if (!key.isValid())
        return;
    m_body += "{\\field{\\*\\fldinst " + instruction + "}{\\fldrslt ";
    m_inField = true;
    m_fieldKey = key;
}

void Writer::closeRun()
{
    if (!m_runOpen)
        return;
    m_body += '}';
    m_runOpen = false;
}

void Writer::closeField()
{
    if (!m_inField)
        return;
    closeRun();
    m_body += "}}";
    m_inField = false;
    m_fieldKey = QVariant();
}

void Writer::writeBlock(const QTextBlock &block, bool inTable, const char *terminator)
{
    m_body += paragraphProperties(block, inTable);
    m_body += characterProperties(block.charFormat());
    m_body += ' ';
    if (QTextList *list = block.textList()) {
        // The label as text too, for readers that know no lists.
        const LevelSpelling spelling = levelSpellingFor(list->format().style());
        const int item = ++m_lists[size_t(listNumber(list) - 1)].items;
        const QString label = spelling.bullet ? QString(QChar(spelling.bulletChar)) : listLabel(list->format(), item);
        m_body += "{\\listtext\\pard\\plain" + characterProperties(block.charFormat()) + ' '
                  + encodeText(label, foreignCodePage(block.charFormat())) + "\\tab}";
    }
    m_lastRaw.clear();
    m_lastRawSerial = 0;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid())
            continue;
        const QTextCharFormat format = fragment.charFormat();
        // Text typed after a character that carries raw RTF takes its format: the raw RTF is
        // written once, before the first of them. Two pieces of the same raw RTF read one after
        // the other have their own numbers.
        const QByteArray raw = format.property(RawBefore).toByteArray();
        const int rawSerial = format.intProperty(RawSerial);
        if (!raw.isEmpty() && (raw != m_lastRaw || rawSerial != m_lastRawSerial)) {
            closeField();
            closeRun();
            m_body += raw;
        }
        m_lastRaw = raw;
        m_lastRawSerial = rawSerial;
        openField(format);
        if (format.isImageFormat()) {
            closeRun();
            const QTextImageFormat image = format.toImageFormat();
            const QByteArray object = image.property(RawObject).toByteArray();
            const QByteArray picture = object.isEmpty() ? pictureRtf(m_document, image) : object;
            for (qsizetype i = 0; i < fragment.length(); ++i)
                m_body += picture;
            continue;
        }
        // Fragments that differ only in what is not written (a field's instruction read after
        // part of its result, say) are one run: a second reading gives one fragment there.
        QByteArray properties = characterProperties(format);
        const QByteArray text = encodeText(fragment.text(), foreignCodePage(format));
        if (m_runOpen && properties == m_runProperties) {
            m_body += text;
            continue;
        }
        closeRun();
        // \plain first: a run must not inherit the paragraph mark's formatting.
        m_body += "{\\plain" + properties + ' ' + text;
        m_runOpen = true;
        m_runProperties = std::move(properties);
    }
    closeField();
    closeRun();
    m_body += block.blockFormat().property(RawTail).toByteArray();
    m_body += terminator;
    m_body += kEol;
}

const Writer::FontEntry &Writer::fontEntry(const QString &family)
{
    // Asked twice for every run, most often the font of the run before: that one first, then
    // the name as given, and only then the name with its case folded.
    if (m_lastFont < m_fonts.size() && family == m_lastFamily)
        return m_fonts[m_lastFont];
    if (const auto known = m_fontBySpelling.constFind(family); known != m_fontBySpelling.constEnd()) {
        m_lastFamily = family;
        m_lastFont = *known;
        return m_fonts[*known];
    }
    const QString key = family.toCaseFolded();
    const auto found = m_fontByName.constFind(key);
    if (found != m_fontByName.constEnd()) {
        m_fontBySpelling.insert(family, *found);
        return m_fonts[*found];
    }
    // A source font may carry the largest int as its number: then take the first free one.
    int number = 0;
    if (m_nextFontNumber <= std::numeric_limits<int>::max()) {
        number = int(m_nextFontNumber++);
    } else {
        while (m_fontNumbers.count(m_freeFontNumber) != 0)
            ++m_freeFontNumber;
        number = m_freeFontNumber;
    }
    m_fontNumbers.insert(number);
    m_fontByName.insert(key, m_fonts.size());
    m_fontBySpelling.insert(family, m_fonts.size());
    m_fonts.push_back({number, family, 0});
    return m_fonts.back();
}

bool Writer::foreignCodePage(const QTextCharFormat &format)
{
    QString family = familyOf(format);
    if (family.isEmpty())
        family = m_defaultFamily;
    const int codePage = codePageOfCharset(fontEntry(family).charset);
    return codePage != 0 && codePage != 1252;
}

int Writer::colourIndex(const QColor &colour)
{
    const QRgb rgb = colour.rgb();
    const auto found = m_colourByRgb.constFind(rgb);
    if (found != m_colourByRgb.constEnd())
        return *found;
    m_colours.push_back(QColor::fromRgb(rgb));
    const int index = int(m_colours.size() - 1);
    m_colourByRgb.insert(rgb, index);
    return index;
}

int Writer::listNumber(const QTextList *list)
{
    if (const auto found = m_listByObject.constFind(list); found != m_listByObject.constEnd())
        return *found;
    const QVariant group = list->format().property(ListGroup);
    int number = 0;
    if (group.isValid()) {
        const auto known = m_listByGroup.constFind(group.toLongLong());
        if (known != m_listByGroup.constEnd())
            number = *known;
    }
    if (number == 0) {
        m_lists.push_back({list, 0});
        number = int(m_lists.size());
        if (group.isValid())
            m_listByGroup.insert(group.toLongLong(), number);
    }
    m_listByObject.insert(list, number);
    return number;
}

QByteArray Writer::header()
{
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1";
    out += kEol;
    out += "{\\fonttbl";
    std::vector<FontEntry> fonts = m_fonts;
    std::sort(fonts.begin(), fonts.end(), [](const FontEntry &a, const FontEntry &b) { return a.index < b.index; });
    for (const FontEntry &f : fonts) {
        out += "{\\f" + number(f.index) + "\\fnil\\fcharset" + number(f.charset >= 0 ? f.charset : 0) + ' '
               + encodeText(f.name, codePageOfCharset(f.charset) != 0 && codePageOfCharset(f.charset) != 1252) + ";}";
    }
    out += '}';
    out += kEol;
    out += "{\\colortbl";
    for (const QColor &c : m_colours) {
        if (c.isValid())
            out += "\\red" + number(c.red()) + "\\green" + number(c.green()) + "\\blue" + number(c.blue());
        out += ';';
    }
    out += '}';
    out += kEol;
    if (!m_lists.empty()) {
        out += "{\\*\\listtable";
        for (size_t n = 0; n < m_lists.size(); ++n) {
            const QTextListFormat format = m_lists[n].list->format();
            const LevelSpelling spelling = levelSpellingFor(format.style());
            out += "{\\list\\listtemplateid" + number(qint64(n) + 1);
            for (int level = 0; level < 9; ++level) {
                out += "{\\listlevel\\levelnfc" + number(spelling.numberFormat) + "\\levelnfcn"
                       + number(spelling.numberFormat) + "\\leveljc0\\levelfollow0\\levelstartat1";
                if (spelling.bullet) {
                    out += "{\\leveltext\\'01" + encodeText(QString(QChar(spelling.bulletChar))) + ";}{\\levelnumbers;}";
                } else {
                    // The level text's first character counts the others.
                    const auto [prefix, suffix] = numberAffixesOf(format);
                    const qsizetype length = prefix.size() + 1 + suffix.size();
                    static const char hex[] = "0123456789abcdef";
                    out += "{\\leveltext\\'";
                    out += hex[(length >> 4) & 15];
                    out += hex[length & 15];
                    out += encodeLevelText(prefix) + "\\'0" + number(level) + encodeLevelText(suffix) + ";}";
                    out += "{\\levelnumbers\\'" + QByteArray::number(prefix.size() + 1, 16).rightJustified(2, '0') + ";}";
                }
                out += "\\fi-360\\li" + number(720 * (level + 1)) + '}';
            }
            out += "\\listid" + number(qint64(n) + 1) + '}';
            out += kEol;
        }
        out += '}';
        out += kEol;
        out += "{\\*\\listoverridetable";
        for (size_t n = 0; n < m_lists.size(); ++n)
            out += "{\\listoverride\\listid" + number(qint64(n) + 1) + "\\listoverridecount0\\ls" + number(qint64(n) + 1) + '}';
        out += '}';
        out += kEol;
    }
    const QByteArray info = m_document.rootFrame()->frameFormat().property(DocumentInfo).toByteArray();
    if (!info.isEmpty()) {
        out += info;
        out += kEol;
    }
    return out;
}

} // namespace
} // namespace rtf

QByteArray writeRtf(const QTextDocument &document)
{
    rtf::Writer writer(document);
    return writer.run();
}

} // namespace orvanto
