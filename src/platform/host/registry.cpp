/*
 * Supplies the fixed text raised when a registry value cannot be read.
 */
#include "platform/host/registry.h"

using namespace Qt::StringLiterals;

namespace orvanto {

QString registryCannotReadMessage()
{
    return u"Le système ne peut pas lire la clé de Registre spécifiée."_s;
}

} // namespace orvanto
