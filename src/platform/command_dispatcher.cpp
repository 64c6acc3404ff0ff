#include "platform/command_dispatcher.h"

#include "platform/dialogs.h"
#include "platform/platform_error.h"
#include "platform/screen_cursor.h"

#include <QString>

#include <exception>
#include <new>

using namespace Qt::StringLiterals;

namespace orvanto {

CommandDispatcher::CommandDispatcher(Dialogs &dialogs)
    : m_dialogs(dialogs)
{
}

bool CommandDispatcher::run(const std::function<void()> &command) noexcept
{
    QString failure;
    try {
        command();
        return true;
    } catch (const PlatformError &error) {
        failure = error.message();
    } catch (const std::bad_alloc &) {
        failure = u"Mémoire insuffisante pour terminer la commande."_s;
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    } catch (...) {
        failure = u"Erreur inattendue."_s;
    }
    // An abandoned command must not leave the hourglass behind: the window would look frozen.
    setScreenCursor(CursorShape::Default);
    try {
        m_dialogs.showMessage(MessageKind::Error, failure);
    } catch (...) {
        // Nothing more can be told to the user; the command is abandoned all the same.
    }
    return false;
}

} // namespace orvanto
