// The system's clock: the one place the game and the teacher's window read the time.
// Plain C++, so that the teacher's command-line tool reads it too.
#pragma once

#include "horloge.hpp"

class HorlogeSysteme : public Horloge {
public:
    // Now, with the offset of the local time the system is set to.
    Moment maintenant() const override;
};
