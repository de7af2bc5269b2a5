#include "fm/flt.h"

void flt_class::inc_mass_mi(float*, float*, float*, float, float, float, float, const char*) {}
void flt_class::line_build_forces(float, float, float, float, float, float, float) {}
void flt_class::line_get_angles(float, float, float, float, float, float, float*, float*, float*, float*) {}
void flt_class::aero_forcerep(const char*) {}
void flt_class::gear_forcerep(const char*) {}
void flt_class::prop_forcerep(const char*) {}
