// Screens that are a fixed arrangement of plain fields keep them as one
// table each, drawn top to bottom in the table's order.
#pragma once

class veh_class;

struct hwr_field {
  enum kind_t { number, ranged, length, check, count } kind;
  float x, y;
  float* (*value)(veh_class&);  // number, ranged and length fields
  int* (*flag)(veh_class&);     // check boxes and counts
  int digits, decimals;
  int neg_ok;    // number and length fields: negative values allowed
  float lo, hi;  // ranged fields
  char axis;     // length fields: 'x', 'y', 'z' or '-'
  const char* label;
};

// The fields of the table, each label translated; true when the user
// edited one of them in this frame.
bool hwr_draw_fields(veh_class& acf, const hwr_field* fields, int count);

template <int N>
bool hwr_draw_fields(veh_class& acf, const hwr_field (&fields)[N])
{
  return hwr_draw_fields(acf, fields, N);
}

// Table rows: FLT plain number, RNG number with a range, LEN length, CHK
// check box on an int flag, INT a count. `f` is the field's expression on the design `a`.
#define HWR_FLT(x, y, f, d, dec, neg, label)                                                             \
  {                                                                                                      \
    hwr_field::number, x, y, [](veh_class& a) { return &(a.f); }, nullptr, d, dec, neg, 0, 0, '-', label \
  }
#define HWR_RNG(x, y, f, d, dec, lo, hi, label)                                                          \
  {                                                                                                      \
    hwr_field::ranged, x, y, [](veh_class& a) { return &(a.f); }, nullptr, d, dec, 0, lo, hi, '-', label \
  }
#define HWR_LEN(x, y, f, d, dec, neg, axis, label)                                                        \
  {                                                                                                       \
    hwr_field::length, x, y, [](veh_class& a) { return &(a.f); }, nullptr, d, dec, neg, 0, 0, axis, label \
  }
#define HWR_CHK(x, y, f, label)                                                                     \
  {                                                                                                 \
    hwr_field::check, x, y, nullptr, [](veh_class& a) { return &(a.f); }, 0, 0, 0, 0, 0, '-', label \
  }
#define HWR_INT(x, y, f, d, label)                                                                  \
  {                                                                                                 \
    hwr_field::count, x, y, nullptr, [](veh_class& a) { return &(a.f); }, d, 0, 0, 0, 0, '-', label \
  }
