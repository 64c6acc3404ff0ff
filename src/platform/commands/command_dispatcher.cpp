#include "platform/commands/command_dispatcher.h"

#include "platform/host/dialogs.h"
#include "platform/host/screen_cursor.h"
#include "platform/platform_error.h"

#include <QString>
#include <QTimer>

#include <new>
#include <utility>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

QString failureText(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const PlatformError &error) {
        return error.message();
    } catch (const std::bad_alloc &) {
        return u"Mémoire insuffisante pour terminer la commande."_s;
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return u"Erreur inattendue."_s;
    }
}

struct DepthGuard
{
    int &depth;
    explicit DepthGuard(int &d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
};

} // namespace

CommandDispatcher::CommandDispatcher(Dialogs &dialogs)
    : m_dialogs(dialogs)
{
}

bool CommandDispatcher::run(const std::function<void()> &command) noexcept
{
    const bool outermost = m_depth == 0;
    // What the rest of an abandoned input would start does not start.
    if (outermost && m_inputAbandoned)
        return false;
    std::exception_ptr failure;
    {
        DepthGuard guard(m_depth);
        try {
            command();
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (!outermost) {
        if (failure && !m_pending)
            m_pending = failure;
        return !failure;
    }
    if (!failure && m_pending)
        failure = m_pending;
    m_pending = nullptr;
    if (failure)
        showFailure(failure);
    return !failure;
}

bool CommandDispatcher::runStep(const std::function<void()> &step) noexcept
{
    return runStepThen(step, [this](const std::exception_ptr &failure) { showFailure(failure); });
}

bool CommandDispatcher::runStep(const std::function<void()> &step, QStringList &failures) noexcept
{
    return runStepThen(step, [&](const std::exception_ptr &failure) {
        try {
            const QString text = failureText(failure);
            if (!failures.contains(text))
                failures.append(text);
        } catch (...) {
            showFailure(failure); // no room to keep it for later: shown now rather than lost
        }
    });
}

bool CommandDispatcher::runStepThen(const std::function<void()> &step,
                                    const std::function<void(const std::exception_ptr &)> &onFailure) noexcept
{
    // A failure kept before the step belongs to the command around it, and stays its own.
    const std::exception_ptr outer = std::exchange(m_pending, nullptr);
    std::exception_ptr failure;
    {
        DepthGuard guard(m_depth);
        try {
            step();
        } catch (...) {
            failure = std::current_exception();
        }
    }
    // One that a nested run kept inside the step, and nobody took back, is the step's.
    if (!failure)
        failure = m_pending;
    m_pending = outer;
    if (failure)
        onFailure(failure);
    return !failure;
}

bool CommandDispatcher::runExit(const std::function<void()> &exit) noexcept
{
    const bool outermost = m_depth == 0;
    if (outermost && m_inputAbandoned)
        return false;
    if (run(exit))
        return true;
    ++m_failedExits;
    if (outermost && !m_inputAbandoned) {
        m_inputAbandoned = true;
        try {
            QTimer::singleShot(0, &m_eventLoopReturn, [this] { m_inputAbandoned = false; });
        } catch (...) {
            m_inputAbandoned = false; // nothing could end it: better not to abandon at all
        }
    }
    return false;
}

void CommandDispatcher::rethrowPending()
{
    if (m_pending) {
        std::exception_ptr failure = m_pending;
        m_pending = nullptr;
        std::rethrow_exception(failure);
    }
}

void CommandDispatcher::showFailure(const std::exception_ptr &failure) noexcept
{
    // An abandoned command must not leave the hourglass behind: the window would look frozen.
    setScreenCursor(CursorShape::Default);
    try {
        m_dialogs.showMessage(MessageKind::Error, failureText(failure));
    } catch (...) {
        // Nothing more can be told to the user; the command is abandoned all the same.
    }
}

} // namespace orvanto
