// xmap_class::check_file: the header check every reader of the program's
// own formats runs right after opening.
#include "utl/file_header.h"

#include <cstdint>

#include "shell/alerts.h"
#include "utl/txt_scan.h"
#include "utl/xmap.h"

namespace {

bool version_accepted(const int* versions, int version)
{
  for (const int* v = versions; v && *v != 0; ++v)
    if (*v == version) return true;
  return false;
}

}  // namespace

int xmap_class::check_file(int type, const int* versions, const char* type_word, std::string* copyright)
{
  if (type != ouf_type_binary && type != ouf_type_text)
    MACIBM_alert(0, "Bad check_file type!", path, "", "", t_crash);
  if (begin == nullptr || begin == end) return 0;
  cur = begin;

  int version = 0;
  if (type == ouf_type_binary) {
    const char order = *cur++;
    if (order == header_binary_apple)
      swap = 1;
    else if (order == header_binary_ibm)
      swap = 0;
    else
      return 0;
    if (end - cur >= header_version_bytes) {
      std::int32_t v = 0;
      read_n_rev(&v, sizeof v);
      version = v;
    } else {
      // A version field cut short by the end of the file reads as 0, which
      // no list accepts; nothing past the data is touched.
      cur = end;
    }
  } else {
    static const char bom[] = "\xEF\xBB\xBF";
    if (end - begin >= 4 && cur[0] == bom[0] && cur[1] == bom[1] && cur[2] == bom[2]) cur += 3;
    if (cur >= end) return 0;
    const char order = *cur++;
    skip_blanks();
    skip_to_line_end();
    skip_blank_lines();
    if (order != header_order_ibm && order != header_order_apple) return 0;

    version = TXT_int_scan();
    skip_blanks();
    const char* text = cur;
    skip_to_line_end();
    if (copyright) copyright->assign(text, cur);
    skip_blank_lines();
  }

  if (!version_accepted(versions, version)) return 0;
  if (type_word == nullptr || *type_word == 0) return version;

  skip_blanks();
  const char* const word_start = cur;
  const char* p = cur;
  const char* w = type_word;
  while (*w && p < end && *p == *w) ++p, ++w;
  if (*w != 0 || (p < end && !txt_is_word_end(*p))) {
    cur = word_start;
    return 0;
  }
  cur = p;
  skip_to_line_end();
  skip_blank_lines();
  return version;
}
