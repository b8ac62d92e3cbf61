#include "model/file_util.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char temporary_tag[] = ".vantrel-tmp-";
constexpr std::size_t random_characters = 6; // mkstemp's "XXXXXX"
// The longest file name (not path) Linux file systems take.
constexpr std::size_t longest_file_name = 255;
// As the kernel's own limit on links followed in one path.
constexpr int most_link_hops = 40;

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

bool write_all(int fd, const std::string& contents)
{
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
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
};

// Follows the links at the end of `given`; a link to nothing leads to the new
// file it names.
bool resolve(const std::string& given, target& t, std::string* error)
{
    t.given = given;
    std::string path = given;
    for (int hop = 0;; ++hop) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) {
            if (errno != ENOENT)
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

// Root may write any file, so a file without any write bit counts as one
// that someone meant to keep.
bool check(const target& t, std::string* error)
{
    if (t.given.empty())
        return fail(error, "no file name", ENOENT);
    if (!t.exists)
        return true;
    if (S_ISDIR(t.st.st_mode))
        return refuse(error, t.given + " is a folder");
    if (!S_ISREG(t.st.st_mode))
        return refuse(error, t.given + " is not a plain file");
    if ((t.st.st_mode & 0222) == 0 || ::faccessat(AT_FDCWD, t.path.c_str(), W_OK, AT_EACCESS) != 0)
        return refuse(error, t.given + " is read-only");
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

struct staged_file {
    std::string temporary;
    int fd = -1; // kept open, and locked, until the renames are done
};

// Creates the target's temporary and locks it. Until the lock is taken,
// another write's clean-up may take the new file for abandoned and remove
// it; a name that no longer leads to the file that was created is given up
// for a new one.
bool create_temporary(const target& t, staged_file& staged, std::string* error)
{
    // Beside the file, so that the rename stays within one file system and
    // is atomic.
    const std::string pattern = folder_of(t.path) + temporary_prefix(name_of(t.path)) + "XXXXXX";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        const int fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0)
            return fail(error, "cannot create a temporary file for " + t.given, errno);
        // Without locks (some network file systems) the write goes on all
        // the same; a lock that someone else holds is a clean-up's.
        const bool taken_by_cleanup = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        struct stat created {};
        struct stat named {};
        if (!taken_by_cleanup && ::fstat(fd, &created) == 0 && ::lstat(name.data(), &named) == 0 &&
            created.st_dev == named.st_dev && created.st_ino == named.st_ino) {
            staged.temporary = name.data();
            staged.fd = fd;
            return true;
        }
        ::close(fd);
    }
    return fail(error, "cannot create a temporary file for " + t.given, EEXIST);
}

// Writes `contents` to a new temporary beside the target, flushed to disk,
// with the target's permissions.
bool stage(const target& t, const std::string& contents, staged_file& staged, std::string* error)
{
    if (!create_temporary(t, staged, error))
        return false;
    const int fd = staged.fd;

    if (t.exists) {
        // Another owner's file stays theirs where the system allows it (as
        // root), else it keeps at least its group; a refusal leaves the new
        // file ours, as any file we create would be.
        if (t.st.st_uid != ::geteuid() || t.st.st_gid != ::getegid()) {
            const bool kept = ::fchown(fd, t.st.st_uid, t.st.st_gid) == 0 ||
                              ::fchown(fd, static_cast<uid_t>(-1), t.st.st_gid) == 0;
            (void)kept;
        }
        ::fchmod(fd, t.st.st_mode & 0777);
    } else {
        // mkstemp makes the file private; give it the permissions a plain
        // new file would get.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }

    if (!write_all(fd, contents) || ::fsync(fd) != 0)
        return fail(error, "cannot write " + t.given, errno);
    return true;
}

void discard(std::vector<staged_file>& staged, std::size_t first_to_remove)
{
    for (std::size_t i = 0; i < staged.size(); ++i) {
        if (i >= first_to_remove)
            ::unlink(staged[i].temporary.c_str());
        ::close(staged[i].fd);
    }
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

} // namespace

std::string temporary_prefix(const std::string& file_name)
{
    std::string prefix = "." + file_name + temporary_tag;
    if (prefix.size() + random_characters <= longest_file_name)
        return prefix;
    return "." + hash_text(file_name) + temporary_tag;
}

bool write_files_whole(const std::vector<file_to_write>& files, std::string* error)
{
    std::vector<target> targets(files.size());
    for (std::size_t i = 0; i < files.size(); ++i)
        if (!resolve(files[i].path, targets[i], error) || !check(targets[i], error))
            return false;

    std::vector<staged_file> staged;
    staged.reserve(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        staged.emplace_back();
        if (!stage(targets[i], files[i].contents, staged.back(), error)) {
            discard(staged, 0);
            return false;
        }
    }
    for (std::size_t i = 0; i < files.size(); ++i)
        if (std::rename(staged[i].temporary.c_str(), targets[i].path.c_str()) != 0) {
            const int code = errno;
            discard(staged, i);
            return fail(error, "cannot replace " + files[i].path, code);
        }
    for (const target& t : targets)
        remove_abandoned_temporaries(t.path);
    discard(staged, staged.size());
    return true;
}

bool write_file_whole(const std::string& path, const std::string& contents, std::string* error)
{
    return write_files_whole({{path, contents}}, error);
}
