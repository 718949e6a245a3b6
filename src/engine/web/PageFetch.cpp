// The browser's fetch for the page's own server; the wait suspends the game (asyncify) instead of
// blocking the tab.
#include "engine/PageFetch.h"

#include <emscripten.h>

#include <cstdlib>

namespace {
// A malloc'd body and its length in *length, or 0.
EM_ASYNC_JS(char*, FetchBody, (const char* url, int timeoutMs, int maxBytes, int* length), {
  const controller = new AbortController();
  const timer = setTimeout(function() { controller.abort(); }, timeoutMs);
  try {
    // The timer is cleared only in the finally block, so the limit covers the body reads below as
    // well as the wait for the headers. An abort makes the pending await throw, and the catch
    // turns that into 0.
    const response = await fetch(UTF8ToString(url), {signal: controller.signal, cache: 'no-store'});
    if (response.status !== 200) return 0;
    const reader = response.body.getReader();
    const parts = [];
    let total = 0;
    for (;;) {
      const part = await reader.read();
      if (part.done) break;
      total += part.value.length;
      // Counted before the piece is kept, so no more than maxBytes is ever gathered: a body of
      // exactly maxBytes passes, one byte more ends the request.
      if (total > maxBytes) {
        controller.abort();
        return 0;
      }
      parts.push(part.value);
    }
    // The extra byte keeps the request above zero for an empty body, so that an empty answer is
    // not mistaken for the 0 that means failure.
    const body = _malloc(total + 1);
    let at = body;
    for (const p of parts) {
      HEAPU8.set(p, at);
      at += p.length;
    }
    HEAP32[length >> 2] = total;
    return body;
  } catch (e) {
    return 0;
  } finally {
    clearTimeout(timer);
  }
});
} // namespace

bool PageHasServer() { return EM_ASM_INT(return Module.keshScoreServer ? 1 : 0;) != 0; }

std::optional<std::string> PageFetch(const std::string& relativeUrl, int timeoutSeconds, std::size_t maxBytes) {
  int length = 0;
  char* body = FetchBody(relativeUrl.c_str(), timeoutSeconds * 1000, static_cast<int>(maxBytes), &length);
  if (!body) return std::nullopt;
  // The body has no terminating zero, so its length must be passed; the string takes its own copy
  // before the buffer is freed.
  std::string text(body, static_cast<std::size_t>(length));
  std::free(body);
  return text;
}
