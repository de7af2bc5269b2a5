/*
 * Matches one line against a keyword and returns a view into the caller's text, valid only as long
 * as that text.
 */
#include "utl/translate_file_lines.h"

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::optional<std::string_view> keyword_rest(std::string_view line, std::string_view keyword,
                                             bool skip_blanks)
{
  std::size_t i = 0;
  while (i < line.size() && is_blank(line[i])) ++i;
  line.remove_prefix(i);
  // The size test comes first to keep the index below in range; a bare keyword gives nothing.
  if (line.size() <= keyword.size() || line.substr(0, keyword.size()) != keyword ||
      !is_blank(line[keyword.size()])) {
    return std::nullopt;
  }
  line.remove_prefix(keyword.size() + 1);
  if (skip_blanks) {
    i = 0;
    while (i < line.size() && is_blank(line[i])) ++i;
    line.remove_prefix(i);
  }
  return line;
}
