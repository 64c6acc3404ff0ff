#pragma once

namespace orvanto {

// The application-wide mouse cursor: the hourglass shows that work is under way.
enum class CursorShape { Default, Hourglass };

CursorShape screenCursor();
void setScreenCursor(CursorShape shape);

// Shows the hourglass for a scope and puts back the shape that was there before.
class HourglassScope
{
public:
    HourglassScope();
    ~HourglassScope();
    HourglassScope(const HourglassScope &) = delete;
    HourglassScope &operator=(const HourglassScope &) = delete;

private:
    CursorShape m_previous;
};

} // namespace orvanto
