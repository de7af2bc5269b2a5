#pragma once
// Line walking shared by the translation file and the language list: both
// are keyword lines whose text runs to the end of the line.
#include <optional>
#include <string_view>

#include "utl/xmap.h"

// Calls f with each line from the scanner's cursor to the end of the data;
// a line ends before a carriage return, line feed or zero byte.
template <typename F>
void for_each_file_line(const xmap_class& file, F&& f)
{
  const char* p = file.cur;
  const char* const end = file.end;
  while (p != nullptr && p < end) {
    const char* q = p;
    while (q < end && *q != '\r' && *q != '\n' && *q != '\0') ++q;
    f(std::string_view(p, static_cast<std::size_t>(q - p)));
    p = q < end ? q + 1 : end;
  }
}

// When the line, after leading blanks and tabs, starts with the keyword and
// one blank or tab, the rest of the line (with skip_blanks, after any
// further blanks and tabs); nothing otherwise.
std::optional<std::string_view> keyword_rest(std::string_view line, std::string_view keyword,
                                             bool skip_blanks);
