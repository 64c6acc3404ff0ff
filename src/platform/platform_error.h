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

} // namespace orvanto
