// Writing files whole: a reader never sees a half-written file, and a failed
// write leaves the previous file as it was.
#pragma once

#include <string>
#include <vector>

// Writes `contents` to a temporary file in the target's folder, flushes it to
// disk and renames it over `path`. On failure the target is untouched, the
// temporary is removed, false is returned and `error` (optional) says why.
bool write_file_whole(const std::string& path, const std::string& contents, std::string* error);

struct file_to_write {
    std::string path;
    std::string contents;
};

// Writes files that belong together (a header and its source): every file
// goes to its temporary first, and only when all of them are written are they
// renamed over their targets, in order. A failed write leaves every target
// untouched and no temporary behind.
bool write_files_whole(const std::vector<file_to_write>& files, std::string* error);
