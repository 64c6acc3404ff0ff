#include "utility/text_markers.h"

namespace orvanto {

namespace {

// QString::indexOf finds an empty needle everywhere; a marker that is empty must find nothing.
qsizetype findMarker(const QString &text, const QString &marker, qsizetype from)
{
    if (marker.isEmpty())
        return -1;
    return text.indexOf(marker, from, Qt::CaseSensitive);
}

} // namespace

QString ExtractBetween(const QString &text, const QString &startMarker, const QString &endMarker,
                       bool withMarkers)
{
    const qsizetype startAt = findMarker(text, startMarker, 0);
    const qsizetype middleStart = startAt >= 0 ? startAt + startMarker.size() : 0;
    const qsizetype endAt = findMarker(text, endMarker, middleStart);
    if (endAt <= middleStart)
        return {};
    const QString middle = text.mid(middleStart, endAt - middleStart);
    return withMarkers ? startMarker + middle + endMarker : middle;
}

} // namespace orvanto
