// Reading an HTTP request head: the request line and headers, checked against the limits.
#pragma once
#include <string>

#include "Http.h"

// The outcome of reading a request head from the start of a buffer.
struct THead {
  enum { Incomplete, Done, Refused } Kind = Incomplete;
  int Status = 0; // for Refused
  std::size_t Length = 0;
  THttpRequest Request;
  bool KeepAlive = false;
};

THead ParseHead(const std::string& in, const THttpLimits& limits);
