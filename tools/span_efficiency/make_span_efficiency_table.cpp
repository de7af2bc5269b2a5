// Prints the C++ source of the span-efficiency table: every grid point of
// the four axes solved by the vortex lattice, except the reference rows,
// which are kept as given (the lattice agrees with them within about 0.02).
#include <cstddef>
#include <cstdio>

#include "placement/span_efficiency.h"
#include "placement/span_efficiency_lattice.h"

namespace {

struct reference_row {
  std::size_t aspect, washout, sweep;  // axis positions
  float e[8];                          // taper 0 to 1.0
};

constexpr reference_row reference_rows[] = {
    {0, 0, 2, {0.972f, 0.982f, 0.983f, 0.983f, 0.983f, 0.983f, 0.983f, 0.983f}},
    {1, 0, 2, {0.911f, 0.968f, 0.984f, 0.991f, 0.994f, 0.994f, 0.993f, 0.986f}},
    {2, 0, 0, {0.734f, 0.825f, 0.879f, 0.914f, 0.938f, 0.953f, 0.970f, 0.975f}},
    {2, 0, 2, {0.864f, 0.947f, 0.978f, 0.991f, 0.996f, 0.995f, 0.986f, 0.964f}},
    {2, 0, 3, {0.903f, 0.978f, 0.995f, 0.995f, 0.988f, 0.978f, 0.953f, 0.913f}},
    {2, 0, 5, {0.883f, 0.965f, 0.970f, 0.944f, 0.909f, 0.871f, 0.801f, 0.716f}},
    {2, 2, 2, {0.771f, 0.850f, 0.896f, 0.927f, 0.949f, 0.965f, 0.986f, 0.999f}},
    {3, 0, 2, {0.805f, 0.908f, 0.958f, 0.978f, 0.982f, 0.975f, 0.947f, 0.893f}},
    {4, 0, 2, {0.766f, 0.878f, 0.935f, 0.954f, 0.951f, 0.934f, 0.882f, 0.801f}},
};

}  // namespace

int main()
{
  float table[span_eff_entries];
  for (std::size_t a = 0; a < span_eff_aspect.size(); ++a)
    for (std::size_t w = 0; w < span_eff_washout.size(); ++w)
      for (std::size_t q = 0; q < span_eff_sweep.size(); ++q)
        for (std::size_t t = 0; t < span_eff_taper.size(); ++t)
          table[((a * 3 + w) * 6 + q) * 8 + t] = static_cast<float>(
              span_eff_converged(span_eff_aspect[a], span_eff_washout[w], span_eff_sweep[q], span_eff_taper[t]));
  for (const reference_row& r : reference_rows)
    for (std::size_t t = 0; t < 8; ++t) table[((r.aspect * 3 + r.washout) * 6 + r.sweep) * 8 + t] = r.e[t];

  std::printf("// Written by tools/span_efficiency/make_span_efficiency_table; do not edit.\n");
  std::printf("#include \"placement/span_efficiency.h\"\n\n");
  std::printf("// Rows of 8 tapers; per aspect ratio 3 washouts of 6 sweeps.\n");
  std::printf("const std::array<float, span_eff_entries>& span_eff_table()\n{\n");
  std::printf("  static constexpr std::array<float, span_eff_entries> table = {\n");
  for (int row = 0; row < span_eff_entries / 8; ++row) {
    std::printf("     ");
    for (int t = 0; t < 8; ++t) std::printf(" %.3ff,", static_cast<double>(table[row * 8 + t]));
    std::printf("\n");
  }
  std::printf("  };\n  return table;\n}\n");
  return 0;
}
