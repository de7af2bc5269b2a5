/*
 * Converts between virtual keys, their visible names, their symbolic codes, typed characters and
 * modifier texts. Two static tables, each built on first use and constant afterwards, carry the
 * data: one row per named key, and one entry per character of a US keyboard. Lookups are linear
 * searches from the front, so the first match wins. The texts for keys and modifiers are written
 * so that the reading methods turn them back into the same values, which the key file depends on.
 */
#include "input/key_names.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "input/key_codes.h"
#include "input/keys.h"

namespace {

// One hand-listed key. The code is kept without its common prefix, which add() puts in front when
// the row is built.
struct named_key {
  int vkey;
  const char* code;  // after "ZVPM_VK_"
  const char* name;
};

// The hand-listed keys are split into three arrays so that build_table can put the computed
// digits, letters and function keys between them and keep the rows in ascending key order.
constexpr named_key leading_keys[] = {
    {8, "BACK", "Backspace"},      {9, "TAB", "Tab"},           {12, "CLEAR", "Clear"},
    {13, "RETURN", "Return"},      {27, "ESCAPE", "Escape"},    {32, "SPACE", "Space"},
    {33, "PRIOR", "PageUp"},       {34, "NEXT", "PageDown"},    {35, "END", "End"},
    {36, "HOME", "Home"},          {37, "LEFT", "Left"},        {38, "UP", "Up"},
    {39, "RIGHT", "Right"},        {40, "DOWN", "Down"},        {41, "SELECT", "Select"},
    {42, "PRINT", "Print"},        {43, "EXECUTE", "Execute"},  {44, "SNAPSHOT", "Snapshot"},
    {45, "INSERT", "Insert"},      {46, "DELETE", "Delete"},    {47, "HELP", "Help"},
};

// 108 has no row, so that key is shown as "KEY108".
constexpr named_key keypad_keys[] = {
    {106, "MULTIPLY", "Numpad-*"}, {107, "ADD", "Numpad-+"},     {109, "SUBTRACT", "Numpad--"},
    {110, "DECIMAL", "Numpad-."},  {111, "DIVIDE", "Numpad-/"},
};

// Keys with similar names are separate here: Enter is 187 and Numpad-Enter is 188, while Return is
// 13 in the leading keys.
constexpr named_key trailing_keys[] = {
    {176, "EQUAL", "="},      {177, "MINUS", "-"},         {178, "RBRACE", "]"},        {179, "LBRACE", "["},
    {180, "QUOTE", "'"},      {181, "SEMICOLON", ";"},     {182, "BACKSLASH", "\\"},    {183, "COMMA", ","},
    {184, "SLASH", "/"},      {185, "PERIOD", "."},        {186, "BACKQUOTE", "`"},     {187, "ENTER", "Enter"},
    {188, "NUMPAD_ENT", "Numpad-Enter"},                   {189, "NUMPAD_EQ", "Numpad-="},
};

constexpr const char* code_prefix = "ZVPM_VK_";

void add(std::vector<key_name_row>& t, int vkey, const std::string& code, const std::string& name)
{
  t.push_back({vkey, code_prefix + code, name});
}

// Appends the groups in ascending key order, 8 to 189. The row count is 21 + 10 + 26 + 10 + 5 + 24
// + 14 = 110, which must stay equal to key_name_rows when a key is added.
std::vector<key_name_row> build_table()
{
  std::vector<key_name_row> t;
  for (const named_key& k : leading_keys) add(t, k.vkey, k.code, k.name);
  for (int d = 0; d <= 9; ++d) add(t, 48 + d, std::to_string(d), std::to_string(d));
  // Letter keys carry the ASCII code of the capital: 'C' gives 65 + 2 = 67.
  for (char c = 'A'; c <= 'Z'; ++c) add(t, 65 + (c - 'A'), std::string(1, c), std::string(1, c));
  for (int d = 0; d <= 9; ++d) add(t, 96 + d, "NUMPAD" + std::to_string(d), "Numpad-" + std::to_string(d));
  for (const named_key& k : keypad_keys) add(t, k.vkey, k.code, k.name);
  // F1 is 112 and F24 is 135, directly after Numpad-/ at 111.
  for (int f = 1; f <= 24; ++f) add(t, 111 + f, "F" + std::to_string(f), "F" + std::to_string(f));
  for (const named_key& k : trailing_keys) add(t, k.vkey, k.code, k.name);
  return t;
}

// The pointer refers into the static table, so it stays valid for the rest of the run; a key
// without a row gives nullptr.
const key_name_row* row_of(int vkey)
{
  for (const key_name_row& r : KEY_name_table())
    if (r.vkey == vkey) return &r;
  return nullptr;
}

bool same_ignoring_case(const std::string& a, const std::string& b)
{
  // Equal lengths are needed before the loop, which indexes both strings with the same i.
  if (a.size() != b.size()) return false;
  // The casts matter because tolower is undefined for negative values other than EOF, and a plain
  // char above 127 may be negative.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

struct char_key {
  int ch;
  int vkey;
  int flags;
};

// A US keyboard: which key, with which modifiers, types each character.
const std::vector<char_key>& char_translations()
{
  static const std::vector<char_key> table = [] {
    // Control characters 28 to 31 stand for the arrows in the order left, right, up, down, while
    // the key codes run left, up, right, down; hence 29 gives 39 and 30 gives 38.
    std::vector<char_key> t = {{13, 13, 0}, {27, 27, 0}, {9, 9, 0},   {8, 8, 0},
                               {28, 37, 0}, {29, 39, 0}, {30, 38, 0}, {31, 40, 0}, {' ', 32, 0}};
    for (int d = 0; d <= 9; ++d) t.push_back({'0' + d, 48 + d, 0});
    for (int c = 0; c < 26; ++c) t.push_back({'a' + c, 65 + c, 0});
    // Capitals use the same key as the small letter plus Shift: 'A' and 'a' both give 65.
    for (int c = 0; c < 26; ++c) t.push_back({'A' + c, 65 + c, key_flag_shift});
    const char_key plain[] = {{'\'', 180, 0}, {';', 181, 0}, {',', 183, 0}, {'-', 177, 0},
                              {'.', 185, 0},  {'/', 184, 0}, {'=', 176, 0}, {'[', 179, 0},
                              {'\\', 182, 0}, {']', 178, 0}, {'`', 186, 0}};
    t.insert(t.end(), std::begin(plain), std::end(plain));
    // Each symbol is paired with the key that carries it unshifted, so '!' gives 49, the key "1",
    // and '?' gives 184, the key "/".
    const std::pair<int, int> shifted[] = {{'!', 49}, {'@', 50}, {'#', 51}, {'$', 52}, {'%', 53}, {'^', 54},  {'&', 55},
                                {'*', 56}, {'(', 57}, {')', 48}, {'"', 180}, {':', 181}, {'<', 183}, {'>', 185},
                                {'?', 184}, {'+', 176}, {'_', 177}, {'{', 179}, {'}', 178}, {'|', 182}, {'~', 186}};
    for (const auto& [ch, vkey] : shifted) t.push_back({ch, vkey, key_flag_shift});
    return t;
  }();
  return table;
}

}  // namespace

// A function-local static is built at the first call, so callers that run during static
// initialisation still find a complete table.
const std::vector<key_name_row>& KEY_name_table()
{
  static const std::vector<key_name_row> table = build_table();
  return table;
}

bool keys_class::ascii_to_vkey(int ch, int& vkey, int& flags) const
{
  for (const char_key& k : char_translations())
    if (k.ch == ch) {
      vkey = k.vkey;
      flags = k.flags;
      return true;
    }
  // The outputs are zeroed as well as returning false, because INPUT_remote_char ignores the
  // result and passes them on as "no key".
  vkey = 0;
  flags = 0;
  return false;
}

// Inverse of vkey_to_str. Table names match in either case, but the "KEY" prefix must be in
// capitals: "f5" gives 116, "KEY108" gives 108, and "KEY", "KEY5x" or an unknown name gives 0.
int keys_class::str_to_vkey(const std::string& name) const
{
  for (const key_name_row& r : KEY_name_table())
    if (same_ignoring_case(r.name, name)) return r.vkey;
  if (name.size() > 3 && name.compare(0, 3, "KEY") == 0) {
    const char* digits = name.c_str() + 3;
    char* stop = nullptr;
    errno = 0;
    const long v = std::strtol(digits, &stop, 10);
    // Accepts the number only if it uses up the whole text and fits a non-negative int; errno
    // catches values too large for long.
    if (stop != digits && *stop == '\0' && errno == 0 && v >= 0 && v <= INT_MAX) return static_cast<int>(v);
  }
  return 0;
}

std::string keys_class::vkey_to_str(int vkey) const
{
  // This text has no row in the table, so str_to_vkey reads it back as 0 and a binding without a
  // key survives saving.
  if (vkey == 0) return "<NONE>";
  if (const key_name_row* r = row_of(vkey)) return r->name;
  return "KEY" + std::to_string(vkey);
}

// Unlike vkey_to_str, a key without a row becomes a bare number, without prefix: 108 gives "108".
std::string keys_class::vkey_to_code(int vkey) const
{
  if (const key_name_row* r = row_of(vkey)) return r->code;
  return std::to_string(vkey);
}

namespace {

// Joins the set bits in the fixed order shift, alt, control: Shift with Control gives
// "SHIFT+CTRL". Other bits, such as key_flag_down, are ignored, so flags with only those give the
// none text.
std::string join_flags(int flags, const char* shift, const char* alt, const char* ctrl, const char* none)
{
  std::string s;
  const std::pair<int, const char*> bits[] = {{key_flag_shift, shift}, {key_flag_option, alt}, {key_flag_control, ctrl}};
  for (const auto& [bit, text] : bits)
    if (flags & bit) s += (s.empty() ? "" : "+") + std::string(text);
  return s.empty() ? none : s;
}

}  // namespace

std::string keys_class::flag_to_str(int flags) const { return join_flags(flags, "SHIFT", "ALT", "CTRL", "<none>"); }

std::string keys_class::flag_to_code(int flags) const
{
  return join_flags(flags, "zvpm_ShiftFlag", "zvpm_OptionAltFlag", "zvpm_ControlFlag", "0");
}

int keys_class::str_to_flag(const std::string& text) const
{
  int flags = 0;
  if (text.find("SHIFT") != std::string::npos) flags |= key_flag_shift;
  if (text.find("ALT") != std::string::npos) flags |= key_flag_option;
  if (text.find("CTRL") != std::string::npos) flags |= key_flag_control;
  return flags;
}
