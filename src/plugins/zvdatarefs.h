#pragma once
// The simulator's own data references: the record table gFunctionItems,
// generated at build time from datarefs.tsv beside this header, and its one
// registration with the plug-in manager.
#include "plugins/zvpm_function_items.h"

using FunctionItem = zvpm_function_item;

// Ends with a record whose name is null.
extern const FunctionItem gFunctionItems[];
extern const int gFunctionItemCount;

// Points the current-aircraft bindings at the user's aircraft; the flight
// state and design slots must exist.
void ZVDataRefs_InitStaticData();

// Registers the six custom tables (int, float, double, float array, int
// array, bytes), then every record of gFunctionItems and last the object
// animation and light values with the plug-in manager, after
// ZVDataRefs_InitStaticData. Returns the number it took.
int ZVDataRefs_Register();
