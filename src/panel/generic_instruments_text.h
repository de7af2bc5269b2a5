#pragma once
// The vocabulary of the panel text: its enumeration tables and the one
// table of attribute keywords, each with its value form and the record
// member it fills. The reader looks keywords up here and the writer writes
// through the same entries, so the two directions cannot disagree.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "veh/veh_panl.h"

class xmap_class;

// The enumeration tables; a field stores the position of its name.
extern const std::span<const char* const> kLightMode;
extern const std::span<const char* const> kDeflectSrc;
extern const std::span<const char* const> kRadioType;
extern const std::span<const char* const> kRotaryType;
extern const std::span<const char* const> kCursorType;
extern const std::span<const char* const> kMapOrientation;
extern const std::span<const char* const> kMapLayer;  // a set: bit 2^n is the name at n

// "LIGHT_RHEOSTAT" picks one of this many instrument brightness controls,
// or -1 for always full brightness.
inline constexpr int panel_text_rheostats = 16;

enum class panel_field_kind {
  real,       // one float
  real_pair,  // two floats ("POS")
  integer,    // an int32 within [lo, hi]
  truncated,  // a real stored in an int32, truncated toward zero
  name,       // a name of `names`, stored as its position
  name_bits,  // names of `names`, stored as bits, one line each
  text,       // a 150-byte text; `integer` is its array index, if any
  show,       // a real and a 150-byte data reference with its array index
  escaped,    // a string of any length with line breaks escaped
  flag,       // no value: sets `bit` in `flags`, or an int32 to 1
  corners,    // eight floats
  key_frame,  // input, output and an optional power, appended
};

struct panel_text_field {
  const char* keyword;
  panel_field_kind kind;
  float veh_panl_class::* real = nullptr;
  float veh_panl_class::* real2 = nullptr;
  std::int32_t veh_panl_class::* integer = nullptr;
  char (veh_panl_class::* text)[panl_name_len] = nullptr;
  std::string veh_panl_class::* string = nullptr;
  unsigned char veh_panl_class::* flags = nullptr;
  int bit = 0;
  std::span<const char* const> names = {};
  std::int32_t lo = INT32_MIN;
  std::int32_t hi = INT32_MAX;
};

// Every attribute keyword; "GROUP", "END_GROUP" and the type names open
// and close records and are not in it.
extern const std::span<const panel_text_field> panel_text_fields;

// The attribute keyword's entry, null for a word that is none.
const panel_text_field* panel_text_field_named(std::string_view keyword);

// The corner members in the order the "CORNERS" line gives them.
extern float veh_panl_class::* const panel_text_corners[8];

// The position of the scanner's next word in the table, or 0 (with a log
// report of the line) when it is not there; the scanner stands after it.
int enum_convert(std::span<const char* const> table, xmap_class& file);
// 1 shifted left by that position, or 0 when the word is not in the table.
int enum_convert_bit(std::span<const char* const> table, xmap_class& file);

// Carriage returns to backslash-"r", then line feeds to backslash-"n".
void str_escape(std::string& text);
