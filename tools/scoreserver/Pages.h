// What the server sends: the upload's answer and the list page in the game's formats, and the
// list as a web page for people.
#pragma once
#include <string>
#include <vector>

#include "Store.h"

// The rows of the list page the game reads.
inline constexpr std::size_t kListRows = 100;
// Rows on one page of the web page.
inline constexpr std::size_t kWebRows = 20;

// "ENTERED AT Platz[n]" or "... (SCORE von n)": the two answers the game recognises.
std::string AnswerText(const TUpload& u);
// "Level", then "<BR>" name ":" score ":" statement ":" per row.
std::string ListPage(const std::vector<TRow>& rows);
// The page of the list numbered page (1 when it is no number), names containing search only.
std::string WebPage(TStore& store, const std::string& page, const std::string& search);
