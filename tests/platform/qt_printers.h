#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

// Lets GoogleTest print Qt strings as text in failure messages instead of raw bytes.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList &lines, std::ostream *out)
{
    *out << '{';
    for (qsizetype i = 0; i < lines.size(); ++i)
        *out << (i ? ", " : " ") << '"' << lines.at(i).toStdString() << '"';
    *out << " }";
}
