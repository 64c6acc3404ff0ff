#include "platform/rtf/rtf.h"

#include "platform/rtf/rtf_codepage.h"
#include "platform/rtf/rtf_document_builder.h"
#include "platform/rtf/rtf_format.h"
#include "platform/rtf/rtf_lexer.h"
#include "platform/rtf/rtf_lists.h"
#include "platform/rtf/rtf_picture.h"
#include "platform/rtf/rtf_table_layout.h"
#include "platform/rtf/rtf_words.h"

#include <QScopeGuard>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

#include <algorithm>
#include <map>
#include <unordered_map>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace rtf {
namespace {

// Deeper groups are still matched, but share the state of the deepest one kept: the memory a
// stream can claim stays bounded whatever its nesting.
constexpr size_t kMaxStates = 100000;

// The text a document shows for s. A document holds no line feed or carriage return (it ends
// paragraphs there) nor the marks of its frames, and no NUL, which ends the text for the
// programs that read scripts: those are left out, and a paragraph separator becomes a line
// break. Every other character, control characters included, is text the writer writes back.
QString shownText(QStringView s)
{
    QString shown;
    shown.reserve(s.size());
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if (u == 0 || u == u'\n' || u == u'\r' || u == 0xFDD0 || u == 0xFDD1)
            continue;
        shown += (u == 0x2029 ? QChar(QChar::LineSeparator) : c);
    }
    return shown;
}

// Control bytes standing as such in the stream are not text (RTF spells a control character
// \'hh or \uN); a tab is taken as one.
bool isStrayControlByte(char byte) { return uchar(byte) < 0x20 && byte != '\t'; }

enum class Dest : quint8 {
    Main, Skip, FontTable, ColorTable, ListTable, List, ListLevel, LevelText, ListOverrideTable,
    ListOverride, Picture, FieldInstruction, ListLabel, OldNumbering,
};

// What closing a group finishes.
enum class Closing : quint8 {
    None, FontEntry, List, ListLevel, LevelText, ListOverride, Picture, Field, FieldInstruction,
    ListLabel, OldNumbering, Object,
};

struct CharProps
{
    int font = -1;
    int halfPoints = 24;
    int foreground = -1;
    int background = -1;
    int field = 0;
    quint8 underline = 0;  // 1 single, 2 wave
    quint8 vertical = 0;   // 1 superscript, 2 subscript
    quint8 caps = 0;       // 1 all capitals, 2 small capitals
    bool bold = false;
    bool italic = false;
    bool strike = false;
    bool hidden = false;
    bool operator==(const CharProps &) const = default;
};

struct CharPropsHash
{
    size_t operator()(const CharProps &p) const noexcept
    {
        size_t h = size_t(p.font) * 31 + size_t(p.halfPoints);
        h = h * 131 + size_t(p.foreground) + 1;  // unsigned: any \cf number is safe
        h = h * 131 + size_t(p.background) + 1;
        h = h * 131 + size_t(p.field);
        h = h * 31 + (p.underline | p.vertical << 2 | p.caps << 4 | p.bold << 6 | p.italic << 7
                      | p.strike << 8 | p.hidden << 9);
        return h;
    }
};

struct ParaProps
{
    int leftIndent = 0, rightIndent = 0, firstIndent = 0;
    int spaceBefore = 0, spaceAfter = 0, lineSpacing = 0;
    int listOverride = 0, listLevel = 0;
    OldNumbering oldNumbering = OldNumbering::None;
    int oldNumberingLevel = 0;
    quint8 align = 0;  // 0 left, 1 centre, 2 right, 3 justified
    bool lineMultiple = false;
    bool inTable = false;
    bool pageBreakBefore = false;
};

struct State
{
    CharProps chr;
    ParaProps para;
    Dest dest = Dest::Main;
    Closing closing = Closing::None;
    bool suppress = false;  // inside a shape or object kept raw: nothing of it is shown as text
    quint8 uc = 1;
    // Where a raw copy of the group starts: its destination word (or the \* before it). What
    // stood before the word in the group was read already and must not come back from the copy.
    qsizetype rawStart = 0;
    quint64 readAtRawStart = 0;  // what had been read (readSoFar) when rawStart was set
    quint8 rawUc = 1;            // the \uc in force at rawStart
    bool hasDestination = false;
};

struct Font
{
    QString name;
    int charset = -1;
};

enum class BorderTarget : quint8 { None, Cell, Row };

// Where the definition of the row stood, so that a group kept raw can undo what it changed:
// the cells of one definition only ever grow at the end, so their count is enough, once the
// definition a \trowd replaced in between is back.
struct RowMark
{
    quint64 generation = 0;  // which definition: each \trowd starts a new one
    size_t cells = 0;
    int gap = 0;
    int left = 0;
    bool border = false;
    CellDefinition cell;
    BorderTarget target = BorderTarget::None;
};

bool isHeaderTable(Word word)
{
    return word == Word::fonttbl || word == Word::colortbl || word == Word::listtable
           || word == Word::listoverridetable;
}

struct Field
{
    QByteArray instruction;
    QString href;
    qint64 characters = 0;
    // Where the field starts (its word) and what had been read then: a field that shows
    // nothing is kept whole, in place of what was kept of it piece by piece.
    qsizetype wordStart = 0;
    quint8 uc = 1;
    bool hidden = false;
    quint64 visibleAtStart = 0;
    quint64 bodyBytesAtStart = 0;
    qsizetype pendingRawAtStart = 0;
    qsizetype hiddenAtStart = 0;
    bool hiddenUcSetAtStart = false;  // and whether it had set a \uc of its own
    // A list label read inside a field kept whole comes back with the field's raw copy: it
    // must not also be shown before the paragraph.
    qsizetype labelAtStart = 0;
    // Nor may the row and cell definitions read inside it outlive it: the copy brings them back
    // wherever it is written, which is not where the row that they changed is defined.
    RowMark rowAtStart;
};

struct ObjectCapture
{
    QTextImageFormat preview;
};

class Reader
{
public:
    Reader(const QByteArray &bytes, QTextDocument &document)
        : m_bytes(bytes), m_lexer(bytes), m_document(document), m_builder(document)
    {
        m_states.push_back(State{});
    }

    void run();

private:
    State &top() { return m_states.back(); }
    void openGroup(const Token &t);
    void closeGroup(const Token *t);
    void finishClosing(State &closed, const Token *t);
    void controlWord(const Token &t, bool starred);
    void controlSymbol(const Token &t);
    bool destination(Word word, const Token &t, bool starred);
    // What becomes of a skipped group: dropped, kept raw in the body, or kept as the document's
    // information.
    enum class Keep { Nothing, InBody, AsInfo };
    void skipGroup(Keep keep);
    void characterWord(Word word, const Token &t);
    void paragraphWord(Word word, const Token &t);
    void tableWord(Word word, const Token &t);
    RowMark rowMark() const;
    void restoreRow(const RowMark &mark);
    void listWord(Word word, const Token &t);
    void pictureWord(Word word, const Token &t);

    void textBytes(QByteArrayView bytes, const Token &t);
    void flushBytes();
    void text(QStringView s);
    void unicode(int value);
    void flushSurrogate();
    void storeFont();
    void mainText(QStringView s);
    void addSpecial(char16_t c) { const QChar ch(c); text(QStringView(&ch, 1)); }
    // A character spelt as a control word or symbol: hidden like any other in hidden text.
    void special(char16_t c, const Token &t)
    {
        if (isHiddenText())
            keepHidden(t);
        else
            addSpecial(c);
    }
    void flushRun();
    void flushHidden();
    void addImage(QTextImageFormat format);
    QTextCharFormat formatFor(const CharProps &props);
    QTextCharFormat markFormat();

    enum class Break { Paragraph, Page, Section };
    void endParagraph(Break kind = Break::Paragraph);
    Paragraph takeParagraph();
    void endCell();
    void endRow();
    void closeTable();
    void finish();
    void storeDocumentProperties();
    bool bodyText() const { return m_states.back().dest == Dest::Main && !m_states.back().suppress; }
    bool isHiddenText() const { return bodyText() && m_states.back().chr.hidden; }
    // The raw RTF of a group that ends at end (exclusive).
    QByteArray rawOf(const State &s, qsizetype end) const { return rawGroup(s.rawStart, end, s.rawUc); }
    // A group made of the bytes from start to end. It is written back where \uc1 is in force
    // and text is shown, so it carries its own \uc (characters after a \uN are then skipped
    // as they were here) and, if it was read as hidden text, \v.
    QByteArray rawGroup(qsizetype start, qsizetype end, quint8 uc, bool hidden = false) const
    {
        QByteArray prefix;
        if (uc != 1)
            prefix += "\\uc" + QByteArray::number(uc) + ' ';
        if (hidden)
            prefix += "\\v ";
        return '{' + prefix + m_bytes.mid(start, end - start);
    }
    void addPendingRaw(const QByteArray &raw)
    {
        m_pendingRaw += raw;
        ++m_keptRaw;
    }
    void keepHidden(const Token &t)
    {
        m_hiddenRaw += m_bytes.mid(t.start, t.end - t.start);
        // A word whose delimiter was a brace or a line break, both left out here, would run
        // into what is kept after it.
        if (t.kind == Token::ControlWord && !m_hiddenRaw.endsWith(' '))
            m_hiddenRaw += ' ';
        ++m_keptRaw;
    }
    // Hidden text kept raw loses its braces, which end the fallback of a \uN early, and its
    // \bin payloads: the fallback characters that did not follow are made up for, so that a
    // second reading skips as many as the first.
    void keepSkippedHidden(int count) { m_hiddenRaw += QByteArray(count, '?'); }
    // Grows with everything taken into the document, shown or kept raw, list labels included.
    quint64 readSoFar() const { return m_visible + m_keptRaw + m_labelPieces; }
    void startBody() { m_bodyStarted = true; }

    const QByteArray &m_bytes;
    Lexer m_lexer;
    QTextDocument &m_document;
    DocumentBuilder m_builder;
    std::vector<State> m_states;
    size_t m_lostDepth = 0;  // groups opened beyond kMaxStates and not closed yet
    bool m_star = false;
    qsizetype m_starStart = 0;
    qsizetype m_wordStart = 0;  // the destination word being read (or the \* before it)
    // Counts what the document shows: text, pictures, ends of paragraphs, cells and rows.
    quint64 m_visible = 0;
    quint64 m_keptRaw = 0;  // counts the pieces of hidden text and raw RTF kept
    quint64 m_labelPieces = 0;  // counts the pieces of list label text read
    // Counts the bytes read as text of the body, shown or not: how a byte reads depends on the
    // code page of the font in force.
    quint64 m_bodyBytes = 0;
    bool m_bodyStarted = false;
    int m_skip = 0;  // fallback characters still to skip after \uN
    char16_t m_highSurrogate = 0;

    CodePageDecoder m_decoder{1252};
    int m_codePage = 1252;
    QByteArray m_pendingBytes;
    int m_pendingCodePage = 1252;

    std::map<int, Font> m_fonts;
    int m_defaultFont = 0;
    QString m_fontName;
    int m_fontIndex = -1;  // the entry being read; -1 until its \fN names it
    int m_fontCharset = -1;
    std::vector<QColor> m_colours;
    int m_red = -1, m_green = -1, m_blue = -1;
    std::unordered_map<CharProps, QTextCharFormat, CharPropsHash> m_formats;

    // The paragraph being read.
    std::vector<Piece> m_pieces;
    QString m_run;
    CharProps m_runProps;
    QByteArray m_pendingRaw;
    int m_rawSerial = 0;
    QByteArray m_hiddenRaw;
    bool m_hiddenUcSet = false;  // m_hiddenRaw sets a \uc of its own
    QString m_label;
    bool m_nextPageBreak = false;
    bool m_nextSection = false;

    // Tables.
    RowDefinition m_rowDefinition;
    quint64 m_rowGeneration = 0;
    quint64 m_rowGenerations = 0;
    std::unordered_map<quint64, std::vector<CellDefinition>> m_replacedCells;
    CellDefinition m_cellDefinition;
    BorderTarget m_borderTarget = BorderTarget::None;
    std::vector<ReadRow> m_rows;
    std::vector<std::vector<Paragraph>> m_rowCells;
    std::vector<Paragraph> m_cellParagraphs;

    // Lists.
    std::map<int, ListDefinition> m_lists;
    std::map<int, int> m_overrides;  // \ls -> \listid
    ListDefinition m_list;
    ListLevelDefinition m_level;
    int m_overrideList = 0, m_overrideNumber = 0;

    // Pictures, fields, raw groups.
    PictureSource m_picture;
    PictureBudget m_pictureBudget;
    QByteArray m_pictureHex;
    int m_pictureSerial = 0;
    bool m_placeholderRegistered = false;
    std::vector<Field> m_fields;
    qsizetype m_instructionStart = 0;
    QString m_instructionText;
    std::vector<ObjectCapture> m_objects;
    QByteArray m_info;
};

void Reader::run()
{
    for (;;) {
        const Token t = m_lexer.next();
        if (t.kind == Token::End)
            break;
        // \* applies to the control word that follows it at once, and to nothing else.
        const bool starred = m_star;
        m_star = false;
        if (t.kind == Token::ControlWord && t.word == "bin") {
            // The payload is consumed whatever the destination, so its bytes are never parsed.
            flushBytes();
            const QByteArrayView payload = m_lexer.takeBinary(t.hasParam ? t.param : 0);
            if (m_skip > 0) {
                --m_skip;
                if (isHiddenText())
                    keepSkippedHidden(1);
            } else if (top().dest == Dest::Picture)
                m_picture.data.append(payload);
            continue;
        }
        if (t.kind == Token::GroupOpen || t.kind == Token::GroupClose) {
            if (m_skip > 0 && isHiddenText())
                keepSkippedHidden(m_skip);
            m_skip = 0;
        } else if (m_skip > 0) {
            if (isHiddenText())
                keepHidden(t);
            if (t.kind != Token::Text) {
                --m_skip;
                continue;
            }
            const qsizetype dropped = std::min<qsizetype>(m_skip, t.word.size());
            m_skip -= int(dropped);
            if (dropped == t.word.size() || isHiddenText())
                continue;
            Token rest = t;
            rest.word = t.word.sliced(dropped);
            textBytes(rest.word, rest);
            continue;
        }
        switch (t.kind) {
        case Token::Text:
            textBytes(t.word, t);
            break;
        case Token::HexByte: {
            const char byte = char(t.param);
            textBytes(QByteArrayView(&byte, 1), t);
            break;
        }
        case Token::GroupOpen:
            flushBytes();
            flushSurrogate();  // a pair never spans a brace
            openGroup(t);
            break;
        case Token::GroupClose:
            flushBytes();
            flushSurrogate();
            closeGroup(&t);
            break;
        case Token::ControlSymbol:
            flushBytes();
            if (t.symbol == '*') {
                m_star = true;
                m_starStart = t.start;
            }
            else
                controlSymbol(t);
            break;
        case Token::ControlWord:
            flushBytes();
            controlWord(t, starred);
            break;
        case Token::End:
            break;
        }
    }
    finish();
}

void Reader::openGroup(const Token &t)
{
    if (m_states.size() >= kMaxStates) {
        ++m_lostDepth;
        return;
    }
    State next = m_states.back();
    if (next.dest == Dest::FontTable && next.closing != Closing::FontEntry) {
        // A new entry: nothing of the previous one (its number, its charset) carries over, so
        // an entry that names no font of its own is dropped instead of replacing the last one.
        m_fontIndex = -1;
        m_fontCharset = -1;
        m_fontName.clear();
    }
    next.closing = Closing::None;
    next.rawStart = t.start;
    next.rawUc = next.uc;
    next.hasDestination = false;
    m_states.push_back(next);
}

void Reader::closeGroup(const Token *t)
{
    if (m_lostDepth > 0) {
        --m_lostDepth;
        return;
    }
    if (m_states.size() <= 1)
        return;  // an extra closing brace: ignore it and read on
    State closed = m_states.back();
    m_states.pop_back();
    if (closed.closing != Closing::None)
        finishClosing(closed, t);
}

void Reader::finishClosing(State &closed, const Token *t)
{
    // t is null when the input ended inside the group: such a group is never kept raw, since
    // writing back an unclosed group would swallow whatever follows it.
    const qsizetype end = t ? t->end : m_bytes.size();
    switch (closed.closing) {
    case Closing::None:
        break;
    case Closing::FontEntry:
        storeFont();
        m_fontIndex = -1;
        break;
    case Closing::List:
        m_lists[m_list.id] = m_list;
        m_list = {};
        break;
    case Closing::ListLevel:
        m_list.levels.push_back(m_level);
        m_level = {};
        break;
    case Closing::LevelText:
        // The first character counts the ones that follow; the rest (";") closes the text.
        if (!m_level.levelText.isEmpty())
            m_level.levelText.truncate(1 + std::min<qsizetype>(m_level.levelText.front().unicode(),
                                                               m_level.levelText.size() - 1));
        break;
    case Closing::ListOverride:
        m_overrides[m_overrideNumber] = m_overrideList;
        break;
    case Closing::Picture: {
        m_picture.data.append(QByteArray::fromHex(m_pictureHex));
        m_pictureHex.clear();
        if (closed.dest != Dest::Picture)
            break;
        // A shape or object shows its first picture that can be drawn; the others are not decoded.
        const bool preview = closed.suppress;
        if (preview && (m_objects.empty() || !m_objects.back().preview.name().isEmpty()))
            break;
        QTextImageFormat format = drawablePicture(m_document, m_picture,
                                                  u"orvanto-rtf-picture-%1"_s.arg(++m_pictureSerial),
                                                  m_pictureBudget);
        if (preview) {
            m_objects.back().preview = format;
            break;
        }
        if (format.name().isEmpty()) {
            if (!t)
                break;
            format = placeholderPicture(m_document, m_picture, rawOf(closed, end), !m_placeholderRegistered);
            m_placeholderRegistered = true;
        }
        addImage(format);
        break;
    }
    case Closing::Object: {
        ObjectCapture capture = m_objects.back();
        m_objects.pop_back();
        if (closed.suppress && !m_states.back().suppress && t) {
            QTextImageFormat format = capture.preview;
            const QByteArray raw = rawOf(closed, end);
            if (format.name().isEmpty()) {
                format = placeholderPicture(m_document, PictureSource{}, raw, !m_placeholderRegistered);
                m_placeholderRegistered = true;
            } else {
                format.clearProperty(PictureBytes);
                format.clearProperty(PictureType);
                format.setProperty(RawObject, raw);
            }
            if (top().dest == Dest::Main)
                addImage(format);
        }
        break;
    }
    case Closing::Field: {
        Field &field = m_fields[size_t(closed.chr.field - 1)];
        // A field that showed nothing (no result) is kept whole, so it is not lost; raw pieces
        // of its own already kept go, since the whole group holds them. Not one that read text
        // bytes which showed nothing (a control byte, a lead byte without its trail): the copy
        // is read again where another font may be in force, whose code page shows them.
        if (field.characters == 0 && field.visibleAtStart == m_visible && field.bodyBytesAtStart == m_bodyBytes
            && t && top().dest == Dest::Main && !top().suppress && m_pendingRaw.size() >= field.pendingRawAtStart
            && m_hiddenRaw.size() >= field.hiddenAtStart && m_label.size() >= field.labelAtStart) {
            flushRun();
            m_pendingRaw.truncate(field.pendingRawAtStart);
            m_hiddenRaw.truncate(field.hiddenAtStart);
            m_hiddenUcSet = field.hiddenUcSetAtStart;
            m_label.truncate(field.labelAtStart);
            restoreRow(field.rowAtStart);
            addPendingRaw(rawGroup(field.wordStart, end, field.uc, field.hidden));
        }
        break;
    }
    case Closing::FieldInstruction:
        if (closed.chr.field > 0) {
            Field &field = m_fields[size_t(closed.chr.field - 1)];
            // An instruction cut by the end of the input is not kept: written back, its open
            // groups would swallow what follows it.
            if (t)
                field.instruction = m_bytes.mid(m_instructionStart, t->start - m_instructionStart);
            const QString instruction = m_instructionText.trimmed();
            if (instruction.startsWith(u"HYPERLINK"_s, Qt::CaseInsensitive)) {
                QString rest = instruction.mid(9).trimmed();
                if (rest.startsWith(u'"'))
                    field.href = rest.mid(1, rest.indexOf(u'"', 1) - 1);
                else
                    field.href = rest.section(u' ', 0, 0);
            }
            m_formats.clear();
        }
        m_instructionText.clear();
        break;
    case Closing::ListLabel:
        break;
    case Closing::OldNumbering: {
        // \pn describes the paragraph it stands in, outside its own group.
        ParaProps &outer = top().para;
        outer.oldNumbering = closed.para.oldNumbering;
        outer.oldNumberingLevel = closed.para.oldNumberingLevel;
        break;
    }
    }
}

void Reader::skipGroup(Keep keep)
{
    // Outside every group (text after the closing brace) there is no group to skip.
    if (m_states.size() <= 1)
        return;
    flushRun();
    State state = m_states.back();
    const bool closed = m_lexer.skipGroup();
    m_states.pop_back();
    if (closed && keep != Keep::Nothing) {
        // The copy starts at the word that is skipped, not at the group's brace: what the
        // group held before it (a field's result, text) was read already and must not come
        // back with the copy.
        const QByteArray raw = rawGroup(m_wordStart, m_lexer.position(), state.uc);
        if (keep == Keep::InBody)
            addPendingRaw(raw);
        else
            m_info = raw;
    }
    // The group ends here as if its brace had been read: a field it opened is finished too.
    if (state.closing != Closing::None) {
        Token brace;
        brace.kind = Token::GroupClose;
        brace.end = m_lexer.position();
        brace.start = brace.end - 1;
        finishClosing(state, closed ? &brace : nullptr);
    }
}

bool Reader::destination(Word word, const Token &t, bool starred)
{
    State &s = top();
    const bool inBody = s.dest == Dest::Main;
    // The tables that give fonts, colours and lists their numbers belong to the header. Met in
    // the body (in a group kept raw, say) they would renumber what follows them, and a raw group
    // written back after our own header would do so where the first reading did not.
    if (m_bodyStarted && isHeaderTable(word)) {
        skipGroup(Keep::Nothing);
        return true;
    }
    switch (word) {
    case Word::fonttbl:
        s.dest = Dest::FontTable;
        return true;
    case Word::colortbl:
        s.dest = Dest::ColorTable;
        m_colours.clear();
        m_red = m_green = m_blue = -1;
        m_formats.clear();
        return true;
    case Word::stylesheet:
    case Word::generator:
    case Word::nesttableprops:
    case Word::nonesttables:
    case Word::nonshppict:
    case Word::listpicture:
        skipGroup(Keep::Nothing);
        return true;
    case Word::info:
        // The first is the document's: it is written back at the head, and read first again.
        // Another (in a field kept whole, say) would replace it at the next reading.
        skipGroup(m_info.isEmpty() ? Keep::AsInfo : Keep::Nothing);
        return true;
    case Word::listtable:
        s.dest = Dest::ListTable;
        return true;
    case Word::listoverridetable:
        s.dest = Dest::ListOverrideTable;
        return true;
    case Word::list:
        if (s.dest != Dest::ListTable)
            return false;
        s.dest = Dest::List;
        s.closing = Closing::List;
        m_list = {};
        return true;
    case Word::listlevel:
        if (s.dest != Dest::List)
            return false;
        s.dest = Dest::ListLevel;
        s.closing = Closing::ListLevel;
        m_level = {};
        return true;
    case Word::leveltext:
        if (s.dest != Dest::ListLevel)
            return false;
        s.dest = Dest::LevelText;
        s.closing = Closing::LevelText;
        return true;
    case Word::listoverride:
        if (s.dest != Dest::ListOverrideTable)
            return false;
        s.dest = Dest::ListOverride;
        s.closing = Closing::ListOverride;
        m_overrideList = m_overrideNumber = 0;
        return true;
    case Word::listname:
    case Word::levelnumbers:
        s.dest = Dest::Skip;
        return true;
    case Word::pict:
        if (s.dest != Dest::Main) {
            skipGroup(Keep::Nothing);
            return true;
        }
        startBody();
        s.dest = Dest::Picture;
        s.closing = Closing::Picture;
        m_picture = PictureSource{};
        m_pictureHex.clear();
        return true;
    case Word::shppict:
        return true;  // holds the picture for readers that know pictures: read it
    case Word::shp:
    case Word::object:
        if (!inBody)
            return false;
        startBody();
        if (!s.suppress) {
            flushRun();
            s.suppress = true;
            s.closing = Closing::Object;
            m_objects.push_back(ObjectCapture{});
        }
        return true;
    case Word::field:
        // One field per group: a second \field in the same group would share its raw copy.
        if (!inBody || s.hasDestination)
            return false;
        startBody();
        m_fields.push_back(Field{{}, {}, 0, m_wordStart, s.uc, s.chr.hidden, m_visible, m_bodyBytes,
                                 m_pendingRaw.size(), m_hiddenRaw.size(), m_hiddenUcSet, m_label.size(), rowMark()});
        s.chr.field = int(m_fields.size());
        s.closing = Closing::Field;
        return true;
    case Word::fldinst:
        if (!inBody)
            return false;
        s.dest = Dest::FieldInstruction;
        s.closing = Closing::FieldInstruction;
        m_instructionStart = t.end;
        m_instructionText.clear();
        return true;
    case Word::fldrslt:
        return inBody;
    case Word::listtext:
    case Word::pntext:
        if (!inBody)
            return false;
        s.dest = Dest::ListLabel;
        s.closing = Closing::ListLabel;
        return true;
    case Word::pn:
        if (!inBody)
            return false;
        s.dest = Dest::OldNumbering;
        s.closing = Closing::OldNumbering;
        s.para.oldNumbering = OldNumbering::Bullet;
        s.para.oldNumberingLevel = 0;
        return true;
    case Word::pntxta:
    case Word::pntxtb:
        s.dest = Dest::Skip;
        return true;
    case Word::header: case Word::headerl: case Word::headerr: case Word::headerf:
    case Word::footer: case Word::footerl: case Word::footerr: case Word::footerf:
    case Word::footnote: case Word::annotation: case Word::xe: case Word::tc: case Word::tcn:
    case Word::txe: case Word::rxe:
        if (s.suppress || !inBody) {
            skipGroup(Keep::Nothing);
            return true;
        }
        startBody();
        skipGroup(Keep::InBody);
        return true;
    default:
        break;
    }
    if (!starred)
        return false;
    // An unknown destination that asks to be skipped: kept raw in the body, dropped elsewhere.
    // Inside a kept shape or object it is walked through, since the picture to show may be there.
    if (s.suppress)
        return true;
    skipGroup(inBody && m_bodyStarted ? Keep::InBody : Keep::Nothing);
    return true;
}

void Reader::controlWord(const Token &t, bool starred)
{
    const Word word = lookupWord(t.word);
    if (starred || isDestinationWord(word)) {
        // A raw copy starts at the group's first destination word, and only if the word is
        // taken as one here; later words inside the group (a shape's parts) do not move it,
        // unless the group has shown or kept something since: a copy from the first word
        // would bring that back a second time.
        const State previous = top();
        const size_t depth = m_states.size();
        const bool first = depth > 1 && (!top().hasDestination || top().readAtRawStart != readSoFar());
        m_wordStart = starred ? m_starStart : t.start;
        if (first) {
            top().rawStart = m_wordStart;
            top().readAtRawStart = readSoFar();
            top().rawUc = top().uc;
        }
        if (destination(word, t, starred)) {
            if (m_states.size() == depth)
                top().hasDestination = true;
            return;
        }
        top().rawStart = previous.rawStart;
        top().readAtRawStart = previous.readAtRawStart;
        top().rawUc = previous.rawUc;
    }
    State &s = top();
    switch (s.dest) {
    case Dest::Skip:
        return;
    case Dest::FontTable:
        if (word == Word::f) {
            m_fontIndex = t.param;
            m_fontCharset = -1;
            m_fontName.clear();
            s.closing = Closing::FontEntry;
        } else if (word == Word::fcharset) {
            m_fontCharset = t.param;
        } else if (word == Word::u) {
            unicode(t.param);
            m_skip = s.uc;
        }
        return;
    case Dest::ColorTable:
        if (word == Word::red)
            m_red = t.param;
        else if (word == Word::green)
            m_green = t.param;
        else if (word == Word::blue)
            m_blue = t.param;
        return;
    case Dest::ListTable: case Dest::List: case Dest::ListLevel: case Dest::ListOverrideTable:
    case Dest::ListOverride: case Dest::LevelText:
        listWord(word, t);
        return;
    case Dest::Picture:
        pictureWord(word, t);
        return;
    case Dest::OldNumbering:
        switch (word) {
        case Word::pnlvlblt: s.para.oldNumbering = OldNumbering::Bullet; break;
        case Word::pndec: s.para.oldNumbering = OldNumbering::Decimal; break;
        case Word::pnucrm: s.para.oldNumbering = OldNumbering::UpperRoman; break;
        case Word::pnlcrm: s.para.oldNumbering = OldNumbering::LowerRoman; break;
        case Word::pnucltr: s.para.oldNumbering = OldNumbering::UpperLetter; break;
        case Word::pnlcltr: s.para.oldNumbering = OldNumbering::LowerLetter; break;
        case Word::pnlvl: s.para.oldNumberingLevel = std::clamp(t.param - 1, 0, 8); break;
        default: break;
        }
        return;
    default:
        break;
    }
    switch (word) {
    // Document settings belong to the header. Met in the body (inside a field instruction or a
    // group we keep raw, say) they would recode or refont everything after them, and a raw group
    // written back would do so where the first reading did not.
    case Word::ansicpg:
        if (!m_bodyStarted)
            m_codePage = t.param > 0 ? t.param : 1252;
        return;
    case Word::deff:
        if (!m_bodyStarted) {
            m_defaultFont = t.param;
            m_formats.clear();
        }
        return;
    case Word::uc:
        s.uc = quint8(std::clamp(t.param, 0, 255));
        return;
    case Word::u:
        if (isHiddenText()) {
            // Hidden text is written back where \uc1 is in force: its \uN keeps its own count.
            if (s.uc != 1 || m_hiddenUcSet) {
                m_hiddenRaw += "\\uc" + QByteArray::number(s.uc) + ' ';
                m_hiddenUcSet = true;
            }
            keepHidden(t);
        } else
            unicode(t.param);
        m_skip = s.uc;
        return;
    default:
        break;
    }
    if (isCharacterWord(word)) {
        characterWord(word, t);
    } else if (isParagraphWord(word)) {
        startBody();
        paragraphWord(word, t);
    } else if (isTableWord(word)) {
        startBody();
        tableWord(word, t);
    } else if (isDocumentWord(word)) {
        startBody();
        // Page and section layout has no place in the document model: keep it where it stood.
        if (bodyText()) {
            flushRun();
            addPendingRaw(m_bytes.mid(t.start, t.end - t.start));
        }
    }
}

void Reader::characterWord(Word word, const Token &t)
{
    CharProps &c = top().chr;
    const bool on = !t.hasParam || t.param != 0;
    switch (word) {
    case Word::plain: {
        const int field = c.field;
        c = CharProps{};
        c.field = field;
        break;
    }
    case Word::b: c.bold = on; break;
    case Word::i: c.italic = on; break;
    case Word::ul: case Word::uld: case Word::uldash: case Word::uldashd: case Word::uldashdd:
    case Word::uldb: case Word::ulth: case Word::ulw: case Word::ulhwave: case Word::ulldash:
    case Word::ulthd: case Word::ulthdash:
        c.underline = on ? 1 : 0;
        break;
    case Word::ulwave: c.underline = on ? 2 : 0; break;
    case Word::ulnone: c.underline = 0; break;
    case Word::strike: case Word::striked: c.strike = on; break;
    case Word::fs: c.halfPoints = t.hasParam && t.param > 0 ? std::min(t.param, 3276) : 24; break;
    case Word::f: c.font = t.param; break;
    case Word::cf: c.foreground = t.param; break;
    case Word::cb: case Word::chcbpat: case Word::highlight: c.background = t.param; break;
    case Word::super: c.vertical = 1; break;
    case Word::sub: c.vertical = 2; break;
    case Word::nosupersub: c.vertical = 0; break;
    case Word::up: c.vertical = on ? 1 : 0; break;
    case Word::dn: c.vertical = on ? 2 : 0; break;
    case Word::caps: c.caps = on ? 1 : 0; break;
    case Word::scaps: c.caps = on ? 2 : 0; break;
    case Word::v: c.hidden = on; break;
    default: break;
    }
}

void Reader::paragraphWord(Word word, const Token &t)
{
    ParaProps &p = top().para;
    switch (word) {
    case Word::pard: p = ParaProps{}; m_borderTarget = BorderTarget::None; break;
    case Word::par: endParagraph(); break;
    case Word::page: endParagraph(Break::Page); break;
    case Word::sect: endParagraph(Break::Section); break;
    case Word::line: special(QChar::LineSeparator, t); break;
    case Word::tab: special(u'\t', t); break;
    case Word::ql: p.align = 0; break;
    case Word::qc: p.align = 1; break;
    case Word::qr: p.align = 2; break;
    case Word::qj: case Word::qd: p.align = 3; break;
    case Word::li: case Word::lin: p.leftIndent = t.param; break;
    case Word::ri: case Word::rin: p.rightIndent = t.param; break;
    case Word::fi: p.firstIndent = t.param; break;
    case Word::sb: p.spaceBefore = t.param; break;
    case Word::sa: p.spaceAfter = t.param; break;
    case Word::sl: p.lineSpacing = t.param; break;
    case Word::slmult: p.lineMultiple = t.hasParam ? t.param != 0 : true; break;
    case Word::pagebb: p.pageBreakBefore = !t.hasParam || t.param != 0; break;
    case Word::ls: p.listOverride = t.param; break;
    case Word::ilvl: p.listLevel = std::clamp(t.param, 0, 8); break;
    case Word::emdash: special(0x2014, t); break;
    case Word::endash: special(0x2013, t); break;
    case Word::bullet: special(0x2022, t); break;
    case Word::lquote: special(0x2018, t); break;
    case Word::rquote: special(0x2019, t); break;
    case Word::ldblquote: special(0x201C, t); break;
    case Word::rdblquote: special(0x201D, t); break;
    case Word::emspace: special(0x2003, t); break;
    case Word::enspace: special(0x2002, t); break;
    case Word::qmspace: special(0x2005, t); break;
    case Word::zwj: special(0x200D, t); break;
    case Word::zwnj: special(0x200C, t); break;
    case Word::ltrmark: special(0x200E, t); break;
    case Word::rtlmark: special(0x200F, t); break;
    default: break;
    }
}

void Reader::tableWord(Word word, const Token &t)
{
    // Tables are the body's: a table inside a kept shape or a field instruction comes back
    // with them and must not change the rows around them.
    if (!bodyText())
        return;
    ParaProps &p = top().para;
    switch (word) {
    case Word::intbl: p.inTable = !t.hasParam || t.param != 0; break;
    case Word::itap: p.inTable = t.param > 0; break;
    case Word::cell: endCell(); break;
    case Word::nestcell: case Word::nestrow:
        // Nested tables are flattened: their cells become paragraphs of the outer cell.
        p.inTable = true;
        endParagraph();
        break;
    case Word::row: endRow(); break;
    case Word::trowd:
        // A field may yet be kept whole and give the definition it replaces back.
        if (top().chr.field > 0)
            m_replacedCells[m_rowGeneration] = std::move(m_rowDefinition.cells);
        m_rowGeneration = ++m_rowGenerations;
        m_rowDefinition = RowDefinition{};
        m_cellDefinition = CellDefinition{};
        m_borderTarget = BorderTarget::None;
        break;
    case Word::trgaph: m_rowDefinition.gap = t.param; break;
    case Word::trleft: m_rowDefinition.left = t.param; break;
    case Word::cellx:
        m_cellDefinition.right = t.param;
        m_rowDefinition.cells.push_back(m_cellDefinition);
        m_cellDefinition = CellDefinition{};
        m_borderTarget = BorderTarget::None;
        break;
    case Word::clcbpat: m_cellDefinition.background = t.param; break;
    case Word::clvmgf: m_cellDefinition.verticalMerge = 1; break;
    case Word::clvmrg: m_cellDefinition.verticalMerge = 2; break;
    case Word::clmrg: m_cellDefinition.mergedWithPrevious = true; break;
    case Word::clvertalt: m_cellDefinition.verticalAlignment = Qt::AlignTop; break;
    case Word::clvertalc: m_cellDefinition.verticalAlignment = Qt::AlignVCenter; break;
    case Word::clvertalb: m_cellDefinition.verticalAlignment = Qt::AlignBottom; break;
    case Word::clbrdrt: case Word::clbrdrl: case Word::clbrdrb: case Word::clbrdrr:
        m_borderTarget = BorderTarget::Cell;
        break;
    case Word::trbrdrt: case Word::trbrdrl: case Word::trbrdrb: case Word::trbrdrr:
    case Word::trbrdrh: case Word::trbrdrv:
        m_borderTarget = BorderTarget::Row;
        break;
    case Word::brdrtbl: case Word::brdrnone: case Word::brdrnil:
        m_borderTarget = BorderTarget::None;
        break;
    case Word::brdrs: case Word::brdrth: case Word::brdrdb: case Word::brdrdot: case Word::brdrdash:
    case Word::brdrsh:
        if (m_borderTarget == BorderTarget::Cell)
            m_cellDefinition.border = true;
        else if (m_borderTarget == BorderTarget::Row)
            m_rowDefinition.border = true;
        break;
    default: break;
    }
}

RowMark Reader::rowMark() const
{
    return {m_rowGeneration, m_rowDefinition.cells.size(), m_rowDefinition.gap, m_rowDefinition.left,
            m_rowDefinition.border, m_cellDefinition, m_borderTarget};
}

void Reader::restoreRow(const RowMark &mark)
{
    if (mark.generation != m_rowGeneration) {
        auto replaced = m_replacedCells.find(mark.generation);
        if (replaced != m_replacedCells.end()) {
            m_rowDefinition.cells = std::move(replaced->second);
            m_replacedCells.erase(replaced);
        } else {
            m_rowDefinition.cells.clear();
        }
        m_rowGeneration = mark.generation;
    }
    if (m_rowDefinition.cells.size() > mark.cells)
        m_rowDefinition.cells.resize(mark.cells);
    m_rowDefinition.gap = mark.gap;
    m_rowDefinition.left = mark.left;
    m_rowDefinition.border = mark.border;
    m_cellDefinition = mark.cell;
    m_borderTarget = mark.target;
}

void Reader::listWord(Word word, const Token &t)
{
    switch (top().dest) {
    case Dest::List:
        if (word == Word::listid)
            m_list.id = t.param;
        break;
    case Dest::ListLevel:
        if (word == Word::levelnfc || word == Word::levelnfcn)
            m_level.numberFormat = t.param;
        break;
    case Dest::LevelText:
        if (word == Word::u)
            m_level.levelText += QChar(char16_t(t.param));
        break;
    case Dest::ListOverride:
        if (word == Word::listid)
            m_overrideList = t.param;
        else if (word == Word::ls)
            m_overrideNumber = t.param;
        break;
    default:
        break;
    }
    if (word == Word::u)
        m_skip = top().uc;
}

void Reader::pictureWord(Word word, const Token &t)
{
    switch (word) {
    case Word::pngblip: m_picture.kind = PictureSource::Png; break;
    case Word::jpegblip: m_picture.kind = PictureSource::Jpeg; break;
    case Word::emfblip: case Word::wmetafile: case Word::macpict: case Word::dibitmap:
    case Word::wbitmap: case Word::pmmetafile:
        m_picture.kind = PictureSource::Other;
        break;
    case Word::picw: m_picture.width = t.param; break;
    case Word::pich: m_picture.height = t.param; break;
    case Word::picwgoal: m_picture.goalWidth = t.param; break;
    case Word::pichgoal: m_picture.goalHeight = t.param; break;
    case Word::picscalex: m_picture.scaleX = t.param; break;
    case Word::picscaley: m_picture.scaleY = t.param; break;
    default: break;
    }
}

void Reader::controlSymbol(const Token &t)
{
    switch (t.symbol) {
    case '\\': case '{': case '}': {
        const char byte = t.symbol;
        textBytes(QByteArrayView(&byte, 1), t);
        flushBytes();
        break;
    }
    case '~': special(0x00A0, t); break;
    case '-': special(0x00AD, t); break;
    case '_': special(0x2011, t); break;
    case '\n':
        if (top().dest == Dest::Main)
            endParagraph();
        break;
    default: break;
    }
}

void Reader::textBytes(QByteArrayView bytes, const Token &t)
{
    const State &s = top();
    if (s.dest == Dest::Skip)
        return;
    if (s.dest == Dest::Picture) {
        m_pictureHex.append(bytes);
        return;
    }
    if (isHiddenText()) {
        // Hidden text is not shown; it stays in the letter as raw RTF.
        keepHidden(t);
        return;
    }
    if (s.dest == Dest::Main && !s.suppress)
        m_bodyBytes += quint64(bytes.size());
    QByteArray withoutStray;
    if (t.kind == Token::Text && std::any_of(bytes.begin(), bytes.end(), isStrayControlByte)) {
        for (char byte : bytes) {
            if (!isStrayControlByte(byte))
                withoutStray += byte;
        }
        bytes = withoutStray;
    }
    int codePage = m_codePage;
    if (s.dest == Dest::Main && s.chr.font >= 0) {
        auto it = m_fonts.find(s.chr.font);
        if (it != m_fonts.end()) {
            const int fromCharset = codePageOfCharset(it->second.charset);
            if (fromCharset != 0)
                codePage = fromCharset;
        }
    } else if (s.dest == Dest::FontTable && m_fontCharset >= 0 && codePageOfCharset(m_fontCharset) != 0) {
        codePage = codePageOfCharset(m_fontCharset);
    }
    if (codePage != m_pendingCodePage)
        flushBytes();
    m_pendingCodePage = codePage;
    m_pendingBytes.append(bytes);
}

void Reader::flushBytes()
{
    if (m_pendingBytes.isEmpty())
        return;
    m_decoder.setCodePage(m_pendingCodePage);
    QString decoded;
    m_decoder.decode(m_pendingBytes, decoded);
    m_pendingBytes.clear();
    text(decoded);
}

void Reader::unicode(int value)
{
    if (value < 0)
        value += 65536;
    if (value < 0 || value > 0xFFFF)
        value = 0xFFFD;
    const char16_t c = char16_t(value);
    if (QChar::isHighSurrogate(c)) {
        flushSurrogate();
        m_highSurrogate = c;
        return;
    }
    if (QChar::isLowSurrogate(c)) {
        if (!m_highSurrogate) {
            addSpecial(c);  // alone, as the writer wrote it
            return;
        }
        const QChar pair[2] = {QChar(m_highSurrogate), QChar(c)};
        m_highSurrogate = 0;
        text(QStringView(pair, 2));
        return;
    }
    addSpecial(c);
}

void Reader::storeFont()
{
    // A font's name holds no control characters: a tab there is not written back as one.
    m_fontName.removeIf([](QChar c) { return c.unicode() < 0x20; });
    if (m_fontIndex >= 0 && !m_fontName.trimmed().isEmpty()) {
        m_fonts[m_fontIndex] = Font{m_fontName.trimmed(), m_fontCharset};
        m_formats.clear();
    }
    m_fontName.clear();
}

void Reader::flushSurrogate()
{
    // A high surrogate that no low one followed: kept alone, as the writer wrote it.
    if (m_highSurrogate) {
        const char16_t c = m_highSurrogate;
        m_highSurrogate = 0;
        addSpecial(c);
    }
}

void Reader::text(QStringView s)
{
    if (m_highSurrogate)
        flushSurrogate();
    const State &st = top();
    switch (st.dest) {
    case Dest::Main:
        if (!st.suppress)
            mainText(s);
        break;
    case Dest::FontTable: {
        const qsizetype semicolon = s.indexOf(u';');
        if (semicolon < 0) {
            m_fontName += s;
        } else {
            m_fontName += s.first(semicolon);
            storeFont();
            // A name after this one, without a \fN of its own, must not replace it.
            m_fontIndex = -1;
        }
        break;
    }
    case Dest::ColorTable:
        for (QChar c : s) {
            if (c != u';')
                continue;
            if (m_red < 0 && m_green < 0 && m_blue < 0)
                m_colours.push_back(QColor());
            else
                m_colours.push_back(QColor(std::clamp(m_red, 0, 255), std::clamp(m_green, 0, 255),
                                           std::clamp(m_blue, 0, 255)));
            m_red = m_green = m_blue = -1;
        }
        break;
    case Dest::LevelText:
        m_level.levelText += s;
        break;
    case Dest::FieldInstruction:
        m_instructionText += s;
        break;
    case Dest::ListLabel:
        // A label inside a shape or object kept raw comes back with it: not shown twice.
        if (!st.suppress && !s.isEmpty()) {
            m_label += s;
            ++m_labelPieces;
        }
        break;
    default:
        break;
    }
}

void Reader::mainText(QStringView s)
{
    startBody();
    QString clean = shownText(s);
    if (clean.isEmpty())
        return;
    flushHidden();
    ++m_visible;
    const CharProps &props = top().chr;
    if (props.field > 0)
        m_fields[size_t(props.field - 1)].characters += clean.size();
    if (!m_pendingRaw.isEmpty()) {
        // The raw RTF rides on the next character, alone in its fragment.
        flushRun();
        const qsizetype first = clean.size() > 1 && clean.at(0).isHighSurrogate() && clean.at(1).isLowSurrogate() ? 2 : 1;
        QTextCharFormat format = formatFor(props);
        format.setProperty(RawBefore, m_pendingRaw);
        format.setProperty(RawSerial, ++m_rawSerial);
        spreadHash(format);
        m_pendingRaw.clear();
        m_pieces.push_back(Piece{clean.first(first), format, false});
        clean.remove(0, first);
        if (clean.isEmpty())
            return;
    }
    if (!m_run.isEmpty() && !(props == m_runProps))
        flushRun();
    m_runProps = props;
    m_run += clean;
}

void Reader::flushRun()
{
    if (m_run.isEmpty())
        return;
    m_pieces.push_back(Piece{m_run, formatFor(m_runProps), false});
    m_run.clear();
}

void Reader::flushHidden()
{
    if (m_hiddenRaw.isEmpty())
        return;
    flushRun();
    addPendingRaw("{\\v " + m_hiddenRaw + "}");
    m_hiddenRaw.clear();
    m_hiddenUcSet = false;
}

void Reader::addImage(QTextImageFormat format)
{
    ++m_visible;
    startBody();
    flushHidden();
    flushRun();
    if (!m_pendingRaw.isEmpty()) {
        format.setProperty(RawBefore, m_pendingRaw);
        format.setProperty(RawSerial, ++m_rawSerial);
        m_pendingRaw.clear();
    }
    // A picture that is a field's result belongs to the field, as its text would.
    const int field = top().chr.field;
    if (field > 0) {
        Field &f = m_fields[size_t(field - 1)];
        ++f.characters;
        format.setProperty(FieldId, field);
        format.setProperty(FieldInstruction, f.instruction);
    }
    spreadHash(format);
    m_pieces.push_back(Piece{QString(QChar::ObjectReplacementCharacter), format, true});
}

QTextCharFormat Reader::formatFor(const CharProps &props)
{
    auto cached = m_formats.find(props);
    if (cached != m_formats.end())
        return cached->second;
    QTextCharFormat f;
    const int fontIndex = props.font >= 0 ? props.font : m_defaultFont;
    auto font = m_fonts.find(fontIndex);
    if (font == m_fonts.end() && props.font >= 0)
        font = m_fonts.find(m_defaultFont);
    if (font != m_fonts.end())
        f.setFontFamilies({font->second.name});
    f.setFontPointSize(props.halfPoints / 2.0);
    if (props.bold)
        f.setFontWeight(QFont::Bold);
    if (props.italic)
        f.setFontItalic(true);
    if (props.underline == 1)
        f.setFontUnderline(true);
    else if (props.underline == 2)
        f.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    if (props.strike)
        f.setFontStrikeOut(true);
    if (props.vertical == 1)
        f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (props.vertical == 2)
        f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    if (props.caps == 1)
        f.setFontCapitalization(QFont::AllUppercase);
    else if (props.caps == 2)
        f.setFontCapitalization(QFont::SmallCaps);
    auto colour = [this](int index) {
        return index >= 0 && size_t(index) < m_colours.size() ? m_colours[size_t(index)] : QColor();
    };
    if (colour(props.foreground).isValid())
        f.setForeground(colour(props.foreground));
    if (colour(props.background).isValid())
        f.setBackground(colour(props.background));
    if (props.field > 0) {
        const Field &field = m_fields[size_t(props.field - 1)];
        f.setProperty(FieldId, props.field);
        f.setProperty(FieldInstruction, field.instruction);
        if (!field.href.isEmpty()) {
            f.setAnchor(true);
            f.setAnchorHref(field.href);
        }
    }
    spreadHash(f);
    m_formats.emplace(props, f);
    return f;
}

QTextCharFormat Reader::markFormat()
{
    CharProps props = top().chr;
    props.field = 0;
    return formatFor(props);
}

Paragraph Reader::takeParagraph()
{
    flushHidden();
    flushRun();
    Paragraph p;
    const ParaProps &props = top().para;
    QTextBlockFormat &b = p.blockFormat;
    switch (props.align) {
    case 1: b.setAlignment(Qt::AlignHCenter); break;
    case 2: b.setAlignment(Qt::AlignRight); break;
    case 3: b.setAlignment(Qt::AlignJustify); break;
    default: b.setAlignment(Qt::AlignLeft); break;
    }
    b.setTopMargin(props.spaceBefore / kTwipsPerPixel);
    b.setBottomMargin(props.spaceAfter / kTwipsPerPixel);
    if (props.lineSpacing != 0) {
        if (props.lineMultiple && props.lineSpacing > 0)
            b.setLineHeight(props.lineSpacing * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
        else if (props.lineSpacing > 0)
            b.setLineHeight(props.lineSpacing / kTwipsPerPixel, QTextBlockFormat::MinimumHeight);
        else
            b.setLineHeight(-double(props.lineSpacing) / kTwipsPerPixel, QTextBlockFormat::FixedHeight);
    }
    if (props.pageBreakBefore || m_nextPageBreak)
        b.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    if (m_nextSection)
        b.setProperty(SectionBefore, true);
    m_nextPageBreak = m_nextSection = false;

    // A list item whose list is known gets Qt's own label; otherwise the label the writer put
    // in \listtext stays as text, so the reader sees what the author saw.
    if (props.listOverride > 0) {
        auto override = m_overrides.find(props.listOverride);
        auto list = m_lists.find(override != m_overrides.end() ? override->second : props.listOverride);
        if (list != m_lists.end() && !list->second.levels.empty()) {
            const auto &levels = list->second.levels;
            const ListLevelDefinition &level = levels[std::min(size_t(props.listLevel), levels.size() - 1)];
            p.listFormat = listFormatFor(level, props.listLevel);
            if (p.listFormat.style() != QTextListFormat::ListStyleUndefined)
                p.listKey = qint64(props.listOverride) * 16 + props.listLevel + 1;
        }
    }
    if (p.listKey == 0 && props.oldNumbering != OldNumbering::None) {
        p.listFormat = listFormatFor(props.oldNumbering, props.oldNumberingLevel);
        p.listKey = -(qint64(props.oldNumbering) * 16 + props.oldNumberingLevel + 1);
    }
    if (p.listKey == 0) {
        b.setLeftMargin(props.leftIndent / kTwipsPerPixel);
        b.setTextIndent(props.firstIndent / kTwipsPerPixel);
        const QString label = shownText(m_label);
        if (!label.isEmpty())
            m_pieces.insert(m_pieces.begin(), Piece{label, markFormat(), false});
    }
    b.setRightMargin(props.rightIndent / kTwipsPerPixel);
    m_label.clear();
    if (!m_pendingRaw.isEmpty()) {
        b.setProperty(RawTail, m_pendingRaw);
        spreadHash(b);
        m_pendingRaw.clear();
    }
    p.markFormat = markFormat();
    p.pieces = std::move(m_pieces);
    m_pieces.clear();
    return p;
}

void Reader::endParagraph(Break kind)
{
    if (top().dest != Dest::Main || top().suppress)
        return;
    startBody();
    ++m_visible;
    const bool inTable = top().para.inTable;
    Paragraph p = takeParagraph();
    if (inTable) {
        m_cellParagraphs.push_back(std::move(p));
    } else {
        closeTable();
        m_builder.addParagraph(p);
    }
    if (kind == Break::Page)
        m_nextPageBreak = true;
    else if (kind == Break::Section)
        m_nextSection = true;
}

void Reader::endCell()
{
    if (top().dest != Dest::Main)
        return;
    ++m_visible;
    m_cellParagraphs.push_back(takeParagraph());
    m_rowCells.push_back(std::move(m_cellParagraphs));
    m_cellParagraphs.clear();
}

void Reader::endRow()
{
    if (top().dest != Dest::Main)
        return;
    // A row that closes nothing changes nothing, hidden text waiting included. It counts as read
    // all the same: a field kept whole would bring it back where there is a row to close.
    if (m_run.isEmpty() && m_pieces.empty() && m_cellParagraphs.empty() && m_rowCells.empty()) {
        ++m_visible;
        return;
    }
    // Hidden text waiting goes into the cell it ends; with no cell to end, it waits on, so that
    // it stays one piece with the hidden text after the row.
    if (!m_run.isEmpty() || !m_pieces.empty() || !m_cellParagraphs.empty()) {
        flushHidden();
        flushRun();
        if (!m_pieces.empty() || !m_cellParagraphs.empty())
            endCell();
    }
    ++m_visible;
    m_rows.push_back(ReadRow{m_rowDefinition, std::move(m_rowCells)});
    m_rowCells.clear();
}

void Reader::closeTable()
{
    if (!m_cellParagraphs.empty()) {
        m_rowCells.push_back(std::move(m_cellParagraphs));
        m_cellParagraphs.clear();
    }
    if (!m_rowCells.empty()) {
        m_rows.push_back(ReadRow{m_rowDefinition, std::move(m_rowCells)});
        m_rowCells.clear();
    }
    if (m_rows.empty())
        return;
    for (const Table &table : layoutTable(std::move(m_rows), m_colours))
        m_builder.addTable(table);
    m_rows.clear();
}

void Reader::finish()
{
    flushBytes();
    flushSurrogate();
    // The end of the input cuts a fallback short as a brace does.
    if (m_skip > 0 && isHiddenText())
        keepSkippedHidden(m_skip);
    m_skip = 0;
    // Close what the input left open, innermost first, so pictures and fields read so far count.
    m_lostDepth = 0;
    while (m_states.size() > 1)
        closeGroup(nullptr);
    flushHidden();
    flushRun();
    if (!m_pieces.empty() || !m_pendingRaw.isEmpty() || !m_label.isEmpty()) {
        endParagraph();
    } else if (!m_cellParagraphs.empty() || !m_rowCells.empty()) {
        m_cellParagraphs.push_back(takeParagraph());
    }
    closeTable();
    storeDocumentProperties();
}

void Reader::storeDocumentProperties()
{
    QTextFrameFormat root = m_document.rootFrame()->frameFormat();
    QVariantList fonts;
    for (const auto &[index, font] : m_fonts)
        fonts.append(QVariant(QVariantList{index, font.name, font.charset}));
    QVariantList colours;
    for (const QColor &c : m_colours)
        colours.append(c);
    if (!fonts.isEmpty())
        root.setProperty(SourceFonts, fonts);
    if (!colours.isEmpty())
        root.setProperty(SourceColors, colours);
    if (!m_info.isEmpty())
        root.setProperty(DocumentInfo, m_info);
    m_document.rootFrame()->setFrameFormat(root);
}

} // namespace
} // namespace rtf

bool isRtf(const QByteArray &bytes)
{
    qsizetype i = 0;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    return QByteArrayView(bytes).sliced(i).startsWith("{\\rtf");
}

void readRtf(const QByteArray &bytes, QTextDocument &document)
{
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.clear();
    {
        // One edit block: outside one, every insertion lays out its whole paragraph again to
        // place the cursor, which made a paragraph of many runs cost the square of their number.
        QTextCursor edit(&document);
        edit.beginEditBlock();
        const auto endEdit = qScopeGuard([&] { edit.endEditBlock(); });
        rtf::Reader reader(bytes, document);
        reader.run();
    }
    document.setUndoRedoEnabled(undo);
}

} // namespace orvanto
