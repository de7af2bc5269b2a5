/*
 * Each handler takes the call's values as strings and writes a replacement phrase: plain text for
 * one table, sample names or vocabulary calls for the other. The named handlers are thin wrappers
 * around a few shared shapes (pass through, convert a number, convert a word), so a text and a
 * wave version can share one body. A wrong number of values, or a value a handler can't use,
 * returns 0 and leaves out as it was. Init_Builtins creates the entries from one static table, and
 * the callers' tables then hold plain pointers to them.
 */
#include "atc/atc_builtins.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "atc/atc_spoken.h"

namespace {

// Decimal as the C library reads it: leading blanks, a sign, digits; none is 0.
int number(const std::string& s) { return static_cast<int>(std::strtol(s.c_str(), nullptr, 10)); }

int unchanged(const ATC_args& a, std::string& out)
{
  if (a.size() != 1) return 0;
  out = a[0];
  return 1;
}

// The converter is a template argument, so a one-line wrapper is enough to bind it. Text that
// isn't a number reaches convert as 0 rather than failing.
template <std::string (*convert)(int)>
int numeric(const ATC_args& a, std::string& out)
{
  if (a.size() != 1) return 0;
  out = convert(number(a[0]));
  return 1;
}

template <std::string (*convert)(const std::string&)>
int textual(const ATC_args& a, std::string& out)
{
  if (a.size() != 1) return 0;
  out = convert(a[0]);
  return 1;
}

// Splits a number into three spoken digits, each with the intonation of its place. Leading zeros
// are kept: 45 gives 45 / 100 = 0, 45 % 100 / 10 = 4 and 45 % 10 = 5, so "0 4 5" and not "4 5".
int heading(const ATC_args& a, std::string& out)
{
  if (a.size() != 1) return 0;
  const int n = number(a[0]);
  out = ConvertDigitToAlias(n / 100, intonation_beg) + " " + ConvertDigitToAlias((n % 100) / 10, intonation_mid) + " " +
        ConvertDigitToAlias(n % 10, intonation_end);
  return 1;
}

int role(const ATC_args& a, std::string& out)
{
  static constexpr const char* words[] = {kVocab_Del, kVocab_Gnd, kVocab_Twr, kVocab_App, kVocab_Ctr};
  if (a.size() != 1) return 0;
  const int r = number(a[0]);
  // Roles count from 1 while words counts from 0, so 3 picks words[2], the Twr word. Text without
  // digits reads as 0 and fails here too.
  if (r < 1 || r > 5) return 0;
  out = ATC_vocab_call(words[r - 1]);
  return 1;
}

struct builtin_row {
  const char* name;
  // Must equal the argument count that the row's handlers test for, or their calls return 0.
  int count;
  ATC_builtin_handler text;  // null: a wave-only built-in
  ATC_builtin_handler wave;
};

// One row fills both tables; a null text handler keeps the name out of the text table.
constexpr builtin_row builtin_table[] = {
    {"alt", 1, ATC_TEXT_hdlr_alt, ATC_WAVE_hdlr_alt},
    {"freq", 1, ATC_TEXT_hdlr_freq, ATC_WAVE_hdlr_freq},
    {"nav", 1, ATC_TEXT_hdlr_nav, ATC_WAVE_hdlr_nav},
    {"rwy", 1, ATC_TEXT_hdlr_rwy, ATC_WAVE_hdlr_rwy},
    {"gate", 1, ATC_TEXT_hdlr_gate, ATC_WAVE_hdlr_gate},
    {"taxiRte", 1, ATC_TEXT_hdlr_taxiRte, ATC_WAVE_hdlr_taxiRte},
    {"atcRole", 1, ATC_TEXT_hdlr_atcRole, ATC_WAVE_hdlr_atcRole},
    {"hdg", 1, ATC_TEXT_hdlr_hdg, ATC_WAVE_hdlr_hdg},
    {"callsign", 1, ATC_TEXT_hdlr_callsign, ATC_WAVE_hdlr_callsign},
    {"altim", 1, ATC_TEXT_hdlr_altimeter, ATC_WAVE_hdlr_altimeter},
    {"txdrCode", 1, ATC_TEXT_hdlr_txdrCode, ATC_WAVE_hdlr_txdrCode},
    {"numTest", 3, nullptr, ATC_WAVE_hdlr_numtest_lead},
};

}  // namespace

std::unique_ptr<ATC_alias_builtin> BuildBuiltinStruct(const std::string& name, ATC_builtin_handler handler, int count)
{
  auto b = std::make_unique<ATC_alias_builtin>();
  b->signature.name = name;
  for (int i = 0; i < count; ++i) {
    auto arg = std::make_unique<ATC_function_argument>();
    // Parameters are named by position, so a count of 3 gives "0", "1" and "2".
    arg->name = std::to_string(i);
    b->signature.args.push_back(std::move(arg));
  }
  b->handler = handler;
  return b;
}

namespace {

// The built-ins the tables point at, kept for the whole run: a table may be
// cleared or filled again while another still points at its old entries.
std::vector<std::unique_ptr<ATC_alias_builtin>>& builtin_store()
{
  // Allocated once and never deleted, so the entries stay valid even while other static objects
  // are being destroyed at exit.
  static auto* store = new std::vector<std::unique_ptr<ATC_alias_builtin>>();
  return *store;
}

void put_builtin(ATC_builtin_table& table, const char* name, ATC_builtin_handler handler, int count)
{
  // The store owns the entry and the table gets only its address. Growth of the vector moves the
  // unique_ptrs but not the entries, so addresses handed out earlier stay good.
  builtin_store().push_back(BuildBuiltinStruct(name, handler, count));
  table[name] = builtin_store().back().get();
}

}  // namespace

int Init_Builtins(ATC_builtin_table* text, ATC_builtin_table* wave)
{
  // Tested before anything is written, so one null table never leaves the other half filled.
  if (text == nullptr || wave == nullptr) return 0;
  for (const builtin_row& r : builtin_table)
    if (r.text != nullptr) put_builtin(*text, r.name, r.text, r.count);
  for (const builtin_row& r : builtin_table) put_builtin(*wave, r.name, r.wave, r.count);
  return 1;
}

int ATC_TEXT_hdlr_callsign(const ATC_args& a, std::string& out) { return unchanged(a, out); }
int ATC_TEXT_hdlr_taxiRte(const ATC_args& a, std::string& out) { return unchanged(a, out); }
int ATC_TEXT_hdlr_gate(const ATC_args& a, std::string& out) { return unchanged(a, out); }
int ATC_TEXT_hdlr_rwy(const ATC_args& a, std::string& out) { return unchanged(a, out); }
int ATC_TEXT_hdlr_nav(const ATC_args& a, std::string& out) { return unchanged(a, out); }

int ATC_TEXT_hdlr_freq(const ATC_args& a, std::string& out)
{
  if (a.size() != 1) return 0;
  char b[8];
  // The value is in hundredths: 12190 prints as 121.90. snprintf cuts anything longer than seven
  // characters to fit b.
  std::snprintf(b, sizeof b, "%3.2f", static_cast<double>(number(a[0])) / 100.0);
  out = b;
  return 1;
}

int ATC_TEXT_hdlr_alt(const ATC_args& a, std::string& out)
{
  if (a.size() != 1) return 0;
  const int alt = number(a[0]);
  if (alt >= 18000) {
    // The level is the first three characters of the value as given, so "35000" becomes 350.
    out = ATC_vocab_call(kVocab_FlightLevel) + " " + a[0].substr(0, 3);
    return 1;
  }
  // To the nearest thousand, halves away from zero.
  const float k = static_cast<float>(alt) / 1000.0f;
  // The cast drops the fraction, so half is added first, with the value's sign: 4500 gives 4.5 +
  // 0.5 = 5 and "5000", 4499 gives "4000". The flight level test came earlier, so 17600 still
  // comes out as "18000".
  const int thousands = static_cast<int>(k >= 0.0f ? k + 0.5f : k - 0.5f);
  out = std::to_string(thousands * 1000);
  return 1;
}

int ATC_TEXT_hdlr_hdg(const ATC_args& a, std::string& out) { return heading(a, out); }
int ATC_WAVE_hdlr_hdg(const ATC_args& a, std::string& out) { return heading(a, out); }
int ATC_TEXT_hdlr_atcRole(const ATC_args& a, std::string& out) { return role(a, out); }
int ATC_WAVE_hdlr_atcRole(const ATC_args& a, std::string& out) { return role(a, out); }
int ATC_TEXT_hdlr_altimeter(const ATC_args& a, std::string& out) { return numeric<ConvertNumbersToAliases>(a, out); }
int ATC_WAVE_hdlr_altimeter(const ATC_args& a, std::string& out) { return numeric<ConvertNumbersToAliases>(a, out); }
int ATC_TEXT_hdlr_txdrCode(const ATC_args& a, std::string& out) { return numeric<ConvertNumbersToAliases>(a, out); }
int ATC_WAVE_hdlr_txdrCode(const ATC_args& a, std::string& out) { return numeric<ConvertNumbersToAliases>(a, out); }
int ATC_WAVE_hdlr_callsign(const ATC_args& a, std::string& out) { return textual<ConvertWordToAliases>(a, out); }
int ATC_WAVE_hdlr_gate(const ATC_args& a, std::string& out) { return textual<ConvertWordToAliases>(a, out); }
int ATC_WAVE_hdlr_nav(const ATC_args& a, std::string& out) { return textual<ConvertWordToAliases>(a, out); }
int ATC_WAVE_hdlr_rwy(const ATC_args& a, std::string& out) { return textual<ConvertRwyToAlias>(a, out); }
int ATC_WAVE_hdlr_freq(const ATC_args& a, std::string& out) { return numeric<ConvertFreqToAliases>(a, out); }
int ATC_WAVE_hdlr_alt(const ATC_args& a, std::string& out) { return numeric<ConvertAltitudeToAliases>(a, out); }

int ATC_WAVE_hdlr_taxiRte(const ATC_args& a, std::string& out)
{
  if (a.size() != 1) return 0;
  // Built apart from out, so a route of blanks alone fails without touching the caller's string.
  std::string result;
  bool any = false;
  std::size_t at = 0;
  const std::string& route = a[0];
  while (at < route.size()) {
    const std::size_t from = route.find_first_not_of(' ', at);
    if (from == std::string::npos) break;
    // The last name has no blank after it; find then returns npos, which min brings down to the
    // route's length.
    const std::size_t to = std::min(route.find(' ', from), route.size());
    const std::string name = route.substr(from, to - from);
    if (any) result += " ";
    // A name that starts with a digit is spoken as a runway, others as words: "A B 27L" takes the
    // word path twice, then the runway path.
    result += (name[0] >= '0' && name[0] <= '9') ? ConvertRwyToAlias(name) : ConvertWordToAliases(name);
    any = true;
    at = to;
  }
  if (!any) return 0;
  out = result;
  return 1;
}

// Writes the same three numbers twice, first with trail sample a and then with b. The text is
// appended to out, and the trailing blank keeps the two groups apart.
int ATC_WAVE_hdlr_numtest_lead(const ATC_args& a, std::string& out)
{
  // Indexed by the digit itself: the letter at position x completes the name of the lead sample,
  // and mid does the same for y. The third value indexes no table and goes in whole.
  static constexpr char lead[10] = {'b', 'c', 'b', 'b', 'c', 'c', 'a', 'b', 'a', 'b'};
  static constexpr char mid[10] = {'b', 'a', 'd', 'a', 'd', 'a', 'a', 'a', 'b', 'd'};
  if (a.size() != 3) return 0;
  // Digits outside 0-9 have no sample letter; they are taken as their last digit.
  const int x = std::abs(number(a[0])) % 10, y = std::abs(number(a[1])) % 10, z = number(a[2]);
  char b[160];
  for (const char ending : {'a', 'b'}) {
    std::snprintf(b, sizeof b, "maintain.wav %d_lead_%c.wav %d_mid_%c.wav %d_trail_%c.wav ", x, lead[x], y, mid[y], z,
                  ending);
    out += b;
  }
  return 1;
}
