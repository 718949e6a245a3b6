// HTTP from inside a web page: a GET of a URL relative to the page, through the browser's fetch.
// The game's frame waits for the answer, but the browser tab stays responsive meanwhile.
#pragma once
#include <cstddef>
#include <optional>
#include <string>

// True when the page found a server answering beside it (the page asks once, while it loads).
bool PageHasServer();

// The body of a 200 answer, or nothing when the request fails, answers otherwise, sends more than
// maxBytes or takes longer than timeoutSeconds in all.
std::optional<std::string> PageFetch(const std::string& relativeUrl, int timeoutSeconds, std::size_t maxBytes);
