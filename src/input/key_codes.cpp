/*
 * Turns X11 key symbols, key codes and modifier state into the program's own virtual keys, flags
 * and characters. A key is looked up by its full symbol first, then by the low 7 bits of its
 * symbols, and finally gets a spare code computed from its key code, so each key ends up with some
 * virtual key. The spare codes are the gaps between the named ranges, continued above the highest
 * named code. Apart from that list, built once on first use, nothing is kept between calls.
 */
#include "input/key_codes.h"

#include "input/keysym_unicode.h"

#include <X11/X.h>

#include <iterator>
#include <vector>

namespace {

struct sym_vkey {
  KeySym sym;
  int vkey;
};

// X11 key symbols to virtual keys, searched in order. The digits stand
// twice; the first rows win.
constexpr sym_vkey key_translations[] = {
    {0x30, 48},    {0x31, 49},    {0x32, 50},    {0x33, 51},    {0x34, 52},    {0x35, 53},
    {0x36, 54},    {0x37, 55},    {0x38, 56},    {0x39, 57},    {0xFF08, 8},   {0xFF09, 9},
    {0xFF0B, 12},  {0xFF0D, 13},  {0xFF1B, 27},  {0x20, 32},    {0xFF55, 33},  {0xFF56, 34},
    {0xFF57, 35},  {0xFF50, 36},  {0xFF51, 37},  {0xFF52, 38},  {0xFF53, 39},  {0xFF54, 40},
    {0xFF60, 41},  {0xFF61, 42},  {0xFF62, 43},  {0xFF63, 45},  {0xFFFF, 46},  {0xFF6A, 47},
    {0x30, 48},    {0x31, 49},    {0x32, 50},    {0x33, 51},    {0x34, 52},    {0x35, 53},
    {0x36, 54},    {0x37, 55},    {0x38, 56},    {0x39, 57},    {0xFFB0, 96},  {0xFFB1, 97},
    {0xFFB2, 98},  {0xFFB3, 99},  {0xFFB4, 100}, {0xFFB5, 101}, {0xFFB6, 102}, {0xFFB7, 103},
    {0xFFB8, 104}, {0xFFB9, 105}, {0xFF95, 103}, {0xFF96, 100}, {0xFF97, 104}, {0xFF98, 102},
    {0xFF99, 98},  {0xFF9A, 105}, {0xFF9B, 99},  {0xFF9C, 97},  {0xFF9D, 101}, {0xFF9E, 96},
    {0xFF9F, 110}, {0xFFAA, 106}, {0xFFAB, 107}, {0xFFAC, 108}, {0xFFAD, 109}, {0xFFAE, 110},
    {0xFFAF, 111}, {0xFFBE, 112}, {0xFFBF, 113}, {0xFFC0, 114}, {0xFFC1, 115}, {0xFFC2, 116},
    {0xFFC3, 117}, {0xFFC4, 118}, {0xFFC5, 119}, {0xFFC6, 120}, {0xFFC7, 121}, {0xFFC8, 122},
    {0xFFC9, 123}, {0xFFCA, 124}, {0xFFCB, 125}, {0xFFCC, 126}, {0xFFCD, 127}, {0xFFCE, 128},
    {0xFFCF, 129}, {0xFFD0, 130}, {0xFFD1, 131}, {0xFFD2, 132}, {0xFFD3, 133}, {0xFFD4, 134},
    {0xFFD5, 135}, {0x3D, 176},   {0x2D, 177},   {0x7D, 178},   {0x7B, 179},   {0x27, 180},
    {0x3B, 181},   {0x5C, 182},   {0x2C, 183},   {0x2F, 184},   {0x2E, 185},   {0x60, 186},
    {0xFF8D, 188}, {0xFFBD, 189},
};
static_assert(std::size(key_translations) == 104);

struct char_vkey {
  char ch;
  int vkey;
};

// 7-bit characters to virtual keys, for key symbols the first table lacks.
constexpr char_vkey ascii_mappings[] = {
    {'.', 185}, {' ', 32},  {'a', 65},  {'b', 66},  {'c', 67},  {'d', 68},  {'e', 69},
    {'f', 70},  {'g', 71},  {'h', 72},  {'i', 73},  {'j', 74},  {'k', 75},  {'l', 76},
    {'m', 77},  {'n', 78},  {'o', 79},  {'p', 80},  {'q', 81},  {'r', 82},  {'s', 83},
    {'t', 84},  {'u', 85},  {'v', 86},  {'w', 87},  {'x', 88},  {'y', 89},  {'z', 90},
    {'=', 176}, {'-', 177}, {']', 178}, {'[', 179}, {'\'', 180}, {';', 181}, {'\\', 182},
    {',', 183}, {'/', 184}, {'.', 185}, {'`', 186}, {'0', 48},  {'1', 49},  {'2', 50},
    {'3', 51},  {'4', 52},  {'5', 53},  {'6', 54},  {'7', 55},  {'8', 56},  {'9', 57},
};
static_assert(std::size(ascii_mappings) == 49);

// The codes of the key-name table, as ranges.
constexpr bool vkey_has_name(int v)
{
  return v == 8 || v == 9 || v == 12 || v == 13 || v == 27 || (v >= 32 && v <= 57) ||
         (v >= 65 && v <= 90) || (v >= 96 && v <= 107) || (v >= 109 && v <= 135) ||
         (v >= 176 && v <= max_named_vkey);
}

const std::vector<int>& spare_vkeys()
{
  // Filled in ascending order, since the position in the list is the X key code it serves.
  // Changing the named ranges therefore shifts the codes given to unknown keys.
  static const std::vector<int> list = [] {
    std::vector<int> codes;
    for (int v = 1; v <= max_named_vkey; ++v)
      if (!vkey_has_name(v)) codes.push_back(v);
    return codes;
  }();
  return list;
}

constexpr KeySym lock_syms[] = {0xFF7F, 0xFF14, 0xFFE5, 0xFFE6};  // Num, Scroll, Caps, Shift lock
constexpr KeySym first_modifier_sym = 0xFFE1;                      // Shift_L
constexpr KeySym last_modifier_sym = 0xFFEE;                       // Hyper_R

}  // namespace

bool KEY_is_modifier_sym(KeySym sym)
{
  // Num and Scroll lock lie outside the modifier range tested below, so they need this list.
  for (KeySym s : lock_syms)
    if (sym == s) return true;
  return sym >= first_modifier_sym && sym <= last_modifier_sym;
}

int KEY_modifiers_from_state(unsigned int state)
{
  int flags = 0;
  // Other state bits, such as Caps Lock, are dropped, so they cannot keep a binding's flags from
  // matching.
  if (state & ShiftMask) flags |= key_flag_shift;
  if (state & ControlMask) flags |= key_flag_control;
  if (state & Mod1Mask) flags |= key_flag_option;
  return flags;
}

int KEY_spare_vkey(unsigned int keycode)
{
  const auto& spare = spare_vkeys();
  // The named ranges leave 79 spare codes from 1 to 189. Key code 9 gets 14, the tenth of them.
  if (keycode < spare.size()) return spare[keycode];
  // Goes on without a break above the named codes: key code 79 gives 190 and key code 100 gives
  // 211, so no two key codes share a result.
  return static_cast<int>(keycode) + max_named_vkey + 1 - static_cast<int>(spare.size());
}

int KEY_vkey_for(KeySym sym0, KeySym sym1, unsigned int keycode)
{
  // Only the unshifted symbol is tried here, so Shift does not change the virtual key.
  for (const auto& row : key_translations)
    if (row.sym == sym0) return row.vkey;
  const char c0 = static_cast<char>(sym0 & 0x7F);
  const char c1 = static_cast<char>(sym1 & 0x7F);
  // Trying the second symbol lets a key with '&' unshifted and '1' shifted become 49. If both
  // symbols are in the table, the earlier row decides, not the first symbol.
  for (const auto& row : ascii_mappings)
    if (row.ch == c0 || row.ch == c1) return row.vkey;
  return KEY_spare_vkey(keycode);
}

int KEY_char_for_sym(KeySym sym) { return KEY_keysym_to_unicode(sym); }

int KEY_override_char(int vkey, int ch)
{
  switch (vkey) {
    case 8:
    case 9:
    case 13:
    case 27:
      return vkey;
    // The arrows give 28 to 31 in the order left, right, up, down, which is not the order of their
    // virtual keys.
    case 37:
      return 28;
    case 38:
      return 30;
    case 39:
      return 29;
    case 40:
      return 31;
    case 110:
      return '.';
    default:
      break;
  }
  // Keypad digits count up from '0', so 100 types '4' whatever character was passed in.
  if (vkey >= 96 && vkey <= 105) return '0' + (vkey - 96);
  return ch;
}
