#include "platform/platform_error.h"

namespace orvanto {

PlatformError::PlatformError(QString message)
    : m_message(std::move(message))
    , m_utf8(m_message.toUtf8())
{
}

} // namespace orvanto
