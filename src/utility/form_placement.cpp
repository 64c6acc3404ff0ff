#include "utility/kx32_ini.h"

#include "platform/window_frame.h"
#include "utility/integer_text.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <limits>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

QSize primaryWorkArea()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry().size();
    // Without a screen there is nothing to keep the window on.
    constexpr int unbounded = std::numeric_limits<int>::max();
    return {unbounded, unbounded};
}

} // namespace

QString FormPlacementText(const FormPlacement &placement)
{
    return u"%1:%2:%3:%4"_s.arg(placement.left).arg(placement.top).arg(placement.width).arg(placement.height);
}

std::optional<FormPlacement> RestoredFormPlacement(const QString &stored, const FormPlacement &current,
                                                   const QSize &workArea)
{
    TarrayOfString parts;
    SplitString(stored, u":"_s, parts);
    // SplitString drops an empty last part, so "1:2:3:4:" would pass the count alone.
    if (parts.size() != 4 || stored.endsWith(u':'))
        return std::nullopt;
    std::optional<std::int32_t> numbers[4];
    for (int i = 0; i < 4; ++i) {
        numbers[i] = parseDecimalInt32(parts.at(i));
        if (!numbers[i])
            return std::nullopt;
    }

    FormPlacement placement{*numbers[0], *numbers[1], *numbers[2], *numbers[3]};
    // The left edge is compared with the work area's width, and moved in by the width the
    // window has before the stored one applies.
    if (placement.left > workArea.width())
        placement.left = workArea.width() - current.width;
    if (placement.top < 0)
        placement.top = 0;
    if (placement.width > workArea.width())
        placement.width = workArea.width();
    if (placement.height > workArea.height())
        placement.height = workArea.height();
    return placement;
}

FormPlacement CurrentFormPlacement(const QWidget &form)
{
    const QRect frame = windowPlacement(form);
    return {frame.x(), frame.y(), frame.width(), frame.height()};
}

void SaveFormPlacement(const QWidget &form, const QString &section, const QString &iniFile)
{
    INI_WriteString(section, form.objectName(), FormPlacementText(CurrentFormPlacement(form)), iniFile);
}

void RestoreFormPlacement(QWidget &form, const QString &section, const QSize &workArea, const QString &iniFile)
{
    const FormPlacement current = CurrentFormPlacement(form);
    const QString stored = INI_ReadString(section, form.objectName(), QString(), iniFile);
    const bool kept = stored.isEmpty();
    const std::optional<FormPlacement> placement =
        RestoredFormPlacement(kept ? FormPlacementText(current) : stored, current, workArea);
    // Without a stored placement the window keeps its own: before it is first shown that is
    // the size of its inside, and giving it back as an outer frame would shrink the inside by
    // the frame.
    if (!placement || (kept && *placement == current))
        return;
    setWindowFrameGeometry(form, QRect(placement->left, placement->top, placement->width, placement->height));
}

void INI_SaveFormPos(const QWidget &form, const QString &iniFile)
{
    SaveFormPlacement(form, GetAppName(false), iniFile);
}

void INI_GetFormPos(QWidget &form, const QString &iniFile)
{
    INI_GetFormPos(form, primaryWorkArea(), iniFile);
}

void INI_GetFormPos(QWidget &form, const QSize &workArea, const QString &iniFile)
{
    RestoreFormPlacement(form, GetAppName(false), workArea, iniFile);
}

} // namespace orvanto
