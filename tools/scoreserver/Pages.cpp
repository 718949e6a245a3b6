// The server's pages: the game's answer and list formats, and the HTML list in the game's look
// (its gold on dark stone and the adventurer's-hat emblem), readable without any script.
#include "Pages.h"

#include <charconv>

// Number has two meanings: the place reached when Entered is true, otherwise the score already
// stored under that name.
std::string AnswerText(const TUpload& u) {
  return u.Entered ? "ENTERED AT Platz[" + std::to_string(u.Number) + "]"
                   : "THIS NAME IS ALREADY LISTED (SCORE von " + std::to_string(u.Number) + ")";
}

// The caller sets the number of rows. An empty list still gives the heading line and the closing
// tags.
std::string ListPage(const std::vector<TRow>& rows) {
  std::string page = "<html><head><meta charset=\"utf-8\"></head><body>KESHVALE ONLINE HIGH SCORES, Level 1\n";
  for (const TRow& r : rows)
    page += "<BR>" + ListText(r.Name) + ":" + std::to_string(r.Score) + ":" + ListText(r.Statement) + ":\n";
  return page + "</body></html>\n";
}

namespace {
// Leaves body and main open for WebPage to close. The Content-Security-Policy admits inline styles
// and data: images only, so a script or outside file added here would not load. The literal ends
// at the first closing parenthesis followed by a quote, so the markup must not contain that pair.
constexpr const char* kHead = R"(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; style-src 'unsafe-inline'; img-src data:">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Keshvale online high scores</title>
<style>
body{margin:0;background:#120c08;color:#fffbe0;font:16px/1.4 "DejaVu Sans",sans-serif}
main{max-width:46em;margin:0 auto;padding:1.5em}
header{display:flex;align-items:center;gap:1em;border-bottom:3px solid #e8b040;padding-bottom:.8em}
h1{margin:0;font-size:2em;letter-spacing:.12em;color:#e8b040;text-shadow:2px 2px 0 #100800}
h1 small{display:block;font-size:.45em;letter-spacing:.3em;color:#60c0ff}
form{margin:1.2em 0}
input{background:#2a1e14;color:#fffbe0;border:2px solid #e8b040;padding:.3em .5em;font:inherit}
button{background:#e8b040;color:#120c08;border:0;padding:.4em .9em;font:inherit;font-weight:bold}
table{width:100%;border-collapse:collapse;background:#1e150e}
th{color:#e8b040;text-align:left;border-bottom:2px solid #e8b040;padding:.4em}
td{padding:.35em .4em;border-bottom:1px solid #3a2a1c;overflow-wrap:anywhere}
td.place,td.score,th:nth-child(1),th:nth-child(3){text-align:right;font-variant-numeric:tabular-nums}
tr:nth-child(even) td{background:#261b12}
nav{display:flex;justify-content:space-between;margin-top:1em}
a{color:#60c0ff}
p.none{color:#c08848}
</style></head><body><main>
<header><svg width="64" height="64" viewBox="0 0 80 80" role="img" aria-label="Keshvale emblem">
<circle cx="40" cy="40" r="37" fill="none" stroke="#e8b040" stroke-width="3"/>
<circle cx="40" cy="40" r="31" fill="none" stroke="#e8b040" stroke-width="1.2"/>
<path d="M14 50C24 44 56 44 66 50C56 56 24 56 14 50Z" fill="#c08848"/>
<path d="M26 49C26 30 32 24 40 26C48 24 54 30 54 49Z" fill="#a87038"/>
<rect x="26" y="42" width="28" height="5" fill="#502a18"/></svg>
<h1>KESHVALE<small>ONLINE HIGH SCORES</small></h1></header>
)";

// text is inserted as HTML, so callers pass fixed markup. search must come unescaped, as it is
// encoded here.
std::string Link(std::size_t page, const std::string& search, const char* text) {
  std::string query = "?page=" + std::to_string(page);
  if (!search.empty()) {
    query += "&amp;name=";
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char ch : search) {
      // Unsigned, because a negative char such as the byte 0xC3 would make c >> 4 index kHex out
      // of range.
      const auto c = static_cast<unsigned char>(ch);
      // Other bytes become % and two hex digits, high half first: a space, 0x20, gives %20. No
      // quote or ampersand from the search can therefore reach the attribute.
      if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) query += ch;
      else query += std::string("%") + kHex[c >> 4] + kHex[c & 15];
    }
  }
  return "<a href=\"/" + query + "\">" + text + "</a>";
}
} // namespace

std::string WebPage(TStore& store, const std::string& pageText, const std::string& searchText) {
  // A search longer than any name finds nothing anyway; control bytes would only be echoed.
  std::string search = searchText.substr(0, 64);
  // The cast spares UTF-8 bytes, which as signed chars would be negative and count as below a
  // space.
  for (char& c : search)
    if (static_cast<unsigned char>(c) < ' ' || c == 0x7F) c = ' ';
  std::size_t page = 1;
  const auto [at, ec] = std::from_chars(pageText.data(), pageText.data() + pageText.size(), page);
  // "", "abc", "3x", "0" and a number too large for size_t all lead to page 1.
  if (ec != std::errc{} || at != pageText.data() + pageText.size() || page == 0) page = 1;
  const std::size_t total = store.Count(search);
  // Rounds up: 41 rows give (41 + 19) / 20 = 3 pages, 40 give 2. An empty result counts as one
  // page, or the clamp below would set page to 0 and page - 1 would wrap.
  const std::size_t pages = total == 0 ? 1 : (total + kWebRows - 1) / kWebRows;
  if (page > pages) page = pages;

  std::string html = kHead;
  html += "<form method=\"get\" action=\"/\"><label>Name <input type=\"search\" name=\"name\" maxlength=\"64\" value=\"" +
          HtmlText(search) + "\"></label> <button type=\"submit\">Search</button></form>\n";
  // The offset counts from zero: page 3 starts at row 40.
  const std::vector<TRow> rows = store.Rows((page - 1) * kWebRows, kWebRows, search);
  if (rows.empty()) {
    html += "<p class=\"none\">" + std::string(search.empty() ? "No scores yet." : "No name contains that.") + "</p>\n";
  } else {
    html += "<table><thead><tr><th>Place</th><th>Name</th><th>Score</th><th>Statement</th></tr></thead><tbody>\n";
    // Place comes from the store instead of being counted here, so that a search can show places
    // in the whole list.
    for (const TRow& r : rows)
      html += "<tr><td class=\"place\">" + std::to_string(r.Place) + "</td><td class=\"name\">" + HtmlText(r.Name) +
              "</td><td class=\"score\">" + std::to_string(r.Score) + "</td><td class=\"statement\">" +
              HtmlText(r.Statement) + "</td></tr>\n";
    html += "</tbody></table>\n";
  }
  // The spans stay even without a link: with three items the flex layout keeps the page count
  // between the two ends.
  html += "<nav><span>" + (page > 1 ? Link(page - 1, search, "&larr; Previous") : std::string()) + "</span><span>Page " +
          std::to_string(page) + " of " + std::to_string(pages) + "</span><span>" +
          (page < pages ? Link(page + 1, search, "Next &rarr;") : std::string()) + "</span></nav>\n";
  return html + "</main></body></html>\n";
}
