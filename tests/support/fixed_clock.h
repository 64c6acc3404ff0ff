/*
 * A Clock double whose now() returns one fixed time until set() replaces it.
 */
#pragma once

#include "platform/host/clock.h"

namespace orvanto::test {

class FixedClock : public Clock
{
public:
    explicit FixedClock(QDateTime time = QDateTime(QDate(2026, 3, 9), QTime(14, 5)))
        : m_time(std::move(time))
    {
    }
    QDateTime now() const override { return m_time; }
    void set(const QDateTime &time) { m_time = time; }

private:
    QDateTime m_time;
};

} // namespace orvanto::test
