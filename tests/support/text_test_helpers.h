#pragma once

// Readable forms of Qt texts for GoogleTest messages: QString and QByteArray have no printer.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <ostream>
#include <string>
#include <vector>

namespace orvanto::test {

// "EF BB BF 61 0D 0A": written bytes compared as text show where they differ.
inline std::string hexBytes(const QByteArray &bytes)
{
    return bytes.toHex(' ').toUpper().toStdString();
}

inline std::vector<std::string> utf8Lines(const QStringList &lines)
{
    std::vector<std::string> out;
    for (const QString &line : lines)
        out.push_back(line.toStdString());
    return out;
}

// Bytes from a readable hex form, so a table row shows the bytes it stands for.
inline QByteArray bytesFromHex(const char *hex)
{
    return QByteArray::fromHex(QByteArray(hex));
}

// Table rows print as their label instead of a dump of their bytes. A test file brings it in
// with "using orvanto::test::PrintTo;" in the namespace of its row types.
template<typename Row>
    requires requires(const Row &row) { row.label; }
void PrintTo(const Row &row, std::ostream *os)
{
    *os << row.label;
}

} // namespace orvanto::test
