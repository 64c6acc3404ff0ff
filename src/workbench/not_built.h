#pragma once

// Handlers whose work is not written yet go through these two helpers, so that what is
// missing is visible to the user and easy to find in the code.

namespace orvanto {

// A command the user chose: raises "Commande pas encore disponible : " and the handler's name.
[[noreturn]] void notBuilt(const char *handlerName);

// An event that fires on its own while the user works: does nothing, so that it never
// abandons the command it fires in.
void pendingEvent(const char *handlerName);

} // namespace orvanto
