#pragma once
// Every thread but the main one starts here. The wrapper hands the new
// thread its start parameters safely, catches whatever escapes its function
// and forwards it to the main thread as an exce_class, which the main
// thread reports in its next frame. The same layer knows the main thread
// and owns the worker pool.
#include "shell/exce_class.h"
#include "utl/thread.h"

class UTL_threadpool;

// The one worker pool: made by THREAD_make_workers, null after
// THREAD_shutdown.
extern UTL_threadpool* g_threadpool;

// Main thread, once, before any other thread exists.
void THREAD_init();
int THREAD_is_inited();
int THREAD_is_main_thread();

// Starts `func(arg)` on a new thread and returns once the thread has taken
// its start parameters; the three out-slots then hold its identifier.
// `wants_gl` asks for a loading context shared with the main one, made on
// the creating thread and current on the new one; when either fails,
// threaded OpenGL is switched off and the thread runs without.
void THREAD_create(UTL_thread_func func, void* arg, unsigned long* id, unsigned long* id_copy1,
                   unsigned long* id_copy2, int wants_gl);

// A warning is queued and the caller goes on; t_exit and t_crash are queued
// and, off the main thread, end the calling thread; other kinds are dropped.
void THREAD_send_exception(const exce_class& e);
// Main thread: reports every forwarded fatal exception (which ends the
// program) and, when `also_warnings` is nonzero, every forwarded warning.
void THREAD_check_exception(int also_warnings);

// The pool's worker count for `processors` CPUs, after "--num_workers" and
// the availability of threaded OpenGL.
int THREAD_worker_count(int processors);
// Creates the worker pool and the main-thread run loop; logs the CPU count.
void THREAD_make_workers();
// Destroys the pool, the run loop and the forwarded-exception queues.
void THREAD_shutdown();
