#include "model/file_util.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

bool fail(std::string* error, const std::string& what, int code)
{
    if (error)
        *error = what + ": " + std::strerror(code);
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

} // namespace

namespace {

// Writes `contents` to a new temporary file beside `path`, flushed to disk;
// its name goes to `temporary`.
bool stage(const std::string& path, const std::string& contents, std::string& temporary, std::string* error)
{
    if (path.empty())
        return fail(error, "no file name", ENOENT);

    // The temporary lives next to the target so that the rename stays within
    // one file system and is atomic.
    std::string pattern = path + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = ::mkstemp(name.data());
    if (fd < 0)
        return fail(error, "cannot create a temporary file for " + path, errno);
    temporary = name.data();

    // mkstemp makes the file private; give it the permissions a plain new
    // file would get.
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);

    bool ok = write_all(fd, contents);
    int code = errno;
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        code = errno;
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        code = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return fail(error, "cannot write " + temporary, code);
    }
    return true;
}

} // namespace

bool write_files_whole(const std::vector<file_to_write>& files, std::string* error)
{
    std::vector<std::string> temporaries;
    auto remove_from = [&](std::size_t first) {
        for (std::size_t i = first; i < temporaries.size(); ++i)
            ::unlink(temporaries[i].c_str());
    };
    for (const file_to_write& file : files) {
        std::string temporary;
        if (!stage(file.path, file.contents, temporary, error)) {
            remove_from(0);
            return false;
        }
        temporaries.push_back(temporary);
    }
    for (std::size_t i = 0; i < files.size(); ++i)
        if (std::rename(temporaries[i].c_str(), files[i].path.c_str()) != 0) {
            const int code = errno;
            remove_from(i);
            return fail(error, "cannot replace " + files[i].path, code);
        }
    return true;
}

bool write_file_whole(const std::string& path, const std::string& contents, std::string* error)
{
    return write_files_whole({{path, contents}}, error);
}
