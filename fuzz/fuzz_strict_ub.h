#pragma once
// Included by a target whose code under test is clean of undefined
// behaviour: the first report of the undefined-behaviour checks ends the
// run, so the fuzzer keeps the input as a crash. Other targets let the
// checks report and go on.
extern "C" const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }
