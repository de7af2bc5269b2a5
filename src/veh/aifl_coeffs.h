#pragma once
// The lift, drag and moment curves an airfoil's parameters describe, and the
// tables over the whole circle of angle of attack built from them: the model
// the airfoil editor applies and the install's airfoil generator writes.
#include "veh/aifl_one_class.h"

// Coefficients between -20 and +20 degrees.
float ret_cl(const aifl_one_class& f, float alpha);
float ret_cd(const aifl_one_class& f, float alpha);
float ret_cm(const aifl_one_class& f, float alpha);

// Fills cl, cd and cm from the parameters: the curves within +-20 degrees,
// beyond them a blend into flat-plate values (lift 1.17 sin 2a, drag up to
// 1.28 broadside, the section flying backwards past 90 degrees).
// False when some value came out NaN or infinite (the tables keep them).
bool gen_cl_cd_cm(aifl_one_class& f);

// 1 when x is NaN or infinite, else 0.
int check_nan(float x);

// A table value at any angle: linear between the rows around it, the end
// rows beyond the ends (above 179 degrees the 179-degree row).
float aifl_table_at(const float* table, float alpha);

// The lift, drag and lift-to-drag ratio of a finite wing of aspect ratio ar
// and span efficiency e built from the section, at wing angle alpha.
void get_3d_coeffs_afl(const aifl_one_class& f, float ar, float e, float alpha, float* cl, float* cd, float* ld);
