#pragma once

#include <ctime>

namespace dos {

struct Date {
  int year = 0, month = 0, day = 0;
};

struct Time {
  int hour = 0, minute = 0, second = 0;
};

struct DateTime {
  Date date;
  Time time;
};

inline DateTime local_date_time(std::time_t moment) {
  std::tm local{};
  localtime_r(&moment, &local);
  return {{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
          {local.tm_hour, local.tm_min, local.tm_sec}};
}

}  // namespace dos
