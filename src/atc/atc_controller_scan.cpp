/*
 * Splits controller text into keyword lines and hands each one to a callback with its operands
 * parsed. A cursor walks the given range; where a line starts, the keyword table is tried row by
 * row, and the row that matches decides how the operands are read. Lines that match no row are
 * passed over silently. The end of the range is checked before a character is read, so the text
 * needs no terminating zero. A separate lookup turns a role word into its number.
 */
#include "atc/atc_controller_scan.h"

#include <cctype>
#include <cstring>

#include "atc/atc_controller_role.h"

namespace {

// How the text after a keyword is parsed. Any kind but op_none also makes a blank after the
// keyword mandatory.
enum operand_kind { op_none, op_rest, op_word, op_two_ints, op_int, op_two_decimals };

struct keyword_row {
  const char* word;
  ATCControllerKeyword keyword;
  operand_kind operands;
};

// Tested in this order.
constexpr keyword_row keywords[] = {
    {"CONTROLLER", atc_kw_controller, op_none},
    {"CONTROLLER_END", atc_kw_controller_end, op_none},
    {"NAME", atc_kw_name, op_rest},
    {"FACILITY_ID", atc_kw_facility_id, op_rest},
    {"ICAO", atc_kw_icao, op_word},
    {"ROLE", atc_kw_role, op_word},
    {"FREQ", atc_kw_freq, op_int},
    {"AIRSPACE_POLYGON_BEGIN", atc_kw_polygon_begin, op_two_ints},
    {"POINT", atc_kw_point, op_two_decimals},
    {"AIRSPACE_POLYGON_END", atc_kw_polygon_end, op_none},
    {"VOICE_DEF", atc_kw_voice_def, op_word},
};

bool is_blank(char c) { return c == ' ' || c == '\t'; }
// A zero byte ends a line too, so zeros between lines are skipped like empty lines.
bool is_eoln(char c) { return c == '\r' || c == '\n' || c == '\0'; }

struct cursor {
  const char* data;
  std::size_t at;
  std::size_t to;

  bool done() const { return at >= to; }
  char peek() const { return data[at]; }
  void skip_blanks()
  {
    while (!done() && is_blank(peek())) ++at;
  }
  // Eats the whole run of line ends, so CR LF pairs and empty lines go in one call.
  void skip_line()
  {
    while (!done() && !is_eoln(peek())) ++at;
    while (!done() && is_eoln(peek())) ++at;
  }
  // Empty when the cursor stands at a line end; the number parsers turn that into 0.
  std::string token()
  {
    const std::size_t from = at;
    while (!done() && !is_blank(peek()) && !is_eoln(peek())) ++at;
    return std::string(data + from, at - from);
  }
  std::string rest()
  {
    const std::size_t from = at;
    while (!done() && !is_eoln(peek())) ++at;
    return std::string(data + from, at - from);
  }
  // The cursor moves only on success, so a failed row leaves it in place for the next one.
  // CONTROLLER fails on the text CONTROLLER_END because the character after it is '_', neither a
  // blank nor a line end.
  bool match(const char* word, bool needs_operands)
  {
    const std::size_t n = std::strlen(word);
    if (to - at < n || std::memcmp(data + at, word, n) != 0) return false;
    const std::size_t after = at + n;
    if (after >= to) {
      if (needs_operands) return false;
    } else if (!is_blank(data[after]) && (needs_operands || !is_eoln(data[after]))) {
      return false;
    }
    at = after;
    return true;
  }
};

// An optional sign, then every character taken as a decimal digit.
int integer_of(const std::string& t)
{
  std::size_t i = 0;
  int sign = 1;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) sign = t[i++] == '-' ? -1 : 1;
  long long v = 0;
  for (; i < t.size(); ++i) v = v * 10 + (t[i] - '0');
  return static_cast<int>(sign * v);
}

// Digits gather as one whole number while scale tracks the decimal places: "-71.25" becomes 7125
// over 100, negated. A second point or any other non-digit ends the number.
double decimal_of(const std::string& t)
{
  std::size_t i = 0;
  double sign = 1.0;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) sign = t[i++] == '-' ? -1.0 : 1.0;
  long double digits = 0.0L;
  long double scale = 1.0L;
  bool fraction = false;
  for (; i < t.size(); ++i) {
    if (t[i] == '.' && !fraction) {
      fraction = true;
      continue;
    }
    if (!std::isdigit(static_cast<unsigned char>(t[i]))) break;
    digits = digits * 10.0L + (t[i] - '0');
    if (fraction) scale *= 10.0L;
  }
  return static_cast<double>(sign * digits / scale);
}

}  // namespace

void ATCScanControllerText(const char* data, std::size_t from, std::size_t to,
                           const std::function<void(const ATCControllerLine&)>& line)
{
  cursor c{data, from, to};
  while (!c.done()) {
    c.skip_blanks();
    if (c.done()) break;
    if (is_eoln(c.peek())) {
      c.skip_line();
      continue;
    }
    const keyword_row* found = nullptr;
    const std::size_t begin = c.at;
    for (const keyword_row& k : keywords)
      if (c.match(k.word, k.operands != op_none)) {
        found = &k;
        break;
      }
    if (found == nullptr) {
      c.skip_line();
      continue;
    }
    ATCControllerLine l;
    l.keyword = found->keyword;
    l.begin = begin;
    c.skip_blanks();
    switch (found->operands) {
      case op_none:
        break;
      case op_rest:
        l.text = c.rest();
        break;
      case op_word:
        l.text = c.token();
        break;
      case op_int:
        l.int1 = integer_of(c.token());
        break;
      case op_two_ints:
        l.int1 = integer_of(c.token());
        c.skip_blanks();
        l.int2 = integer_of(c.token());
        break;
      case op_two_decimals:
        l.dec1 = decimal_of(c.token());
        c.skip_blanks();
        l.dec2 = decimal_of(c.token());
        break;
    }
    // Skipping blanks has moved the cursor past the keyword. Going back keeps trailing blanks out
    // of the offsets: CONTROLLER at offset 0 ends at 10 whatever follows.
    if (found->operands == op_none) c.at = begin + std::strlen(found->word);
    l.end = c.at;
    // The line object is local to this pass of the loop, so the callback must copy what it keeps.
    // Scanning resumes at l.end, still on the same line.
    line(l);
  }
}

int ATCControllerRoleFromWord(const std::string& word)
{
  std::string w = word;
  for (char& ch : w) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  static constexpr const char* words[] = {"del", "gnd", "twr", "tracon", "ctr"};
  // The place in the list gives the role number, so the order of the words matters: "TWR" is found
  // at index 2 and yields 3.
  for (int i = 0; i < 5; ++i)
    if (w == words[i]) return i + 1;
  return atc_ControllerRole_Invalid;
}
