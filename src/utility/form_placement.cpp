#include "utility/kx32_ini.h"

#include "platform/window_frame.h"
#include "utility/integer_text.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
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

    // In 64 bits: the file may hold any 32-bit number.
    qint64 left = *numbers[0], top = *numbers[1], width = *numbers[2], height = *numbers[3];
    // The left edge is compared with the work area's width, and moved in by the width the
    // window has before the stored one applies.
    if (left > workArea.width())
        left = qint64(workArea.width()) - current.width;
    if (top < 0)
        top = 0;
    if (width > workArea.width())
        width = workArea.width();
    if (height > workArea.height())
        height = workArea.height();
    // Within what a window can have: Qt bounds a widget's size by QWIDGETSIZE_MAX, and edges
    // within the same bound keep the frame's far corner (an edge plus a size) within int.
    const auto bounded = [](qint64 value, qint64 lowest) {
        return int(std::clamp<qint64>(value, lowest, QWIDGETSIZE_MAX));
    };
    return FormPlacement{bounded(left, -QWIDGETSIZE_MAX), bounded(top, -QWIDGETSIZE_MAX), bounded(width, 0),
                         bounded(height, 0)};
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
