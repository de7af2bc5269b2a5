/*
 * Defines the shared planet view object that plan.h declares.
 */
#include "windows/plan.h"

plan_class plan;
