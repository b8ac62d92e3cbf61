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
// (3) A file that exists keeps who may use it: its owner and group, all of
//     its mode bits (setuid, setgid and sticky too), its access control
//     list and its other extended attributes (every "user." one; of the
//     system's and security modules' own, those the user may set). A new
//     file gets what a plain new file gets in its folder (the umask, or the
//     folder's default access control list). The mode is checked after
//     every change of it: the kernel drops, without failing, a bit the
//     user may not set.
// (4) A file that nobody may write (no write bit at all, so also when run as
//     root), one the user may not write, a folder and anything else that is
//     no plain file is refused before anything is written, and so is a file
//     in a folder that does not exist (or below a file) or (for a rename)
//     that the user may not write; the message names the file or the folder
//     and the reason.
// (5) No temporary outlives the next successful write of the same file. A
//     temporary is named after its file (".api_config.xml.vantrel-tmp-" and
//     six random characters), is held locked while it is written, and one
//     that a killed run left is removed by the next write of that file. Only
//     plain files of that exact name, owned by the user and locked by no one,
//     are removed, so writes of one file at once never remove each other's.
// (6) A file that a rename cannot replace without changing who may use it,
//     or without splitting it from its other names, is written in place: a
//     file with more than one hard link (every name gets the new text), and
//     another user's file that the user may write (in a shared or sticky
//     folder such as /tmp, where the rename is not allowed or would make the
//     file the user's). The whole text is ready first, space for it is
//     reserved, and the old text is read and kept until the new one is on
//     disk; a failed write puts it back. Only a kill during such a write can
//     leave a mix of both. The file is locked while it is written, so two
//     such writes of one file never interleave. The kernel clears setuid,
//     and setgid where the group may run the file or the writer is not in
//     its group, on a write by anyone but root; a file is refused before
//     anything is written where the user could not set such a bit again:
//     another user's file, or the user's own setgid file of a group the
//     user is not in.
// (7) Files written together (a header and its source) are written under a
//     lock on each of their folders, so two such writes at once (two windows
//     generating into one folder) never leave the files of one beside those
//     of the other: the second waits for the first, up to `busy_wait`
//     (telling `waiting` as it waits), and then fails saying that the
//     folder is busy. A kill between the renames
//     of one write can still leave the set mixed. A folder the user cannot
//     open, or on a file system without locks, is written unlocked.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

// How long a write waits for another write of the same files to end.
inline constexpr std::chrono::milliseconds default_busy_wait{10000};

// Called often while a write waits for another write of the same files to
// end (up to `busy_wait`), and not otherwise: a window can show that the
// work goes on.
using write_waiting = std::function<void()>;

// Writes `contents` to `path` as promised above. On failure the target is
// untouched, false is returned and `error` (optional) says why.
bool write_file_whole(const std::string& path, const std::string& contents, std::string* error,
                      std::chrono::milliseconds busy_wait = default_busy_wait,
                      const write_waiting& waiting = nullptr);

struct file_to_write {
    std::string path;
    std::string contents;
};

// Writes files that belong together (a header and its source): every target
// is checked and every file goes to its temporary first, and only when all of
// them are written are they renamed over their targets, in order. A refused
// target or a failed write leaves every target untouched and no temporary
// behind.
bool write_files_whole(const std::vector<file_to_write>& files, std::string* error,
                       std::chrono::milliseconds busy_wait = default_busy_wait,
                       const write_waiting& waiting = nullptr);

// The name of the temporaries of the file `file_name` (no folder), without
// their six random characters: ".<file_name>.vantrel-tmp-", or, for a name
// too long to take the additions, ".<hash of the name>.vantrel-tmp-".
std::string temporary_prefix(const std::string& file_name);
