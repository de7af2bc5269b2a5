#pragma once
// One spelling per file: paths used as registry keys lose their steps into
// a folder and back out, so two spellings of one file share one entry.
#include <string>

// The path with every ".." component removed together with the component
// it climbs out of, and "." and empty components dropped: "a/b/../c" and
// "a/./c" become "a/c", "a/b/../../c" becomes "c". Only a whole ".."
// component climbs: "x/a/..b/c" stays as it is. A ".." with nothing left to
// climb over stays ("../x", "/../x"); a leading "/" and a trailing one are
// kept. A relative path that folds to nothing is ".".
std::string path_fold_parent_steps(const std::string& path);
