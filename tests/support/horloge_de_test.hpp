// A clock that stands still until the test moves it: 12 March 2026, 09:00 in Paris.
#pragma once

#include "horloge.hpp"

class HorlogeDeTest : public Horloge {
public:
    // 2026-03-12T09:00:00+01:00
    static constexpr std::chrono::sys_seconds kDepart{std::chrono::seconds(1773302400)};

    Moment maintenant() const override { return m_moment; }
    void avance(std::chrono::seconds duree) { m_moment.instant += duree; }
    void regle(Moment moment) { m_moment = moment; }

private:
    Moment m_moment{kDepart, std::chrono::hours(1)};
};
