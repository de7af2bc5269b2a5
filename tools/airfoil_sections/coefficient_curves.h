#pragma once
// The lift, drag and moment curves an airfoil's parameters describe, and the
// tables over the whole circle of angle of attack built from them: the same
// model the airfoil editor applies, so that it would regenerate these files
// unchanged.
#include "veh/aifl_one_class.h"

// Coefficients between -20 and +20 degrees.
float ret_cl(const aifl_one_class& f, float alpha);
float ret_cd(const aifl_one_class& f, float alpha);
float ret_cm(const aifl_one_class& f, float alpha);

// Fills cl, cd and cm from the parameters: the curves within +-20 degrees,
// beyond them a blend into flat-plate values (lift 1.17 sin 2a, drag up to
// 1.28 broadside, the section flying backwards past 90 degrees).
void gen_cl_cd_cm(aifl_one_class& f);
