// Writes the magnetic-variation grid source (src/fm/fm_mag_var_table.cpp):
// the declination of the Earth's main field at sea level on a 5-degree
// latitude/longitude grid, in the simulator's sign (westerly positive, the
// amount added to a true direction to get a magnetic one).
//
// The field is the World Magnetic Model 2020 main field, epoch 2020.0, a
// public-domain work of the US government (NOAA NCEI and the British
// Geological Survey). Only the Gauss coefficients of degrees 1 to 6 are
// embedded: they carry almost all of the declination at the surface, and
// the higher degrees add a fraction of a degree that a 5-degree grid read
// by bilinear interpolation cannot show anyway. No secular variation is
// applied: the grid is the field of the epoch.
//
//   make_mag_var_grid > src/fm/fm_mag_var_table.cpp
#include <cmath>
#include <cstdio>

namespace {

constexpr int max_degree = 6;

struct gauss_term {
  int n, m;
  double g, h;  // nanotesla
};

// WMM2020, epoch 2020.0, degrees 1 to 6.
constexpr gauss_term wmm2020[] = {
    {1, 0, -29404.5, 0.0},  {1, 1, -1450.7, 4652.9},
    {2, 0, -2500.0, 0.0},   {2, 1, 2982.0, -2991.6},  {2, 2, 1676.8, -734.8},
    {3, 0, 1363.9, 0.0},    {3, 1, -2381.0, -82.2},   {3, 2, 1236.2, 241.8},   {3, 3, 525.7, -542.9},
    {4, 0, 903.1, 0.0},     {4, 1, 809.4, 282.0},     {4, 2, 86.2, -158.4},    {4, 3, -309.4, 199.8},
    {4, 4, 47.9, -350.1},
    {5, 0, -234.4, 0.0},    {5, 1, 363.1, 47.7},      {5, 2, 187.8, 208.4},    {5, 3, -140.7, -121.3},
    {5, 4, -151.2, 32.2},   {5, 5, 13.7, 99.1},
    {6, 0, 65.9, 0.0},      {6, 1, 65.6, -19.1},      {6, 2, 73.0, 25.0},      {6, 3, -121.5, 52.7},
    {6, 4, -36.2, -64.4},   {6, 5, 13.5, 9.0},        {6, 6, -64.7, 68.1},
};

constexpr double pi = 3.14159265358979323846;
constexpr double deg = pi / 180.0;
constexpr double ref_radius_km = 6371.2;      // the model's reference radius
constexpr double wgs84_a_km = 6378.137;
constexpr double wgs84_f = 1.0 / 298.257223563;

double factorial(int k)
{
  double f = 1.0;
  for (int i = 2; i <= k; ++i) f *= i;
  return f;
}

// Schmidt semi-normalised associated Legendre function of sin(phi) and its
// derivative with respect to phi (geocentric latitude).
void legendre(int n, int m, double phi, double* p, double* dp)
{
  const double x = std::sin(phi);
  const double c = std::cos(phi);
  // Unnormalised P_k^m for k = m .. n, without the Condon-Shortley phase.
  double pmm = 1.0;
  for (int i = 1; i <= m; ++i) pmm *= (2.0 * i - 1.0) * c;
  double prev = 0.0;  // P_{k-1}^m
  double cur = pmm;   // P_k^m
  for (int k = m + 1; k <= n; ++k) {
    const double next = ((2.0 * k - 1.0) * x * cur - (k + m - 1.0) * prev) / (k - m);
    prev = cur;
    cur = next;
  }
  const double schmidt = m == 0 ? 1.0 : std::sqrt(2.0 * factorial(n - m) / factorial(n + m));
  *p = cur * schmidt;
  *dp = -(n * x * cur - (n + m) * prev) / c * schmidt;
}

// Declination east of true north (degrees) at sea level.
double declination_east(double lat_deg, double lon_deg)
{
  const double lat = lat_deg * deg;
  const double lon = lon_deg * deg;
  const double e2 = wgs84_f * (2.0 - wgs84_f);
  const double rc = wgs84_a_km / std::sqrt(1.0 - e2 * std::sin(lat) * std::sin(lat));
  const double p = rc * std::cos(lat);
  const double z = rc * (1.0 - e2) * std::sin(lat);
  const double r = std::sqrt(p * p + z * z);
  const double phi = std::asin(z / r);  // geocentric latitude

  double north = 0.0, east = 0.0, down = 0.0;
  for (const gauss_term& t : wmm2020) {
    if (t.n > max_degree) continue;
    double pnm = 0.0, dpnm = 0.0;
    legendre(t.n, t.m, phi, &pnm, &dpnm);
    const double k = std::pow(ref_radius_km / r, t.n + 2);
    const double cm = std::cos(t.m * lon);
    const double sm = std::sin(t.m * lon);
    north += -k * (t.g * cm + t.h * sm) * dpnm;
    east += k * t.m * (t.g * sm - t.h * cm) * pnm / std::cos(phi);
    down += -(t.n + 1.0) * k * (t.g * cm + t.h * sm) * pnm;
  }
  // Geocentric north and down turned to the local vertical of the ellipsoid.
  const double tilt = phi - lat;
  const double north_geodetic = north * std::cos(tilt) - down * std::sin(tilt);
  return std::atan2(east, north_geodetic) / deg;
}

}  // namespace

int main()
{
  constexpr int rows = 37;
  constexpr int cols = 73;
  // At the poles every meridian's north is a different direction: take the
  // field just off the pole so each column keeps its own meridian.
  constexpr double pole_offset_deg = 1e-4;
  std::printf("// Written by tools/mag_var_grid/make_mag_var_grid; do not edit.\n");
  std::printf("// World Magnetic Model 2020 main field (degrees 1 to 6) at epoch 2020.0.\n");
  std::printf("#include \"fm/fm_mag_var.h\"\n\n");
  std::printf("// Rows from latitude -90 to 90, columns from longitude -180 to 180, every\n");
  std::printf("// 5 degrees; degrees, westerly positive.\n");
  std::printf("const float raw_mag_var[mag_var_rows][mag_var_cols] = {\n");
  for (int row = 0; row < rows; ++row) {
    double lat = -90.0 + 5.0 * row;
    if (row == 0) lat += pole_offset_deg;
    if (row == rows - 1) lat -= pole_offset_deg;
    std::printf("    {");
    double first = 0.0;
    for (int col = 0; col < cols; ++col) {
      // The last column is the first one again, so both ends agree exactly.
      double v = col == cols - 1 ? first : -declination_east(lat, -180.0 + 5.0 * col);
      if (col == 0) first = v;
      if (std::fabs(v) < 0.05) v = 0.0;  // no "-0.0"
      std::printf("%s%.1ff", col == 0 ? "" : (col % 12 == 0 ? ",\n     " : ", "), v);
    }
    std::printf("},\n");
  }
  std::printf("};\n");
  return 0;
}
