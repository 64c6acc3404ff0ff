/*
 * Turns a std::error_code into a short French reason for messages shown to the user. The code is
 * first mapped to its portable condition, so system-specific codes and POSIX errno values that
 * mean the same thing reach the same std::errc case. Codes with no wording here fall back to the
 * library's own message text.
 */
#include "platform/files/system_reason.h"

#include <cerrno>

using namespace Qt::StringLiterals;

namespace orvanto {

QString systemReason(std::error_code error)
{
    const std::error_condition condition = error.default_error_condition();
    // Only generic conditions can be compared with std::errc values; any other category goes
    // straight to the fallback message.
    if (condition.category() == std::generic_category()) {
        switch (static_cast<std::errc>(condition.value())) {
        case std::errc::no_space_on_device:
            return u"disque plein"_s;
        case std::errc::filename_too_long:
            return u"nom trop long"_s;
        case std::errc::permission_denied:
        case std::errc::operation_not_permitted:
            return u"accès refusé"_s;
        case std::errc::read_only_file_system:
            return u"support en lecture seule"_s;
        case std::errc::file_too_large:
            return u"fichier trop volumineux"_s;
        case std::errc::io_error:
            return u"erreur d'entrée-sortie"_s;
        case std::errc::no_such_file_or_directory:
            return u"fichier ou dossier introuvable"_s;
        case std::errc::is_a_directory:
            return u"c'est un dossier"_s;
        case std::errc::not_a_directory:
            return u"un élément du chemin n'est pas un dossier"_s;
        case std::errc::too_many_symbolic_link_levels:
            return u"trop de liens symboliques à suivre (des liens qui tournent en rond ?)"_s;
        case std::errc::too_many_files_open:
        case std::errc::too_many_files_open_in_system:
            return u"trop de fichiers ouverts"_s;
        case std::errc::device_or_resource_busy:
            return u"fichier occupé"_s;
        default:
            break;
        }
#ifdef EDQUOT
        // EDQUOT has no std::errc name, so it is compared as a raw errno value, and only where the
        // platform defines it.
        if (condition.value() == EDQUOT)
            return u"quota de disque dépassé"_s;
#endif
    }
    // The fallback text is decoded from the local 8-bit encoding into a QString.
    return QString::fromLocal8Bit(error.message());
}

} // namespace orvanto
