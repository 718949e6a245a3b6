// The calendar time in the user's time zone: POSIX and Windows name the reentrant call differently.
#include "engine/LocalTime.h"

std::tm LocalTime(std::time_t when) {
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &when);
#else
  localtime_r(&when, &local);
#endif
  return local;
}
