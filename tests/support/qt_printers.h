#pragma once

// GoogleTest prints a QString or a QStringList as raw bytes; these show the text itself, with
// line breaks and other control characters made visible ("\r", "\n", "\t", "\x01").

#include <QString>
#include <QStringList>

#include <cstdio>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"';
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\r': *os << "\\r"; break;
        case u'\n': *os << "\\n"; break;
        case u'\t': *os << "\\t"; break;
        case u'"': *os << "\\\""; break;
        default:
            if (c.unicode() < 32) {
                char code[8];
                std::snprintf(code, sizeof code, "\\x%02X", unsigned(c.unicode()));
                *os << code;
            } else {
                *os << QString(c).toStdString();
            }
        }
    }
    *os << '"';
}

inline void PrintTo(const QStringList &lines, std::ostream *os)
{
    *os << '{';
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            *os << ", ";
        PrintTo(lines.at(i), os);
    }
    *os << '}';
}
