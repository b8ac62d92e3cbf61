#include "model/file_util.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <linux/capability.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr const char temporary_tag[] = ".vantrel-tmp-";
constexpr std::size_t random_characters = 6;
// The longest file name (not path) Linux file systems take.
constexpr std::size_t longest_file_name = 255;
// As the kernel's own limit on links followed in one path.
constexpr int most_link_hops = 40;
// Where the kernel keeps a file's POSIX access control list; copying it as
// it is keeps the list without a library to read it.
constexpr const char acl_attribute[] = "system.posix_acl_access";

bool fail(std::string* error, const std::string& what, int code)
{
    if (error)
        *error = what + ": " + std::strerror(code);
    return false;
}

bool refuse(std::string* error, const std::string& what)
{
    if (error)
        *error = what;
    return false;
}

bool write_all_at(int fd, const std::string& contents)
{
    const char* data = contents.data();
    std::size_t left = contents.size();
    off_t at = 0;
    while (left > 0) {
        const ssize_t written = ::pwrite(fd, data, left, at);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        at += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

bool read_all(int fd, std::string& contents)
{
    contents.clear();
    char buffer[65536];
    for (off_t at = 0;;) {
        const ssize_t got = ::pread(fd, buffer, sizeof buffer, at);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (got == 0)
            return true;
        contents.append(buffer, static_cast<std::size_t>(got));
        at += got;
    }
}

// The folder part of a path with its last "/" ("" for the current folder),
// and the name after it.
std::string folder_of(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string name_of(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The folder of `path` to open, and as a message names it.
std::string folder_to_open(const std::string& path)
{
    const std::string folder = folder_of(path);
    return folder.empty() ? "." : folder;
}

std::string shown_folder(const std::string& path)
{
    std::string folder = folder_of(path);
    if (folder.empty())
        return "the current folder";
    if (folder.size() > 1)
        folder.pop_back();
    return "the folder " + folder;
}

bool read_link(const std::string& path, std::size_t size_hint, std::string& target)
{
    std::vector<char> buffer(size_hint + 2);
    for (;;) {
        const ssize_t length = ::readlink(path.c_str(), buffer.data(), buffer.size());
        if (length < 0)
            return false;
        if (static_cast<std::size_t>(length) < buffer.size()) {
            target.assign(buffer.data(), static_cast<std::size_t>(length));
            return true;
        }
        buffer.resize(buffer.size() * 2);
    }
}

// A target as the user named it and the file that is really written.
struct target {
    std::string given;
    std::string path; // the end of its chain of links
    bool exists = false;
    struct stat st {};
    bool in_place = false; // written in place instead of replaced by a rename
};

// Follows the links at the end of `given`; a link to nothing leads to the new
// file it names.
bool resolve(const std::string& given, target& t, std::string* error)
{
    t = target();
    t.given = given;
    std::string path = given;
    for (int hop = 0;; ++hop) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) {
            if (errno != ENOENT && errno != ENOTDIR)
                return fail(error, "cannot look up " + given, errno);
            t.path = path;
            t.exists = false;
            return true;
        }
        if (!S_ISLNK(st.st_mode)) {
            t.path = path;
            t.exists = true;
            t.st = st;
            return true;
        }
        if (hop == most_link_hops)
            return fail(error, "cannot follow the links of " + given, ELOOP);
        std::string link;
        if (!read_link(path, static_cast<std::size_t>(st.st_size), link))
            return fail(error, "cannot read the link " + path, errno);
        path = !link.empty() && link[0] == '/' ? link : folder_of(path) + link;
    }
}

bool in_my_groups(gid_t group)
{
    if (group == ::getegid())
        return true;
    const int count = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(count, 0)));
    const int got = groups.empty() ? 0 : ::getgroups(count, groups.data());
    return std::find(groups.begin(), groups.begin() + std::max(got, 0), group) != groups.begin() + std::max(got, 0);
}

// Whether a new file made by the user can be given the owner and group of
// `st`: without that a rename would hand the file over to the user.
bool can_give_owner(const struct stat& st)
{
    return ::geteuid() == 0 || (st.st_uid == ::geteuid() && in_my_groups(st.st_gid));
}

// Whether the process holds the capability `which` (root does, unless it
// gave it up).
bool has_capability(int which)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return ::geteuid() == 0;
    return (data[which / 32].effective >> (which % 32)) & 1;
}

// The mode bits a write into the file clears, as the kernel clears them for
// a writer without the privilege to keep them: setuid always; setgid where
// the group may run the file, or the writer is not in its group.
mode_t cleared_by_a_write(const struct stat& st)
{
    if (has_capability(CAP_FSETID))
        return 0;
    mode_t cleared = st.st_mode & S_ISUID;
    if ((st.st_mode & S_ISGID) && ((st.st_mode & S_IXGRP) || !in_my_groups(st.st_gid)))
        cleared |= S_ISGID;
    return cleared;
}

// The mode bits the user may give the file: only its owner (or root) may
// change its mode, and the kernel drops setgid, without a word, from a mode
// given by a user outside the file's group.
mode_t settable_bits(const struct stat& st)
{
    if (st.st_uid != ::geteuid() && !has_capability(CAP_FOWNER))
        return 0;
    return in_my_groups(st.st_gid) || has_capability(CAP_FSETID) ? 07777 : 07777 & ~S_ISGID;
}

// "setuid", "setgid and sticky", ...
std::string bits_named(mode_t bits)
{
    std::vector<const char*> names;
    if (bits & S_ISUID)
        names.push_back("setuid");
    if (bits & S_ISGID)
        names.push_back("setgid");
    if (bits & S_ISVTX)
        names.push_back("sticky");
    if (bits & 0777)
        names.push_back("permission bits");
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text += std::string(i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return text;
}

std::string group_named(gid_t gid)
{
    std::vector<char> buffer(4096);
    struct group entry {};
    struct group* found = nullptr;
    while (::getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) == ERANGE && buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    return found && found->gr_name ? found->gr_name : std::to_string(gid);
}

std::string octal(mode_t mode)
{
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04o", static_cast<unsigned>(mode & 07777));
    return digits;
}

// Why the write would leave the file without a mode bit that the user
// could not set again, in place (where the write clears some) or by a
// rename (where a new file is given every bit); "" when it would not.
std::string bits_a_write_would_lose(const struct stat& st, bool in_place)
{
    const mode_t at_stake = in_place ? cleared_by_a_write(st) : st.st_mode & 07777;
    const mode_t lost = at_stake & ~settable_bits(st);
    if (lost == 0)
        return std::string();
    if (settable_bits(st) == 0)
        return "it is another user's file with " + bits_named(lost) +
               " set, which a write would clear and only its owner could set again";
    return "it is setgid for the group " + group_named(st.st_gid) + ", which this user is not in: " +
           (in_place ? "a write would clear setgid, and only a member of that group could set it again"
                     : "a new file could not be given setgid, which only a member of that group may set");
}

// The first part of `folder` (a path ending in "/") that is there but is no
// folder, and what it is; "" when there is none.
std::string part_that_is_no_folder(const std::string& folder)
{
    for (std::size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        struct stat st {};
        if (::stat(part.c_str(), &st) != 0)
            return std::string();
        if (!S_ISDIR(st.st_mode))
            return part + (S_ISREG(st.st_mode) ? " is a file, not a folder" : " is not a folder");
    }
    return std::string();
}

// Root may write any file, so a file without any write bit counts as one
// that someone meant to keep. A file is written in place where a rename
// would split its hard links or change its owner; a rename needs a folder
// the user may write.
bool check(target& t, std::string* error)
{
    if (t.given.empty())
        return fail(error, "no file name", ENOENT);
    struct stat folder {};
    if (::stat(folder_to_open(t.path).c_str(), &folder) != 0) {
        const int code = errno;
        const std::string file_part = code == ENOTDIR ? part_that_is_no_folder(folder_of(t.path)) : std::string();
        if (!file_part.empty())
            return refuse(error, "cannot write " + t.given + ": " + file_part);
        if (code == ENOENT || code == ENOTDIR)
            return refuse(error, "cannot write " + t.given + ": " + shown_folder(t.path) + " does not exist");
        return fail(error, "cannot write " + t.given + ": " + shown_folder(t.path) + " cannot be reached", code);
    }
    if (t.exists) {
        if (S_ISDIR(t.st.st_mode))
            return refuse(error, t.given + " is a folder");
        if (!S_ISREG(t.st.st_mode))
            return refuse(error, t.given + " is not a plain file");
        if ((t.st.st_mode & 0222) == 0 || ::faccessat(AT_FDCWD, t.path.c_str(), W_OK, AT_EACCESS) != 0)
            return refuse(error, t.given + " is read-only");
        t.in_place = t.st.st_nlink > 1 || !can_give_owner(t.st);
        const std::string lost = bits_a_write_would_lose(t.st, t.in_place);
        if (!lost.empty())
            return refuse(error, "cannot write " + t.given + ": " + lost);
    }
    if (!t.in_place && ::faccessat(AT_FDCWD, folder_to_open(t.path).c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        if (errno == EROFS)
            return refuse(error, "cannot write " + t.given + ": " + shown_folder(t.path) +
                                     " is on a read-only file system");
        if (errno == EACCES)
            return refuse(error, "cannot write " + t.given + ": " + shown_folder(t.path) + " is read-only");
        return fail(error, "cannot write " + t.given + ": " + shown_folder(t.path) + " cannot be written", errno);
    }
    return true;
}

// A 64-bit FNV-1a hash as 16 hex digits.
std::string hash_text(const std::string& text)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return digits;
}

// Six letters and digits, as mkstemp's.
std::string random_part()
{
    static const char characters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned char bytes[random_characters];
    if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
        // Without the system's randomness, the time and the process do:
        // O_EXCL keeps the name unique anyway.
        std::uint64_t seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                             (static_cast<std::uint64_t>(::getpid()) << 32);
        for (unsigned char& b : bytes) {
            seed = seed * 6364136223846793005ull + 1442695040888963407ull;
            b = static_cast<unsigned char>(seed >> 56);
        }
    }
    std::string part;
    for (unsigned char b : bytes)
        part += characters[b % (sizeof characters - 1)];
    return part;
}

struct staged_file {
    std::string temporary;
    int fd = -1; // kept open, and locked, until the renames are done
};

// Creates the target's temporary and locks it. A new target's temporary is
// made as a plain new file would be (the folder's default access list or the
// umask apply); an existing one's is private until it has the target's
// permissions. Until the lock is taken, another write's clean-up may take
// the new file for abandoned and remove it; a name that no longer leads to
// the file that was created is given up for a new one.
bool create_temporary(const target& t, staged_file& staged, std::string* error)
{
    // Beside the file, so that the rename stays within one file system and
    // is atomic.
    const std::string prefix = folder_of(t.path) + temporary_prefix(name_of(t.path));
    const mode_t mode = t.exists ? 0600 : 0666;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = prefix + random_part();
        const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return fail(error, "cannot create a temporary file in " + shown_folder(t.path) + " for " + t.given, errno);
        }
        // Without locks (some network file systems) the write goes on all
        // the same; a lock that someone else holds is a clean-up's.
        const bool taken_by_cleanup = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        struct stat created {};
        struct stat named {};
        if (!taken_by_cleanup && ::fstat(fd, &created) == 0 && ::lstat(name.c_str(), &named) == 0 &&
            created.st_dev == named.st_dev && created.st_ino == named.st_ino) {
            staged.temporary = name;
            staged.fd = fd;
            return true;
        }
        ::close(fd);
    }
    return fail(error, "cannot create a temporary file in " + shown_folder(t.path) + " for " + t.given, EEXIST);
}

// The value of the extended attribute `name` of `path` (the access list
// too, as the kernel stores it); false with `errno` set when it cannot be
// read (ENODATA: it has none).
bool read_attribute(const std::string& path, const char* name, std::vector<char>& value)
{
    for (;;) {
        const ssize_t size = ::getxattr(path.c_str(), name, nullptr, 0);
        if (size < 0)
            return false;
        value.resize(static_cast<std::size_t>(size));
        const ssize_t got = ::getxattr(path.c_str(), name, value.data(), value.size());
        if (got >= 0) {
            value.resize(static_cast<std::size_t>(got));
            return true;
        }
        if (errno != ERANGE) // else it grew meanwhile
            return false;
    }
}

// The target's access list; empty when it has none (or its file system
// keeps none).
bool read_acl(const std::string& path, std::vector<char>& acl, std::string* error, const std::string& given)
{
    if (read_attribute(path, acl_attribute, acl))
        return true;
    acl.clear();
    return errno == ENODATA || errno == ENOTSUP || fail(error, "cannot read the access list of " + given, errno);
}

// The names of the target's extended attributes that the user may see.
bool attribute_names(const std::string& path, std::vector<std::string>& names, std::string* error,
                     const std::string& given)
{
    names.clear();
    std::vector<char> list;
    for (;;) {
        const ssize_t size = ::listxattr(path.c_str(), nullptr, 0);
        if (size < 0)
            return errno == ENOTSUP || fail(error, "cannot list the extended attributes of " + given, errno);
        list.resize(static_cast<std::size_t>(size));
        const ssize_t got = ::listxattr(path.c_str(), list.data(), list.size());
        if (got >= 0) {
            list.resize(static_cast<std::size_t>(got));
            break;
        }
        if (errno != ERANGE)
            return fail(error, "cannot list the extended attributes of " + given, errno);
    }
    // Names, each ended by a NUL.
    for (std::size_t at = 0; at < list.size();) {
        const std::string name(list.data() + at, ::strnlen(list.data() + at, list.size() - at));
        if (!name.empty())
            names.push_back(name);
        at += name.size() + 1;
    }
    return true;
}

// Gives the temporary the target's extended attributes: every one in the
// user's own namespace ("user.") or it fails; of the others (kept by the
// system or a security module) those the user may set, the rest are left
// out without failing. The access list is given apart, and file
// capabilities are not given: a write of a file drops them.
bool give_attributes(const target& t, int fd, std::string* error)
{
    std::vector<std::string> names;
    if (!attribute_names(t.path, names, error, t.given))
        return false;
    std::vector<char> value;
    for (const std::string& name : names) {
        if (name == acl_attribute || name == "security.capability")
            continue;
        const bool users = name.compare(0, 5, "user.") == 0;
        if (!read_attribute(t.path, name.c_str(), value)) {
            if (errno == ENODATA || !users)
                continue;
            return fail(error, "cannot read the extended attribute " + name + " of " + t.given, errno);
        }
        if (::fsetxattr(fd, name.c_str(), value.data(), value.size(), 0) != 0 &&
            (users || (errno != EPERM && errno != EACCES && errno != ENOTSUP)))
            return fail(error, "cannot give the new " + t.given + " its extended attribute " + name, errno);
    }
    return true;
}

// The mode the file has now, to check what a change of mode gave: the
// kernel drops, without failing, a bit it does not let the user set.
bool mode_now(int fd, mode_t& mode)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return false;
    mode = st.st_mode & 07777;
    return true;
}

// Gives the temporary who may use the target: owner and group first (a
// change of owner clears setuid and setgid), then its extended attributes
// and access list, then every mode bit, which also sets the list's mask to
// the group bits it already shows; and checks that every bit was given.
bool give_permissions(const target& t, int fd, std::string* error)
{
    if ((t.st.st_uid != ::geteuid() || t.st.st_gid != ::getegid()) && ::fchown(fd, t.st.st_uid, t.st.st_gid) != 0)
        return fail(error, "cannot give the new " + t.given + " its owner and group", errno);
    if (!give_attributes(t, fd, error))
        return false;
    std::vector<char> acl;
    if (!read_acl(t.path, acl, error, t.given))
        return false;
    if (!acl.empty()) {
        if (::fsetxattr(fd, acl_attribute, acl.data(), acl.size(), 0) != 0)
            return fail(error, "cannot give the new " + t.given + " its access list", errno);
    } else if (::fremovexattr(fd, acl_attribute) != 0 && errno != ENODATA && errno != ENOTSUP) {
        // One inherited from the folder's default list.
        return fail(error, "cannot give the new " + t.given + " its permissions", errno);
    }
    const mode_t wanted = t.st.st_mode & 07777;
    mode_t given = 0;
    if (::fchmod(fd, wanted) != 0 || !mode_now(fd, given))
        return fail(error, "cannot give the new " + t.given + " its permissions", errno);
    if (given != wanted)
        return refuse(error, "cannot write " + t.given + ": the new file would get mode " + octal(given) +
                                 " instead of " + octal(wanted) + " (this user may not set its " +
                                 bits_named(wanted ^ given) + ")");
    return true;
}

// Writes `contents` to a new temporary beside the target, flushed to disk,
// with the target's permissions. They are given after the text: a write by
// anyone but root clears setuid (and setgid on a group-executable file).
bool stage(const target& t, const std::string& contents, staged_file& staged, std::string* error)
{
    if (!create_temporary(t, staged, error))
        return false;
    if (!write_all_at(staged.fd, contents))
        return fail(error, "cannot write " + t.given, errno);
    if (t.exists && !give_permissions(t, staged.fd, error))
        return false;
    if (::fsync(staged.fd) != 0)
        return fail(error, "cannot write " + t.given, errno);
    return true;
}

void discard(std::vector<staged_file>& staged, std::size_t first_to_remove)
{
    for (std::size_t i = 0; i < staged.size(); ++i) {
        if (i >= first_to_remove && !staged[i].temporary.empty())
            ::unlink(staged[i].temporary.c_str());
        if (staged[i].fd >= 0)
            ::close(staged[i].fd);
    }
    staged.clear();
}

// Takes an exclusive lock on `fd`, waiting up to `wait` while another holds
// it. A file system without locks counts as locked: the write goes on.
bool lock_within(int fd, std::chrono::milliseconds wait, const write_waiting& waiting)
{
    const auto deadline = std::chrono::steady_clock::now() + wait;
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return true;
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline)
            return false;
        if (waiting)
            waiting();
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
}

std::string waited(std::chrono::milliseconds wait)
{
    return wait.count() % 1000 == 0 ? std::to_string(wait.count() / 1000) + " s"
                                    : std::to_string(wait.count()) + " ms";
}

// Open descriptors, closed (and so unlocked) on the way out.
struct held_files {
    std::vector<int> fds;
    ~held_files()
    {
        for (int fd : fds)
            ::close(fd);
    }
};

// Locks the folders of the targets, each once, in one order for every
// writer, so two writers never wait for each other in a circle. A folder
// that cannot be opened is not locked.
bool lock_folders(const std::vector<target>& targets, std::chrono::milliseconds wait, const write_waiting& waiting,
                  held_files& held, std::string* error)
{
    struct folder {
        dev_t dev;
        ino_t ino;
        int fd;
        const target* first;
    };
    std::vector<folder> folders;
    for (const target& t : targets) {
        const int fd = ::open(folder_to_open(t.path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        struct stat st {};
        if (fd < 0)
            continue;
        held.fds.push_back(fd);
        if (::fstat(fd, &st) != 0)
            continue;
        const bool seen = std::any_of(folders.begin(), folders.end(),
                                      [&](const folder& f) { return f.dev == st.st_dev && f.ino == st.st_ino; });
        if (!seen)
            folders.push_back({st.st_dev, st.st_ino, fd, &t});
    }
    std::sort(folders.begin(), folders.end(),
              [](const folder& a, const folder& b) { return std::tie(a.dev, a.ino) < std::tie(b.dev, b.ino); });
    for (const folder& f : folders)
        if (!lock_within(f.fd, wait, waiting))
            return refuse(error, "cannot write " + f.first->given + ": another save or generation is writing into " +
                                     shown_folder(f.first->path) + " (waited " + waited(wait) + "); try again");
    return true;
}

// A file written in place: its descriptor, locked, and its old text, kept
// until the write is done.
struct in_place_file {
    const target* t = nullptr;
    const std::string* contents = nullptr;
    int fd = -1;
    std::string old_text;
    bool written = false;
};

bool open_in_place(in_place_file& f, std::chrono::milliseconds wait, const write_waiting& waiting, std::string* error)
{
    const target& t = *f.t;
    // Non-blocking: a pipe put in its place meanwhile is refused, not waited on.
    f.fd = ::open(t.path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (f.fd < 0)
        return fail(error, "cannot open " + t.given, errno);
    struct stat st {};
    if (::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode))
        return refuse(error, t.given + " is not a plain file");
    if (!lock_within(f.fd, wait, waiting))
        return refuse(error, "cannot write " + t.given + ": another save is writing it (waited " + waited(wait) +
                                 "); try again");
    if (!read_all(f.fd, f.old_text))
        return fail(error, "cannot read " + t.given + " before writing it", errno);
    return true;
}

bool put_text(int fd, const std::string& text)
{
    return write_all_at(fd, text) && ::ftruncate(fd, static_cast<off_t>(text.size())) == 0 && ::fsync(fd) == 0;
}

bool write_in_place(in_place_file& f, std::string* error)
{
    const std::string& contents = *f.contents;
    const std::string& given = f.t->given;
    // With the space reserved, a full disk stops the write before the old
    // text is touched.
    if (contents.size() > f.old_text.size() &&
        ::fallocate(f.fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(contents.size())) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS) {
        const int code = errno;
        (void)::ftruncate(f.fd, static_cast<off_t>(f.old_text.size()));
        return fail(error, "cannot write " + given, code);
    }
    if (put_text(f.fd, contents)) {
        f.written = true;
        // The write cleared setuid or setgid, which the check before it
        // found the user may set again; what was given is checked all the
        // same, since the kernel drops a bit it does not allow without a
        // word.
        const mode_t wanted = f.t->st.st_mode & 07777;
        mode_t now = wanted;
        if (!mode_now(f.fd, now) || (now != wanted && (::fchmod(f.fd, wanted) != 0 || !mode_now(f.fd, now))))
            return fail(error, "cannot give " + given + " its permissions again after writing it", errno);
        if (now != wanted) {
            const std::string why = "cannot write " + given + ": the write cleared its " + bits_named(wanted ^ now) +
                                    ", which this user may not set again (its mode is now " + octal(now) +
                                    ", was " + octal(wanted) + ")";
            f.written = !put_text(f.fd, f.old_text);
            return refuse(error, why + (f.written ? "; its old text could not be put back either"
                                                  : "; its old text was put back"));
        }
        return true;
    }
    const int code = errno;
    const std::string why = "cannot write " + given + ": " + std::strerror(code);
    if (put_text(f.fd, f.old_text))
        return refuse(error, why + "; its old text was put back");
    return refuse(error, why + "; its old text could not be put back either: " + std::strerror(errno));
}

// Puts the old text back into files already written in place, as a failed
// write of their set leaves every file as it was.
void restore(std::vector<in_place_file>& files)
{
    for (in_place_file& f : files)
        if (f.written)
            f.written = !put_text(f.fd, f.old_text);
}

// Removes `path` if it is provably a temporary left by a run that ended: a
// plain file of ours that no one holds locked. Nothing else is opened.
void remove_if_abandoned(const std::string& path)
{
    struct stat named {};
    if (::lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode) || named.st_uid != ::geteuid())
        return;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat opened {};
    struct stat now {};
    if (::fstat(fd, &opened) == 0 && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(path.c_str(), &now) == 0 && now.st_dev == opened.st_dev &&
        now.st_ino == opened.st_ino)
        ::unlink(path.c_str());
    ::close(fd);
}

bool is_random_part(const char* text)
{
    for (std::size_t i = 0; i < random_characters; ++i) {
        const char c = text[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return text[random_characters] == '\0';
}

// Temporaries of `path` that a killed run left behind.
void remove_abandoned_temporaries(const std::string& path)
{
    const std::string folder = folder_of(path);
    const std::string prefix = temporary_prefix(name_of(path));
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        if (std::strncmp(name, prefix.c_str(), prefix.size()) == 0 && std::strlen(name) == prefix.size() + random_characters &&
            is_random_part(name + prefix.size()))
            remove_if_abandoned(folder + name);
    }
    ::closedir(dir);
}

bool examine(const std::vector<file_to_write>& files, std::vector<target>& targets, std::string* error)
{
    targets.assign(files.size(), target());
    for (std::size_t i = 0; i < files.size(); ++i)
        if (!resolve(files[i].path, targets[i], error) || !check(targets[i], error))
            return false;
    return true;
}

} // namespace

std::string temporary_prefix(const std::string& file_name)
{
    std::string prefix = "." + file_name + temporary_tag;
    if (prefix.size() + random_characters <= longest_file_name)
        return prefix;
    return "." + hash_text(file_name) + temporary_tag;
}

bool write_files_whole(const std::vector<file_to_write>& files, std::string* error, std::chrono::milliseconds busy_wait,
                       const write_waiting& waiting)
{
    std::vector<target> targets;
    if (!examine(files, targets, error))
        return false;
    held_files folder_locks;
    if (files.size() > 1) {
        if (!lock_folders(targets, busy_wait, waiting, folder_locks, error))
            return false;
        // As the files are now that no other write of the set is under way.
        if (!examine(files, targets, error))
            return false;
    }

    // In place: each file once, locked in one order for every writer.
    std::vector<in_place_file> in_place;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!targets[i].in_place)
            continue;
        in_place_file f;
        f.t = &targets[i];
        f.contents = &files[i].contents;
        in_place.push_back(std::move(f));
    }
    std::stable_sort(in_place.begin(), in_place.end(), [](const in_place_file& a, const in_place_file& b) {
        return std::tie(a.t->st.st_dev, a.t->st.st_ino) < std::tie(b.t->st.st_dev, b.t->st.st_ino);
    });
    held_files in_place_fds;
    for (std::size_t k = 0; k < in_place.size(); ++k) {
        in_place_file& f = in_place[k];
        const bool again = k > 0 && in_place[k - 1].t->st.st_dev == f.t->st.st_dev &&
                           in_place[k - 1].t->st.st_ino == f.t->st.st_ino;
        if (again) {
            f.fd = in_place[k - 1].fd;
            f.old_text = in_place[k - 1].old_text;
            continue;
        }
        const bool opened = open_in_place(f, busy_wait, waiting, error);
        if (f.fd >= 0)
            in_place_fds.fds.push_back(f.fd);
        if (!opened)
            return false;
    }

    std::vector<staged_file> staged(files.size());
    for (std::size_t i = 0; i < files.size(); ++i)
        if (!targets[i].in_place && !stage(targets[i], files[i].contents, staged[i], error)) {
            discard(staged, 0);
            return false;
        }
    for (in_place_file& f : in_place)
        if (!write_in_place(f, error)) {
            restore(in_place);
            discard(staged, 0);
            return false;
        }
    for (std::size_t i = 0; i < files.size(); ++i)
        if (!targets[i].in_place && std::rename(staged[i].temporary.c_str(), targets[i].path.c_str()) != 0) {
            const int code = errno;
            restore(in_place);
            discard(staged, i);
            return fail(error, "cannot replace " + files[i].path, code);
        }
    for (const target& t : targets)
        remove_abandoned_temporaries(t.path);
    discard(staged, staged.size());
    return true;
}

bool write_file_whole(const std::string& path, const std::string& contents, std::string* error,
                      std::chrono::milliseconds busy_wait, const write_waiting& waiting)
{
    return write_files_whole({{path, contents}}, error, busy_wait, waiting);
}
