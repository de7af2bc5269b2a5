#pragma once
// The custom data references: values that are no one field (codes
// translated both ways, sums, positions converted, writes that run a
// command or fan out). Six tables, one per value type, generated from
// datarefs.tsv; every row carries a selector that registration hands the
// manager as the row's reference constant and the dispatchers switch on.
#include <cstdint>

struct CustomItem {
  const char* name;
  int writable;  // offered for writing; the dispatchers' write cases decide
  int selector;
};

struct CustomArrayItem {
  const char* name;
  int writable;
  int size;  // the element count named with the row; the dispatchers bound the requests
  int selector;
};

// Each ends with a record whose name is null.
extern const CustomItem gCustomIntItems[];
extern const CustomItem gCustomFloatItems[];
extern const CustomItem gCustomDoubleItems[];
extern const CustomArrayItem gCustomFloatArrayItems[];
extern const CustomArrayItem gCustomIntArrayItems[];
extern const CustomArrayItem gCustomByteArrayItems[];

inline int dr_selector(void* ref) { return static_cast<int>(reinterpret_cast<std::intptr_t>(ref)); }
inline void* dr_refcon(int selector) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(selector)); }

// A selector without a case reads 0 (or an empty array) and ignores writes.
int ZVGetIntDataCustom(void* ref);
void ZVSetIntDataCustom(void* ref, int value);
float ZVGetFloatDataCustom(void* ref);
void ZVSetFloatDataCustom(void* ref, float value);
double ZVGetDoubleDataCustom(void* ref);
void ZVSetDoubleDataCustom(void* ref, double value);
int ZVGetFloatArrayDataCustom(void* ref, float* values, int offset, int count);
void ZVSetFloatArrayDataCustom(void* ref, float* values, int offset, int count);
int ZVGetIntArrayDataCustom(void* ref, int* values, int offset, int count);
void ZVSetIntArrayDataCustom(void* ref, int* values, int offset, int count);
int ZVGetByteArrayDataCustom(void* ref, void* values, int offset, int count);
void ZVSetByteArrayDataCustom(void* ref, void* values, int offset, int count);

// The failure item a failure-mode row addresses, or -1 for another selector.
int dr_failure_item(int selector);

// Runs a built-in command once, pressed and released within the frame.
void dr_run_command_once(int command);
