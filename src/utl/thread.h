#pragma once
// Thin layer over POSIX threads. Every thread of the program is started
// through the shell's thread wrapper, which alone calls UTL_thread_create.
#include <pthread.h>

#include <type_traits>

static_assert(std::is_same_v<pthread_t, unsigned long>, "thread identifiers are kept as unsigned long");

using UTL_thread_func = void* (*)(void*);

// Starts a joinable thread with default attributes; the identifier lands in
// `id` and is copied into `id_copy1` and `id_copy2`. Failure is fatal.
void UTL_thread_create(UTL_thread_func func, void* arg, unsigned long* id, unsigned long* id_copy1,
                       unsigned long* id_copy2);

// Waits for the thread to end and returns its result; 0 when the join
// itself failed (logged).
unsigned long UTL_thread_join(unsigned long* id, void* unused);

[[noreturn]] void UTL_thread_exit(void* result);

// Asks the system to cancel the thread; returns the system's result code.
int UTL_thread_murder(unsigned long* id);

unsigned long UTL_get_current_thread();

// Does nothing for 0 or a negative value.
void UTL_sleep(int milliseconds);
