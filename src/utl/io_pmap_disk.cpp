#include <cstring>
#include <string_view>

#include "utl/io_pmap.h"
#include "utl/txt_scan.h"

namespace {

// Every occurrence of from replaced by to, left to right.
void replace_all(std::string& s, const std::string& from, const std::string& to)
{
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
}

bool is_blank_or_eoln(char c) { return txt_is_blank(c) || txt_is_eoln(c); }

// Walks the "P" lines from p, handing each key and value to take: 1 past
// end_word's line or at the end of the data, 0 on a line that is not a
// property line, p left on it.
template <class Take>
int walk_properties(const char*& p, const char* e, const std::string& end_word, Take take)
{
  for (;;) {
    if (p == nullptr || p >= e) return 1;
    while (p < e && txt_is_blank(*p)) ++p;

    const size_t n = end_word.size();
    if (n > 0 && static_cast<size_t>(e - p) >= n && std::memcmp(p, end_word.data(), n) == 0 &&
        (p + n == e || txt_is_word_end(p[n]))) {
      p += n;
      while (p < e && !txt_is_eoln(*p)) ++p;
      while (p < e && is_blank_or_eoln(*p)) ++p;
      return 1;
    }
    if (e - p < 2 || p[0] != 'P' || !txt_is_blank(p[1])) return 0;

    p += 1;
    while (p < e && txt_is_blank(*p)) ++p;
    const char* key_begin = p;
    while (p < e && !txt_is_word_end(*p)) ++p;
    const std::string_view key(key_begin, static_cast<std::size_t>(p - key_begin));

    while (p < e && txt_is_blank(*p)) ++p;
    const char* value_begin = p;
    while (p < e && !txt_is_eoln(*p)) ++p;
    const std::string_view value(value_begin, static_cast<std::size_t>(p - value_begin));
    while (p < e && is_blank_or_eoln(*p)) ++p;
    take(key, value);
  }
}

}  // namespace

void io_pmap_class::write_to_disk(std::ostream& out) const
{
  // Lines are gathered and handed to the stream in large blocks: a design
  // has tens of thousands of them.
  constexpr std::size_t block_size = 1 << 16;
  std::string block;
  block.reserve(block_size + 256);
  for (const auto& [key, value] : props) {
    if (value.empty()) continue;
    block += "P ";
    block += key;
    block += ' ';
    if (value.find_first_of("\r\n") == std::string::npos) {
      block += value;
    } else {
      // A value may hold line breaks; on disk it must stay on its one line.
      std::string text = value;
      replace_all(text, "\r", "\\r");
      replace_all(text, "\n", "\\n");
      block += text;
    }
    block += '\n';
    if (block.size() >= block_size) {
      out.write(block.data(), static_cast<std::streamsize>(block.size()));
      block.clear();
    }
  }
  out.write(block.data(), static_cast<std::streamsize>(block.size()));
}

int io_pmap_class::read_from_disk(xmap_class& file, const std::string& end_word)
{
  // Room for exactly the properties the read will store, counted by a dry
  // walk over the same lines first: a design has tens of thousands of them.
  // A count of anything the file merely holds (lines, bytes) would let a
  // file of blank lines ask for room it never fills.
  std::size_t count = 0;
  const char* dry = file.cur;
  walk_properties(dry, file.end, end_word, [&count](std::string_view, std::string_view) { ++count; });
  props.reserve(props.size() + count);

  return walk_properties(file.cur, file.end, end_word, [this](std::string_view key, std::string_view value) {
    // The map puts the lines in order once, when first read; a file that
    // write_to_disk made is in order already.
    if (value.find('\\') == std::string_view::npos) {
      props.insert_or_assign(key, value);
    } else {
      std::string text(value);
      replace_all(text, "\\r", "\r");
      replace_all(text, "\\n", "\n");
      props.insert_or_assign(key, text);
    }
  });
}
