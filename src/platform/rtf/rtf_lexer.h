#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace orvanto::rtf {

// One lexical element of an RTF byte stream (RTF 1.9.1, "Conventions of an RTF Reader").
struct Token
{
    enum Kind { GroupOpen, GroupClose, ControlWord, ControlSymbol, HexByte, Text, End };

    Kind kind = End;
    qsizetype start = 0;    // offset of the token's first byte
    qsizetype end = 0;      // offset just past the token (and its consumed delimiter)
    QByteArrayView word;    // ControlWord: the letters; Text: the bytes
    bool hasParam = false;  // ControlWord only
    int param = 0;          // ControlWord parameter (saturated); HexByte value
    char symbol = 0;        // ControlSymbol: the character after the backslash
};

// Splits the stream into tokens without ever reading past its end. Carriage returns and line
// feeds between tokens are not text in RTF and are dropped here.
class Lexer
{
public:
    explicit Lexer(QByteArrayView data) : m_data(data) {}

    Token next();
    qsizetype position() const { return m_pos; }
    qsizetype size() const { return m_data.size(); }
    QByteArrayView data() const { return m_data; }

    // The payload of \binN: at most the bytes that remain, so a huge length cannot overrun.
    QByteArrayView takeBinary(qint64 length);

    // Skips the rest of the group whose opening brace has already been read, nested groups and
    // \bin payloads included, in one linear pass. Returns false when the stream ends first.
    bool skipGroup();

private:
    Token readControl(qsizetype start);

    QByteArrayView m_data;
    qsizetype m_pos = 0;
};

} // namespace orvanto::rtf
