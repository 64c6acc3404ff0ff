#pragma once

#include <functional>

namespace orvanto {

class Dialogs;

// Runs what the user starts (a menu item, a button, a key, an event of a control). A failure
// abandons that command and is shown in the default error box; no exception ever reaches
// Qt's event loop. Commands that run other commands call them directly, so a failure deep
// inside abandons the whole outer command, as the user expects.
class CommandDispatcher
{
public:
    explicit CommandDispatcher(Dialogs &dialogs);

    // True when the command ran to its end.
    bool run(const std::function<void()> &command) noexcept;

    Dialogs &dialogs() const { return m_dialogs; }

private:
    Dialogs &m_dialogs;
};

} // namespace orvanto
