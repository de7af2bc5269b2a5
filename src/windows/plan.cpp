#include "windows/plan.h"

plan_class plan;

void plan_class::plan_plot(int) {}
