// Dates in their stored form, YYYYMMDD.
#pragma once

#include <string>
#include <string_view>

#include "platform/dos/date_time.h"

namespace store {

inline constexpr int kFirstYear = 1900;

// A part that is not a whole number counts as 0.
dos::Date ReadDate(std::string_view text);
std::string WriteDate(dos::Date date);

// True for a day from 1900 to 2078, and for the empty date, 19000000.
bool ValidDate(std::string_view text);

}  // namespace store
