// Writing files whole: a reader never sees a half-written file, and a failed
// write leaves the previous file as it was.
//
// Every file the tool writes goes through here, which keeps these promises:
// (1) The named file is replaced whole or not at all: the new text goes to a
//     temporary beside it, is flushed to disk and renamed over it. A failure
//     leaves the old file as it was and removes the temporary.
// (2) A symbolic link is written through: the file it names (at the end of a
//     chain of links) gets the new text, its temporary lives beside that
//     file, and the link stays a link.
// (3) A file that exists keeps its permission bits (a private 0600 file
//     stays private) and, where the system allows it, its owner and group.
//     A new file gets the permissions the umask gives.
// (4) A file that nobody may write (no write bit at all, so also when run as
//     root), one the user may not write, a folder and anything else that is
//     no plain file is refused before anything is written.
// (5) No temporary outlives the next successful write of the same file. A
//     temporary is named after its file (".api_config.xml.vantrel-tmp-" and
//     six random characters), is held locked while it is written, and one
//     that a killed run left is removed by the next write of that file. Only
//     plain files of that exact name, owned by the user and locked by no one,
//     are removed, so writes of one file at once never remove each other's.
#pragma once

#include <string>
#include <vector>

// Writes `contents` to `path` as promised above. On failure the target is
// untouched, false is returned and `error` (optional) says why.
bool write_file_whole(const std::string& path, const std::string& contents, std::string* error);

struct file_to_write {
    std::string path;
    std::string contents;
};

// Writes files that belong together (a header and its source): every target
// is checked and every file goes to its temporary first, and only when all of
// them are written are they renamed over their targets, in order. A refused
// target or a failed write leaves every target untouched and no temporary
// behind.
bool write_files_whole(const std::vector<file_to_write>& files, std::string* error);

// The name of the temporaries of the file `file_name` (no folder), without
// their six random characters: ".<file_name>.vantrel-tmp-", or, for a name
// too long to take the additions, ".<hash of the name>.vantrel-tmp-".
std::string temporary_prefix(const std::string& file_name);
