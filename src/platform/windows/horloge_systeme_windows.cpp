// The system's clock on Windows.
#include "horloge_systeme.hpp"

#include <ctime>

Moment HorlogeSysteme::maintenant() const {
    const auto instant = std::chrono::system_clock::now();
    const std::time_t secondes = std::chrono::system_clock::to_time_t(instant);
    std::tm local{};
    // The local time read back as if it were universal: the difference is the offset,
    // summer time included. Without a local time, universal time.
    const long decalage = ::localtime_s(&local, &secondes) == 0
                              ? static_cast<long>(::_mkgmtime(&local) - secondes)
                              : 0;
    return {instant, std::chrono::seconds(decalage)};
}
