/*
 * Builds the errors; the UTF-8 copy made here keeps what()'s pointer valid while the error lives.
 */
#include "platform/platform_error.h"

namespace orvanto {

PlatformError::PlatformError(QString message)
    : m_message(std::move(message))
    , m_utf8(m_message.toUtf8())
{
}

FileError::FileError(QString message, QString reason)
    : PlatformError(std::move(message))
    , m_reason(std::move(reason))
{
}

} // namespace orvanto
