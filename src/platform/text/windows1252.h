#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace orvanto {

// The default (ANSI) code page of the program on every host: Windows-1252, from our own table.
// The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the
// control characters of the same number, so any byte read in survives being written back.

// Every byte gives exactly one character; decoding never fails.
QString decodeWindows1252(QByteArrayView bytes);

// The byte for a character, or -1 when the code page cannot hold it.
int windows1252ByteFor(char16_t character);

struct Windows1252Text
{
    QByteArray bytes;
    // The characters the code page cannot hold, each written as "?": distinct, in order of
    // first appearance. A character outside the basic plane is one entry (its surrogate pair).
    QStringList unmappable;
};

Windows1252Text encodeWindows1252(QStringView text);

} // namespace orvanto
