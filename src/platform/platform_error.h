#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace orvanto {

// The one kind of failure that the platform layer raises. A user command that meets it is
// abandoned, and the command dispatcher shows its message in the default error box.
class PlatformError : public std::exception
{
public:
    explicit PlatformError(QString message);

    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// A file that could not be read or written. The message names the file and gives the reason;
// the reason alone is kept for callers that word the failure themselves.
class FileError : public PlatformError
{
public:
    FileError(QString message, QString reason);

    const QString &reason() const noexcept { return m_reason; }

private:
    QString m_reason;
};

} // namespace orvanto
