// A moment of the class's life: an instant and the local time's offset at that
// instant, written in the journals as "2026-03-12T09:41:07+01:00" and read back.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

struct Moment {
    std::chrono::system_clock::time_point instant;
    // Local time minus universal time at that instant (summer time included).
    std::chrono::seconds decalage{0};
    bool operator==(const Moment&) const = default;
};

// The moment as ISO 8601 local time with its offset, to the second.
std::string Fn_TexteMoment(const Moment& moment);

// The moment a text of Fn_TexteMoment's form gives; nothing for any other text
// (a date that does not exist, an offset past 18 hours, a sign or a digit missing, a
// year the clock cannot hold).
std::optional<Moment> Fn_LitMoment(std::string_view texte);

// The local calendar day of the moment.
std::chrono::year_month_day Fn_JourLocal(const Moment& moment);
