/*
 * notBuilt throws a PlatformError whose text ends with the handler name, read as Latin-1;
 * pendingEvent ignores its argument and returns.
 */
#include "workbench/not_built.h"

#include "platform/platform_error.h"

#include <QString>

using namespace Qt::StringLiterals;

namespace orvanto {

void notBuilt(const char *handlerName)
{
    throw PlatformError(u"Commande pas encore disponible : "_s + QString::fromLatin1(handlerName));
}

void pendingEvent(const char *)
{
}

} // namespace orvanto
