// The request head: origin-form GETs and HEADs without a body, folded or malformed lines refused.
#include "HttpHead.h"

#include "scores/OnlineFormats.h"

namespace {
// Changes ASCII letters alone and so does not depend on the locale; other bytes pass unchanged.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return out;
}

// A query value: "+" is a blank, then %XX as the game's own decoding reads it.
std::string UrlDecode(std::string_view s) {
  // The plus signs go first, so that an encoded one survives: "a+b%2Bc" becomes "a b+c".
  std::string plus(s);
  for (char& c : plus)
    if (c == '+') c = ' ';
  return PercentDecode(plus);
}
} // namespace

// Works on the whole buffer each time and keeps no state between calls, so the caller can repeat
// it as bytes arrive. Without a complete head it returns h as it was created, unless the buffer
// has reached the limit.
THead ParseHead(const std::string& in, const THttpLimits& limits) {
  THead h;
  std::size_t end = in.find("\r\n\r\n");
  std::size_t endLength = 4;
  // Lines may end in a bare newline too, and the earlier blank line wins. "GET / HTTP/1.1\n\n"
  // ends at 14 with a Length of 16, whatever follows it.
  if (const std::size_t bare = in.find("\n\n"); bare != std::string::npos && (end == std::string::npos || bare < end)) {
    end = bare;
    endLength = 2;
  }
  // A head that is complete but over the limit is refused just like one that has filled the buffer
  // without ending.
  if (end == std::string::npos || end + endLength > limits.MaxHeadBytes) {
    if (in.size() >= limits.MaxHeadBytes) {
      h.Kind = THead::Refused;
      h.Status = 431;
    }
    return h;
  }
  h.Length = end + endLength;
  std::vector<std::string_view> lines;
  std::string_view head(in.data(), end);
  while (!head.empty()) {
    const std::size_t nl = head.find('\n');
    std::string_view line = head.substr(0, nl);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    head = nl == std::string_view::npos ? std::string_view{} : head.substr(nl + 1);
  }
  const auto refuse = [&](int status) {
    h.Kind = THead::Refused;
    h.Status = status;
    return h;
  };
  // A buffer that begins with the blank line has an empty head and gives no lines.
  if (lines.empty()) return refuse(400);
  // The request line is not a header and is left out of the count.
  if (lines.size() - 1 > limits.MaxHeaders) return refuse(431);
  // Request line: method, target in origin form, version.
  const std::string_view first = lines[0];
  const std::size_t s1 = first.find(' '), s2 = first.rfind(' ');
  // Needs two separate blanks; "GET /" has one, so both searches find the same place.
  if (s1 == std::string_view::npos || s1 == s2) return refuse(400);
  THttpRequest& r = h.Request;
  r.Method = std::string(first.substr(0, s1));
  const std::string_view target = first.substr(s1 + 1, s2 - s1 - 1);
  const std::string_view version = first.substr(s2 + 1);
  if (target.empty() || target[0] != '/') return refuse(400);
  // "HTTP/2.0" is a version this server does not speak and gets 505; a word without "HTTP/" is no
  // version and gets 400.
  if (version != "HTTP/1.1" && version != "HTTP/1.0") return refuse(version.rfind("HTTP/", 0) == 0 ? 505 : 400);
  const std::size_t q = target.find('?');
  r.Path = UrlDecode(target.substr(0, q));
  // Left encoded until Param has split it, as a decoded "&" or "=" inside a value would be taken
  // for a separator.
  r.Query = q == std::string_view::npos ? "" : std::string(target.substr(q + 1));
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const std::size_t colon = line.find(':');
    // Folded lines and names with blanks are how requests are smuggled past proxies.
    if (colon == std::string_view::npos || colon == 0 || line[0] == ' ' || line[0] == '\t' ||
        line.substr(0, colon).find_first_of(" \t") != std::string_view::npos)
      return refuse(400);
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
    r.Headers.emplace_back(Lower(line.substr(0, colon)), std::string(value));
  }
  // Neither route takes a body: one announced is refused before a byte of it is read.
  const std::string length = r.Header("content-length");
  // Checked before the method, so a POST announcing 5 bytes gets 413 and one announcing none gets
  // 405. Closing after the refusal keeps body bytes from being read as a next request.
  if (!r.Header("transfer-encoding").empty() || (!length.empty() && length != "0")) return refuse(413);
  if (r.Method != "GET" && r.Method != "HEAD") return refuse(405);
  const std::string connection = Lower(r.Header("connection"));
  // HTTP/1.1 stays open unless asked to close; HTTP/1.0 closes unless asked to stay open.
  h.KeepAlive = version == "HTTP/1.1" ? connection.find("close") == std::string::npos
                                      : connection.find("keep-alive") != std::string::npos;
  h.Kind = THead::Done;
  return h;
}


std::string THttpRequest::Header(std::string_view name) const {
  const std::string key = Lower(name);
  std::string value;
  // Runs to the end of the list, which is what makes the last of repeated headers win.
  for (const auto& [k, v] : Headers)
    if (k == key) value = v;
  return value;
}

std::string THttpRequest::Param(std::string_view name) const {
  std::string_view rest = Query;
  while (!rest.empty()) {
    const std::size_t amp = rest.find('&');
    const std::string_view pair = rest.substr(0, amp);
    const std::size_t eq = pair.find('=');
    // The first match wins here: "a=1&a=2" gives "1" for a. The split is at the first "=", so
    // "x=a=b" gives "a=b", and a name without "=" gives an empty value.
    if (UrlDecode(pair.substr(0, eq)) == name) return eq == std::string_view::npos ? "" : UrlDecode(pair.substr(eq + 1));
    rest = amp == std::string_view::npos ? std::string_view{} : rest.substr(amp + 1);
  }
  return "";
}

