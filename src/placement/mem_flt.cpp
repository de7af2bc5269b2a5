/*
 * Copies a fixed list of flight fields to or from one float array; mem_flt walks the list and
 * mem_var picks the direction, so saving and restoring share the same order.
 */
#include "placement/mem_flt.h"

#include "fm/flt.h"

namespace {

constexpr int mem_store_size = 200;
float mem_store[mem_store_size];

}  // namespace

void mem_var(float& cell, int& value, int save)
{
  if (save)
    cell = static_cast<float>(value);
  else
    value = static_cast<int>(cell);
}

void mem_var(float& cell, float& value, int save)
{
  if (save)
    cell = value;
  else
    value = cell;
}

void mem_flt(flt_class& f, int save)
{
  // Cell 0 stays unused, and the fields together must fit into the remaining 199 cells.
  int n = 1;
  mem_var(mem_store[n++], f.team, save);
  for (int& c : f.com_freq) mem_var(mem_store[n++], c, save);
  for (auto& row : f.radio_power)
    for (int& p : row) mem_var(mem_store[n++], p, save);
  mem_var(mem_store[n++], f.transponder_code, save);
  mem_var(mem_store[n++], f.transponder_code_2, save);
  for (float& m : f.m_fuel) mem_var(mem_store[n++], m, save);
  mem_var(mem_store[n++], f.m_shift, save);
  mem_var(mem_store[n++], f.m_jettison, save);
  mem_var(mem_store[n++], f.m_fixed, save);
}
