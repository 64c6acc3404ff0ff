#pragma once

#include <QObject>
#include <QStringList>

#include <exception>
#include <functional>

namespace orvanto {

class Dialogs;

// Runs what the user starts (a menu item, a button, a key, an event of a control). A failure
// abandons that command and is shown in the default error box; no exception ever reaches
// Qt's event loop.
//
// Commands that run other commands call them directly, so a failure deep inside abandons the
// whole outer command. Qt can also call back into the program in the middle of a command (a
// focus change caused by setFocus runs the exit events of the controls left): such a nested
// run keeps its failure instead of showing it, and the command takes it back with
// rethrowPending() right after the Qt call, so it is abandoned as if the failure had been its
// own. A failure nobody took back is shown when the outer command ends.
class CommandDispatcher
{
public:
    explicit CommandDispatcher(Dialogs &dialogs);

    // True when the command ran to its end.
    bool run(const std::function<void()> &command) noexcept;

    // Runs one step of a command whose failure must not hold up the steps after it: the
    // failure is shown in the error box at once, also inside another command, and is not left
    // for that command, which goes on. True when the step ran to its end.
    bool runStep(const std::function<void()> &step) noexcept;

    // The same for a command that reports the failures of its steps together when it ends: the
    // failure's text is added to failures (once: a text already there is not repeated) instead
    // of being shown.
    bool runStep(const std::function<void()> &step, QStringList &failures) noexcept;

    // Raises the failure that a nested run kept, if any.
    void rethrowPending();

    // Runs a control's exit handler. Qt runs it in the middle of whatever moved the focus: a
    // press or a key of the user's, or a command that showed another page or focused another
    // control. When it fails, what moved the focus stops, as after a failure of its own:
    // - inside a command, the failure is kept for that command, which stops at its next step
    //   that moves the focus or changes a grid's lines (they take it back with rethrowPending);
    // - outside one, the failure is shown at once, and the rest of the user's input that moved
    //   the focus is abandoned: no command runs until the program is back in its event loop.
    bool runExit(const std::function<void()> &exit) noexcept;
    // The exits that failed so far: code that moves the focus compares the count before and
    // after, and undoes its move when it grew.
    int failedExits() const { return m_failedExits; }
    // Whether the user input being handled was abandoned by a failed exit.
    bool inputAbandoned() const { return m_inputAbandoned; }

    bool insideCommand() const { return m_depth > 0; }
    Dialogs &dialogs() const { return m_dialogs; }

private:
    bool runStepThen(const std::function<void()> &step,
                     const std::function<void(const std::exception_ptr &)> &onFailure) noexcept;
    void showFailure(const std::exception_ptr &failure) noexcept;

    Dialogs &m_dialogs;
    int m_depth = 0;
    std::exception_ptr m_pending;
    int m_failedExits = 0;
    bool m_inputAbandoned = false;
    // Receives the call that ends an abandoned input once the event loop takes over again.
    QObject m_eventLoopReturn;
};

} // namespace orvanto
