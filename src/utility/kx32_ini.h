#pragma once

// The settings store: one INI file beside the executable, read and written one value per call,
// so a value written by one command is on disk before the next command runs. With it, the
// program's own folder and name, a window's placement and the ticks of its "chk_" menu items,
// and the text splitting that the placement restore uses.

#include "platform/path_rules.h"

#include <QList>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>

class QAction;
class QWidget;

namespace orvanto {

using TarrayOfString = QList<QString>;

// ---- The program's file and folder ---------------------------------------------------------
// Each routine has a pure form that takes the executable's path and the host's path rules, so
// any path can be tried; the plain form uses the running executable.

// The executable's path with its extension replaced by ".INI" (letter case kept); empty when
// there is no path to build it from.
QString GetIniFileName(const QString &executablePath, const PathRules &rules = PathRules::host());
// The executable's folder, ending with the host's delimiter; its ASCII letters are lower-cased
// only where the file system ignores case.
QString GetAppDir(const QString &executablePath, const PathRules &rules = PathRules::host());
// The executable's file name without folder and extension; ASCII letters upper-cased on demand.
QString GetAppName(const QString &executablePath, bool upper, const PathRules &rules = PathRules::host());

// The running program's settings file; when a file of that name exists under another letter
// case, that file.
QString GetIniFileName();
QString GetAppDir();
QString GetAppName(bool upper);

// ---- Values ----------------------------------------------------------------------------------
// The settings file comes last; empty means GetIniFileName(). Every call reads the file afresh.
// A read never fails: a missing or unreadable file, section or key gives the default. A write
// that cannot be done raises PlatformError "Impossible d'écrire dans <settings file> : <reason>"
// and leaves the file as it was; so does a write into a file that cannot be read.

// Raises a PlatformError that names the settings file and the reason when it exists but cannot
// be read (too large, unreadable), so the user learns why every value has its default.
void INI_CheckReadable(const QString &iniFile = QString());

// A value read back holds at most this many characters.
inline constexpr qsizetype kIniMaxValueLength = 2047;

void INI_WriteString(const QString &section, const QString &key, const QString &value,
                     const QString &iniFile = QString());
QString INI_ReadString(const QString &section, const QString &key, const QString &defaultValue,
                       const QString &iniFile = QString());

// Stored as decimal text. Read back: "0x" or "0X" followed by hexadecimal digits, or decimal
// digits with an optional sign; anything else, or a number outside 32 bits, gives the default.
void INI_WriteInteger(const QString &section, const QString &key, std::int32_t value,
                      const QString &iniFile = QString());
std::int32_t INI_ReadInteger(const QString &section, const QString &key, std::int32_t defaultValue,
                             const QString &iniFile = QString());

// Stored as "1" or "0". Read back: any number other than 0 is true; a text that is not a number
// gives the default.
void INI_WriteBool(const QString &section, const QString &key, bool value, const QString &iniFile = QString());
bool INI_ReadBool(const QString &section, const QString &key, bool defaultValue, const QString &iniFile = QString());

// ---- Text splitting --------------------------------------------------------------------------

// Cuts the text at every occurrence of the separator (exact match). A last empty part is left
// out; an empty separator gives the whole text as the one part; an empty text gives no part.
void SplitString(const QString &text, const QString &separator, TarrayOfString &result);

// ---- Window placement ------------------------------------------------------------------------
// Stored in the section named GetAppName(false), under the window's object name, as
// "left:top:width:height" of the window's outer frame.

struct FormPlacement
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const FormPlacement &, const FormPlacement &) = default;
};

QString FormPlacementText(const FormPlacement &placement);

// The placement a restore applies: the stored text, brought back onto the work area (a left
// edge beyond the work area's width moves in by the current width, a negative top edge
// becomes 0, a width or height larger than the work area shrinks to it), then kept within what
// a window can have (sizes from 0 to QWIDGETSIZE_MAX, edges within as much either way). Nothing
// when the text is not four decimal integers joined by ":": the window then keeps its placement.
std::optional<FormPlacement> RestoredFormPlacement(const QString &stored, const FormPlacement &current,
                                                   const QSize &workArea);

// The window's placement: what the last restore applied while the window still stands where
// that put it (a width below what its layout needs comes out wider, and is still saved as it
// was stored), else its outer frame as it stands.
FormPlacement CurrentFormPlacement(const QWidget &form);

void INI_SaveFormPos(const QWidget &form, const QString &iniFile = QString());
// Against the primary screen's work area, read at the call.
void INI_GetFormPos(QWidget &form, const QString &iniFile = QString());
void INI_GetFormPos(QWidget &form, const QSize &workArea, const QString &iniFile);

// Pure forms: the section (the program's name) and the work area come from the caller. The
// restore places the outer frame, also before the window is first shown (window_frame.h).
void SaveFormPlacement(const QWidget &form, const QString &section, const QString &iniFile);
void RestoreFormPlacement(QWidget &form, const QString &section, const QSize &workArea, const QString &iniFile);

// ---- Ticked menu items -----------------------------------------------------------------------
// Section "CASES_A_COCHER", one key per action owned by the window (at any depth, in creation
// order) whose object name, lower-cased, holds "chk_"; other kinds of object never take part.

QList<QAction *> CheckItems(const QWidget &form);

void INI_SaveChecks(const QWidget &form, const QString &iniFile = QString());
// Sets the ticks without running the items' handlers: no triggered signal is emitted.
void INI_GetChecks(const QWidget &form, const QString &iniFile = QString());

} // namespace orvanto
