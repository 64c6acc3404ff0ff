/*
 * Splits an RTF byte view into tokens on demand. next() skips line breaks and then returns a
 * brace, a control word or symbol read by readControl, or a run of text up to the next special
 * byte. Every token moves m_pos to its end, and takeBinary and skipGroup move it as well, so a
 * \binN payload must be taken right after its token. Token views point into the input, which must
 * outlive them.
 */
#include "platform/rtf/rtf_lexer.h"

#include <limits>

namespace orvanto::rtf {

namespace {

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

Token Lexer::next()
{
    const qsizetype n = m_data.size();
    // A CR or LF also ends a text run, and the next call then drops it here.
    while (m_pos < n && (m_data[m_pos] == '\r' || m_data[m_pos] == '\n'))
        ++m_pos;
    Token t;
    t.start = m_pos;
    // Once the data is used up, every call returns End with start equal to end equal to the size.
    if (m_pos >= n) {
        t.kind = Token::End;
        t.end = m_pos;
        return t;
    }
    const char c = m_data[m_pos];
    if (c == '{' || c == '}') {
        t.kind = c == '{' ? Token::GroupOpen : Token::GroupClose;
        t.end = ++m_pos;
        return t;
    }
    if (c == '\\')
        return readControl(m_pos);

    // Text covers every byte up to a backslash, a brace, a CR or an LF, spaces included.
    qsizetype p = m_pos;
    while (p < n) {
        const char d = m_data[p];
        if (d == '\\' || d == '{' || d == '}' || d == '\r' || d == '\n')
            break;
        ++p;
    }
    t.kind = Token::Text;
    t.word = m_data.sliced(m_pos, p - m_pos);
    t.end = m_pos = p;
    return t;
}

Token Lexer::readControl(qsizetype start)
{
    const qsizetype n = m_data.size();
    Token t;
    t.start = start;
    qsizetype p = start + 1;
    if (p >= n) {
        // A lone backslash at the very end carries nothing.
        t.kind = Token::End;
        t.end = m_pos = n;
        return t;
    }
    const char c = m_data[p];
    if (!isLetter(c)) {
        // A hex escape needs two hex digits. "\'4G" yields a ControlSymbol with symbol '\'' and
        // then the text "4G".
        if (c == '\'') {
            const int hi = p + 1 < n ? hexValue(m_data[p + 1]) : -1;
            const int lo = p + 2 < n ? hexValue(m_data[p + 2]) : -1;
            if (hi >= 0 && lo >= 0) {
                t.kind = Token::HexByte;
                t.param = hi * 16 + lo;
                t.end = m_pos = p + 3;
                return t;
            }
        }
        t.kind = Token::ControlSymbol;
        // "\" followed by a line break is an old spelling of \par.
        t.symbol = (c == '\r' || c == '\n') ? '\n' : c;
        t.end = m_pos = p + 1;
        return t;
    }
    // The word takes all consecutive ASCII letters, with no length limit.
    const qsizetype wordStart = p;
    while (p < n && isLetter(m_data[p]))
        ++p;
    t.kind = Token::ControlWord;
    t.word = m_data.sliced(wordStart, p - wordStart);
    bool negative = false;
    // A minus sign counts only when a digit follows: "\li-x" gives the word "li" with no
    // parameter, and "-x" is read next as text.
    if (p < n && m_data[p] == '-' && p + 1 < n && isDigit(m_data[p + 1])) {
        negative = true;
        ++p;
    }
    if (p < n && isDigit(m_data[p])) {
        t.hasParam = true;
        qint64 value = 0;
        // Digits keep being consumed after the value stops growing. "\fs99999999999" stops near
        // 10^10 and then clamps to 2147483647, and a negative number clamps to the int minimum.
        while (p < n && isDigit(m_data[p])) {
            // Saturate: an absurd parameter must neither overflow nor take long to read.
            if (value <= std::numeric_limits<int>::max())
                value = value * 10 + (m_data[p] - '0');
            ++p;
        }
        if (negative)
            value = -value;
        if (value > std::numeric_limits<int>::max())
            value = std::numeric_limits<int>::max();
        if (value < std::numeric_limits<int>::min())
            value = std::numeric_limits<int>::min();
        t.param = int(value);
    }
    // Only one space is consumed; a second space becomes the start of a text token.
    if (p < n && m_data[p] == ' ')
        ++p; // the delimiting blank belongs to the control word
    t.end = m_pos = p;
    return t;
}

QByteArrayView Lexer::takeBinary(qint64 length)
{
    // A zero or negative length returns an empty view and leaves the position unchanged.
    if (length <= 0)
        return {};
    const qint64 available = m_data.size() - m_pos;
    // The length is cut to what remains: with 10 bytes left, \bin100 yields those 10 bytes and
    // leaves the position at the end.
    const qsizetype count = qsizetype(length < available ? length : available);
    QByteArrayView out = m_data.sliced(m_pos, count);
    m_pos += count;
    return out;
}

bool Lexer::skipGroup()
{
    const qsizetype n = m_data.size();
    // The depth starts at 1 because the group's opening brace was consumed before this call.
    qint64 depth = 1;
    while (m_pos < n) {
        const char c = m_data[m_pos];
        if (c == '{') {
            ++depth;
            ++m_pos;
        } else if (c == '}') {
            ++m_pos;
            if (--depth == 0)
                return true;
        } else if (c == '\\') {
            // Reading through readControl steps over escaped braces such as "\{" without changing
            // the depth, and skips \bin payloads so that brace bytes inside binary data are not
            // counted.
            const Token t = readControl(m_pos);
            if (t.kind == Token::ControlWord && t.word == "bin" && t.hasParam)
                takeBinary(t.param);
        } else {
            ++m_pos;
        }
    }
    // Reached when the data ends while the depth is still above zero; m_pos is then at the end.
    return false;
}

} // namespace orvanto::rtf
