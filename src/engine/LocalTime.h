// The calendar time in the user's time zone, through each platform's thread-safe conversion.
#pragma once
#include <ctime>

std::tm LocalTime(std::time_t when);
