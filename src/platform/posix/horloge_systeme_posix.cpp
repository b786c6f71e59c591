// The system's clock on POSIX systems.
#include "horloge_systeme.hpp"

#include <ctime>

Moment HorlogeSysteme::maintenant() const {
    const auto instant = std::chrono::system_clock::now();
    const std::time_t secondes = std::chrono::system_clock::to_time_t(instant);
    std::tm local{};
    // Without a local time (no time zone data at all), universal time.
    const long decalage = ::localtime_r(&secondes, &local) != nullptr ? local.tm_gmtoff : 0;
    return {instant, std::chrono::seconds(decalage)};
}
