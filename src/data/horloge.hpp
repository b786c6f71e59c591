// The clock the game's session and the teacher's window are handed: the platform
// gives the system's, a test its own. Nothing under the platform reads the time.
#pragma once

#include "moment.hpp"

class Horloge {
public:
    virtual ~Horloge() = default;
    virtual Moment maintenant() const = 0;
};
