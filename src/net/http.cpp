#include "net/http.h"

http_class http;

// There is no transfer machinery yet: every request fails at once, which
// callers treat like a server that cannot be reached.
int http_class::net_check(int, const std::string&, const std::string&, const std::string&) { return http_failed; }
