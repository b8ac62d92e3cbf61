// Writing files whole: a reader never sees a half-written file, and a failed
// write leaves the previous file as it was.
#pragma once

#include <string>

// Writes `contents` to a temporary file in the target's folder, flushes it to
// disk and renames it over `path`. On failure the target is untouched, the
// temporary is removed, false is returned and `error` (optional) says why.
bool write_file_whole(const std::string& path, const std::string& contents, std::string* error);
