#include "model/file_util.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <map>
#include <set>
#include <sstream>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Every rename of this test program, slowed on request: a write paused
// between the renames of its files (by a busy machine or a slow disk) is
// where two writes of a set at once can mix.
std::atomic<int> rename_pause_ms{0};

} // namespace

int rename(const char* from, const char* to) noexcept
{
    const int result = ::renameat(AT_FDCWD, from, AT_FDCWD, to);
    const int saved = errno;
    if (rename_pause_ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(rename_pause_ms));
    errno = saved;
    return result;
}

namespace {

// Whether every folder above `path` that is there lets others through.
bool others_reach(const fs::path& path)
{
    for (fs::path part = fs::absolute(path); part != part.root_path(); part = part.parent_path()) {
        struct stat st {};
        if (::stat(part.c_str(), &st) == 0 && !(st.st_mode & S_IXOTH))
            return false;
    }
    return true;
}

// The folder the tests work in. Run as root, the rows written by another
// user need one that user can reach: where the work folder lies below a
// folder closed to others (a checkout below /root), one under /tmp, made
// once a run and removed with what it holds when the run ends.
fs::path work_folder()
{
    static const struct base {
        fs::path path = TEST_WORK_DIR;
        bool made = false;
        base()
        {
            if (::geteuid() != 0 || others_reach(path))
                return;
            char pattern[] = "/tmp/vantrel-file-util-XXXXXX";
            if (!::mkdtemp(pattern))
                return;
            path = pattern;
            made = true;
            ::chmod(pattern, 0755);
        }
        ~base()
        {
            std::error_code ignored;
            if (made)
                fs::remove_all(path, ignored);
        }
    } folder;
    return folder.path;
}

class file_util_test : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = work_folder() / "file_util";
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    }

    static std::string read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Only the named entries exist in the folder: no temporary was left.
    std::size_t entries() const
    {
        std::size_t n = 0;
        for (auto it = fs::directory_iterator(dir_); it != fs::directory_iterator(); ++it)
            ++n;
        return n;
    }

    // The names in a folder, sorted.
    static std::set<std::string> names_in(const fs::path& folder)
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }

    static mode_t mode_of(const fs::path& path)
    {
        struct stat st {};
        EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
        return st.st_mode & 07777;
    }

    static void write_plain(const fs::path& path, const std::string& text, mode_t mode)
    {
        std::ofstream(path, std::ios::binary) << text;
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    }

    fs::path dir_;
};

// Runs `write` in a child process that the system kills (SIGXFSZ) once it
// has written 4096 bytes of a file, as a save killed midway.
template <class Write>
void kill_midway(Write write)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit no_core{0, 0};
        ::setrlimit(RLIMIT_CORE, &no_core);
        const rlimit small{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &small);
        write();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the write was not stopped midway";
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
}

TEST_F(file_util_test, writes_a_new_file_and_replaces_an_old_one)
{
    fs::path target = dir_ / "out.txt";
    std::string error;
    ASSERT_TRUE(write_file_whole(target.string(), "first\r\n", &error)) << error;
    EXPECT_EQ(read(target), "first\r\n");
    ASSERT_TRUE(write_file_whole(target.string(), std::string("a\0b", 3), &error)) << error;
    EXPECT_EQ(read(target), std::string("a\0b", 3));
    EXPECT_EQ(entries(), 1u);
}

TEST_F(file_util_test, failure_leaves_target_untouched_and_no_temporary)
{
    // The target is a non-empty folder, refused before anything is written.
    fs::path target = dir_ / "busy";
    fs::create_directories(target / "inside");
    std::string error;
    EXPECT_FALSE(write_file_whole(target.string(), "new", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::is_directory(target / "inside"));
    EXPECT_EQ(entries(), 1u);

    // A missing folder: nothing is created.
    fs::path nowhere = dir_ / "missing" / "out.txt";
    EXPECT_FALSE(write_file_whole(nowhere.string(), "new", nullptr));
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

// A write that fails midway (here the file size limit; a full disk alike)
// names the file, keeps the old one and leaves no temporary.
TEST_F(file_util_test, a_failed_write_names_the_file_and_keeps_the_old_one)
{
    const fs::path target = dir_ / "out.xml";
    ASSERT_TRUE(write_file_whole(target.string(), "old", nullptr));
    int pipe_ends[2];
    ASSERT_EQ(::pipe(pipe_ends), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &small);
        std::string error;
        const bool written = write_file_whole(target.string(), std::string(100000, 'x'), &error);
        const std::string report = (written ? "written" : "refused: ") + error;
        const bool sent = ::write(pipe_ends[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
        ::_exit(sent ? 0 : 1);
    }
    ::close(pipe_ends[1]);
    std::string report;
    char buffer[256];
    for (ssize_t n; (n = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(n));
    ::close(pipe_ends[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(report, "refused: cannot write " + target.string() + ": File too large");
    EXPECT_EQ(read(target), "old");
    EXPECT_EQ(names_in(dir_), std::set<std::string>{"out.xml"});
}

// A header and its source: when one cannot be written, neither old file
// changes and no temporary is left.
TEST_F(file_util_test, files_that_go_together_are_written_all_or_none)
{
    const fs::path source = dir_ / "a.c";
    const fs::path header = dir_ / "a.h";
    std::string error;
    ASSERT_TRUE(write_files_whole({{source.string(), "old c"}, {header.string(), "old h"}}, &error)) << error;

    const fs::path nowhere = dir_ / "missing" / "v.h";
    EXPECT_FALSE(write_files_whole({{source.string(), "new c"}, {header.string(), "new h"}, {nowhere.string(), "v"}},
                                   &error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
    EXPECT_EQ(read(source), "old c");
    EXPECT_EQ(read(header), "old h");
    EXPECT_EQ(entries(), 2u);

    // A refused target (a non-empty folder) keeps the later targets as they
    // were too.
    fs::create_directories(dir_ / "busy" / "inside");
    EXPECT_FALSE(write_files_whole({{(dir_ / "busy").string(), "x"}, {header.string(), "new h"}}, &error));
    EXPECT_EQ(read(header), "old h");
    EXPECT_EQ(entries(), 3u);

    ASSERT_TRUE(write_files_whole({{source.string(), "new c"}, {header.string(), "new h"}}, &error)) << error;
    EXPECT_EQ(read(source), "new c");
    EXPECT_EQ(read(header), "new h");
}

// What each kind of target becomes: written (through a link, keeping its
// mode) or refused with a reason and left exactly as it was.
TEST_F(file_util_test, each_kind_of_target)
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const fs::path other = dir_ / "elsewhere";
    fs::create_directories(other);

    struct kind {
        const char* name;
        std::function<fs::path()> make; // the path to write
        fs::path written;                // the file that gets the text ("" when refused)
        mode_t mode;                     // its mode afterwards
        const char* reason;              // part of the refusal
    };
    const kind kinds[] = {
        {"new file", [&] { return dir_ / "new.xml"; }, dir_ / "new.xml", 0666 & ~mask, nullptr},
        {"private file",
         [&] {
             write_plain(dir_ / "private.xml", "old", 0600);
             return dir_ / "private.xml";
         },
         dir_ / "private.xml", 0600, nullptr},
        {"group file",
         [&] {
             write_plain(dir_ / "group.xml", "old", 0664);
             return dir_ / "group.xml";
         },
         dir_ / "group.xml", 0664, nullptr},
        {"link into another folder",
         [&] {
             write_plain(other / "real.xml", "old", 0640);
             fs::create_symlink("elsewhere/real.xml", dir_ / "link.xml");
             return dir_ / "link.xml";
         },
         other / "real.xml", 0640, nullptr},
        {"chain of links",
         [&] {
             write_plain(other / "end.xml", "old", 0600);
             fs::create_symlink(other / "end.xml", other / "middle.xml");
             fs::create_symlink("elsewhere/middle.xml", dir_ / "chain.xml");
             return dir_ / "chain.xml";
         },
         other / "end.xml", 0600, nullptr},
        {"link to nothing yet",
         [&] {
             fs::create_symlink("elsewhere/created.xml", dir_ / "dangling.xml");
             return dir_ / "dangling.xml";
         },
         other / "created.xml", 0666 & ~mask, nullptr},
        {"read-only file",
         [&] {
             write_plain(dir_ / "kept.xml", "old", 0444);
             return dir_ / "kept.xml";
         },
         "", 0444, "is read-only"},
        {"link to a read-only file",
         [&] {
             write_plain(other / "kept.xml", "old", 0400);
             fs::create_symlink("elsewhere/kept.xml", dir_ / "to_kept.xml");
             return dir_ / "to_kept.xml";
         },
         "", 0400, "is read-only"},
        {"folder",
         [&] {
             fs::create_directories(dir_ / "folder.xml");
             return dir_ / "folder.xml";
         },
         "", 0, "is a folder"},
        {"pipe",
         [&] {
             EXPECT_EQ(::mkfifo((dir_ / "pipe.xml").c_str(), 0644), 0);
             return dir_ / "pipe.xml";
         },
         "", 0, "is not a plain file"},
        {"loop of links",
         [&] {
             fs::create_symlink("loop_b.xml", dir_ / "loop_a.xml");
             fs::create_symlink("loop_a.xml", dir_ / "loop_b.xml");
             return dir_ / "loop_a.xml";
         },
         "", 0, "links"},
    };
    for (const kind& k : kinds) {
        SCOPED_TRACE(k.name);
        const fs::path path = k.make();
        const bool was_link = fs::is_symlink(path);
        const fs::path link_target = was_link ? fs::read_symlink(path) : fs::path();
        const std::set<std::string> here = names_in(dir_), there = names_in(other);
        std::string error;
        const bool ok = write_file_whole(path.string(), "new", &error);
        EXPECT_EQ(ok, k.reason == nullptr) << error;
        if (k.reason) {
            EXPECT_NE(error.find(path.string()), std::string::npos) << error;
            EXPECT_NE(error.find(k.reason), std::string::npos) << error;
        }
        if (!k.written.empty()) {
            EXPECT_EQ(read(k.written), "new");
            EXPECT_EQ(mode_of(k.written), k.mode);
        } else if (std::error_code ec; fs::is_regular_file(path, ec)) {
            EXPECT_EQ(read(path), "old");
            EXPECT_EQ(mode_of(path), k.mode);
        }
        // A link stays the same link; no temporary is left in either folder.
        EXPECT_EQ(fs::is_symlink(path), was_link);
        if (was_link) {
            EXPECT_EQ(fs::read_symlink(path), link_target);
        }
        std::set<std::string> expected_here = here, expected_there = there;
        if (ok)
            (k.written.parent_path() == dir_ ? expected_here : expected_there).insert(k.written.filename().string());
        EXPECT_EQ(names_in(dir_), expected_here);
        EXPECT_EQ(names_in(other), expected_there);
    }
}

// Run as root (as CI does), a file of another user is written, and stays
// theirs with its mode.
TEST_F(file_util_test, another_users_file_keeps_its_owner)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may write another user's file";
    const fs::path path = dir_ / "theirs.xml";
    write_plain(path, "old", 0640);
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    std::string error;
    ASSERT_TRUE(write_file_whole(path.string(), "new", &error)) << error;
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(read(path), "new");
}

// A write killed midway leaves its temporary, named after its file; the
// next successful write of that file removes it, and nothing else.
TEST_F(file_util_test, a_temporary_left_by_a_killed_write_goes_at_the_next_write)
{
    const std::string long_name = std::string(240, 'n') + ".xml";
    for (const std::string& name : {std::string("out.xml"), long_name}) {
        SCOPED_TRACE(name.size());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        const fs::path target = dir_ / name;
        ASSERT_TRUE(write_file_whole(target.string(), "old", nullptr));
        kill_midway([&] { write_file_whole(target.string(), std::string(100000, 'x'), nullptr); });
        EXPECT_EQ(read(target), "old");
        std::set<std::string> left = names_in(dir_);
        left.erase(name);
        ASSERT_EQ(left.size(), 1u);
        if (name == "out.xml") {
            const std::string temporary = *left.begin();
            EXPECT_EQ(temporary.rfind(".out.xml.vantrel-tmp-", 0), 0u) << temporary;
            EXPECT_EQ(temporary.size(), std::string(".out.xml.vantrel-tmp-").size() + 6) << temporary;
        }
        std::string error;
        ASSERT_TRUE(write_file_whole(target.string(), "new", &error)) << error;
        EXPECT_EQ(read(target), "new");
        EXPECT_EQ(names_in(dir_), std::set<std::string>{name});
    }
}

// Generation writes its files as a set: killed while writing the second,
// both temporaries stay until the set is written again.
TEST_F(file_util_test, temporaries_of_a_killed_set_go_at_the_next_write_of_the_set)
{
    const fs::path source = dir_ / "a.c";
    const fs::path header = dir_ / "a.h";
    kill_midway([&] {
        write_files_whole({{source.string(), "small"}, {header.string(), std::string(100000, 'x')}}, nullptr);
    });
    EXPECT_EQ(entries(), 2u);
    EXPECT_FALSE(fs::exists(source));
    std::string error;
    ASSERT_TRUE(write_files_whole({{source.string(), "c"}, {header.string(), "h"}}, &error)) << error;
    EXPECT_EQ(names_in(dir_), (std::set<std::string>{"a.c", "a.h"}));
}

// Writers of one file at once (two windows saving the same project): one
// write's clean-up never takes another's temporary, made a moment before
// it is locked, for abandoned, so every write succeeds and nothing is left.
TEST_F(file_util_test, writes_of_one_file_at_once_all_succeed)
{
    const fs::path target = dir_ / "shared.xml";
    constexpr int writers = 4, writes = 1000;
    std::vector<pid_t> children;
    for (int w = 0; w < writers; ++w) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int failed = 0;
            for (int i = 0; i < writes; ++i)
                failed += !write_file_whole(target.string(), "write " + std::to_string(i), nullptr);
            ::_exit(failed == 0 ? 0 : 1);
        }
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer had a write fail";
    }
    EXPECT_EQ(names_in(dir_), std::set<std::string>{"shared.xml"});
    EXPECT_EQ(read(target), "write " + std::to_string(writes - 1));
}

// Only a plain file of the exact name, ours and locked by no one, is taken
// for an abandoned temporary of the target.
TEST_F(file_util_test, what_is_not_an_abandoned_temporary_stays)
{
    const fs::path target = dir_ / "out.xml";
    write_plain(dir_ / "precious", "keep", 0644);
    const std::vector<std::string> look_alikes = {
        ".out.xml.vantrel-tmp-abc12",   ".out.xml.vantrel-tmp-abc1234", ".out.xml.vantrel-tmp-ab-123",
        ".other.xml.vantrel-tmp-abc123", "out.xml.vantrel-tmp-abc123",   ".out.xml.vantrel-tmp-",
    };
    for (const std::string& name : look_alikes)
        write_plain(dir_ / name, "keep", 0644);
    fs::create_directories(dir_ / ".out.xml.vantrel-tmp-dir123");
    fs::create_symlink("precious", dir_ / ".out.xml.vantrel-tmp-lnk123");
    // A write in progress elsewhere holds its temporary locked.
    write_plain(dir_ / ".out.xml.vantrel-tmp-inUse1", "keep", 0600);
    const int in_use = ::open((dir_ / ".out.xml.vantrel-tmp-inUse1").c_str(), O_RDONLY);
    ASSERT_GE(in_use, 0);
    ASSERT_EQ(::flock(in_use, LOCK_EX), 0);
    if (::geteuid() == 0) {
        write_plain(dir_ / ".out.xml.vantrel-tmp-other1", "keep", 0600);
        ASSERT_EQ(::chown((dir_ / ".out.xml.vantrel-tmp-other1").c_str(), 65534, 65534), 0);
    }
    // This one is abandoned.
    write_plain(dir_ / ".out.xml.vantrel-tmp-Left42", "stale", 0600);

    std::set<std::string> expected = names_in(dir_);
    expected.erase(".out.xml.vantrel-tmp-Left42");
    expected.insert("out.xml");
    std::string error;
    ASSERT_TRUE(write_file_whole(target.string(), "new", &error)) << error;
    EXPECT_EQ(names_in(dir_), expected);
    EXPECT_EQ(read(dir_ / "precious"), "keep");
    ::close(in_use);
}


// ---- Who may use the file -------------------------------------------------

// A POSIX access control list as the kernel stores it in the
// "system.posix_acl_access" attribute: version 2, then each entry's tag,
// permissions and id (little-endian), sorted by tag and id.
struct acl_entry {
    std::uint16_t tag;
    std::uint16_t permissions;
    std::uint32_t id;
};
constexpr std::uint16_t user_obj = 0x01, named_user = 0x02, group_obj = 0x04, named_group = 0x08, mask = 0x10,
                        other = 0x20;
constexpr std::uint32_t no_id = 0xFFFFFFFF;

std::string acl_bytes(const std::vector<acl_entry>& entries)
{
    std::string bytes;
    auto put = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    put(2, 4);
    for (const acl_entry& e : entries) {
        put(e.tag, 2);
        put(e.permissions, 2);
        put(e.id, 4);
    }
    return bytes;
}

// The list in `attribute` of `path`, or "" when it has none.
std::string acl_of(const fs::path& path, const char* attribute = "system.posix_acl_access")
{
    char buffer[1024];
    const ssize_t size = ::getxattr(path.c_str(), attribute, buffer, sizeof buffer);
    return size < 0 ? std::string() : std::string(buffer, static_cast<std::size_t>(size));
}

bool set_acl(const fs::path& path, const std::string& bytes, const char* attribute = "system.posix_acl_access")
{
    return ::setxattr(path.c_str(), attribute, bytes.data(), bytes.size(), 0) == 0;
}

// Whether the file system of `folder` keeps access lists.
bool keeps_acls(const fs::path& folder)
{
    const fs::path probe = folder / "acl_probe";
    std::ofstream(probe) << "probe";
    const bool kept = set_acl(probe, acl_bytes({{user_obj, 6, no_id}, {named_user, 4, 4321}, {group_obj, 4, no_id},
                                                 {mask, 4, no_id}, {other, 4, no_id}}));
    fs::remove(probe);
    return kept;
}

// Each row: a file with these mode bits (and this access list) keeps all of
// them, its owner and its group through a save. The mode after is worked by
// hand: with a list, the group bits show its mask.
TEST_F(file_util_test, a_save_keeps_every_mode_bit_and_the_access_list)
{
    struct row {
        const char* name;
        mode_t mode;
        std::vector<acl_entry> acl; // none: no list
        mode_t mode_after;
    };
    const row rows[] = {
        {"plain", 0644, {}, 0644},
        {"setgid (a shared folder's group)", 02640, {}, 02640},
        {"setuid and setgid", 06750, {}, 06750},
        {"sticky", 01644, {}, 01644},
        {"a named user may write",
         0644,
         {{user_obj, 6, no_id}, {named_user, 6, 4321}, {group_obj, 4, no_id}, {mask, 6, no_id}, {other, 4, no_id}},
         0664},
        {"private but for a named group",
         0600,
         {{user_obj, 6, no_id}, {group_obj, 0, no_id}, {named_group, 4, 4322}, {mask, 4, no_id}, {other, 0, no_id}},
         0640},
        {"setgid with a named user and a named group",
         02660,
         {{user_obj, 6, no_id},
          {named_user, 4, 4321},
          {group_obj, 4, no_id},
          {named_group, 6, 4322},
          {mask, 6, no_id},
          {other, 0, no_id}},
         02660},
    };
    const bool acls = keeps_acls(dir_);
    bool skipped = false;
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        if (!r.acl.empty() && !acls) {
            skipped = true;
            continue;
        }
        const fs::path path = dir_ / "shared.xml";
        fs::remove(path);
        write_plain(path, "old", r.mode);
        if (!r.acl.empty()) {
            ASSERT_TRUE(set_acl(path, acl_bytes(r.acl))) << std::strerror(errno);
        }
        struct stat before {};
        ASSERT_EQ(::stat(path.c_str(), &before), 0);
        ASSERT_EQ(before.st_mode & 07777, r.mode_after) << "the row's file was not made as meant";
        const std::string acl_before = acl_of(path);

        std::string error;
        ASSERT_TRUE(write_file_whole(path.string(), "new", &error)) << error;
        struct stat after {};
        ASSERT_EQ(::stat(path.c_str(), &after), 0);
        EXPECT_EQ(read(path), "new");
        EXPECT_EQ(after.st_mode & 07777, r.mode_after);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        EXPECT_EQ(acl_of(path), acl_before);
        EXPECT_EQ(acl_of(path), r.acl.empty() ? std::string() : acl_bytes(r.acl));
        EXPECT_EQ(names_in(dir_), std::set<std::string>{"shared.xml"});
    }
    if (skipped)
        GTEST_SKIP() << "the file system of " << dir_
                     << " keeps no access control lists: the rows with one were not run";
}

// A folder's default access list: a new file gets what a plain new file
// gets there, and an existing file without a list of its own stays without.
TEST_F(file_util_test, a_folder_default_access_list_applies_to_new_files_only)
{
    if (!keeps_acls(dir_))
        GTEST_SKIP() << "the file system of " << dir_ << " keeps no access control lists";
    const fs::path shared = dir_ / "shared";
    fs::create_directories(shared);
    write_plain(shared / "old.xml", "old", 0644);
    ASSERT_TRUE(set_acl(shared,
                        acl_bytes({{user_obj, 7, no_id}, {named_user, 7, 4321}, {group_obj, 5, no_id}, {mask, 7, no_id},
                                   {other, 0, no_id}}),
                        "system.posix_acl_default"));
    // What the kernel gives a file created plainly (mode 0666) beside it.
    const int plain = ::open((shared / "plain").c_str(), O_CREAT | O_WRONLY, 0666);
    ASSERT_GE(plain, 0);
    ::close(plain);

    std::string error;
    ASSERT_TRUE(write_file_whole((shared / "new.xml").string(), "new", &error)) << error;
    ASSERT_TRUE(write_file_whole((shared / "old.xml").string(), "new", &error)) << error;
    EXPECT_EQ(acl_of(shared / "new.xml"), acl_of(shared / "plain"));
    // By hand: the default list masked by the mode 0666 of a new file.
    EXPECT_EQ(acl_of(shared / "new.xml"), acl_bytes({{user_obj, 6, no_id}, {named_user, 7, 4321}, {group_obj, 5, no_id},
                                                     {mask, 6, no_id}, {other, 0, no_id}}));
    EXPECT_EQ(mode_of(shared / "new.xml"), 0660u);
    EXPECT_EQ(acl_of(shared / "old.xml"), "");
    EXPECT_EQ(mode_of(shared / "old.xml"), 0644u);
}

// ---- Files a rename cannot replace ----------------------------------------

constexpr uid_t other_user = 65534; // "nobody"
constexpr uid_t file_owner = 4321;
constexpr gid_t other_group = 4322; // no user's here

// Who runs a write: the test itself, `other_user` (without any other group),
// or root without the privilege to keep and set setgid for a group it is
// not in (CAP_FSETID), as in a container that dropped it.
enum class writer { self, other_user, root_without_fsetid };

bool drop_capability(int which)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    data[which / 32].effective &= ~(1u << (which % 32));
    return ::syscall(SYS_capset, &header, data) == 0;
}

// Runs `work` as `who` (in a child process, but for `self`) and returns
// what it reported; "unreachable" when that user cannot reach `folder`.
std::string as_writer(writer who, const fs::path& folder, const std::function<std::string()>& work)
{
    if (who == writer::self)
        return work();
    int ends[2];
    if (::pipe(ends) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child < 0)
        return "no fork";
    if (child == 0) {
        ::close(ends[0]);
        std::string report;
        if (who == writer::other_user &&
            (::setgroups(0, nullptr) != 0 || ::setgid(other_user) != 0 || ::setuid(other_user) != 0))
            report = "cannot become the other user";
        else if (who == writer::root_without_fsetid && !drop_capability(CAP_FSETID))
            report = "cannot give up CAP_FSETID";
        else if (::access(folder.c_str(), X_OK) != 0)
            report = "unreachable";
        else
            report = work();
        const bool sent = ::write(ends[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
        ::_exit(sent ? 0 : 1);
    }
    ::close(ends[1]);
    std::string report;
    char buffer[512];
    for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(n));
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return report;
}

std::string as_other_user(const fs::path& folder, const std::function<std::string()>& work)
{
    return as_writer(writer::other_user, folder, work);
}

std::string write_report(const fs::path& path, const std::string& text)
{
    std::string error;
    return write_file_whole(path.string(), text, &error) ? "written" : "refused: " + error;
}

// A group's name as messages give it.
std::string group_name(gid_t gid)
{
    const group* entry = ::getgrgid(gid);
    return entry ? entry->gr_name : std::to_string(gid);
}

// Each row: a file that a rename would split from its other names or hand
// over to the writer is written in place (the same file, every name sees
// the new text, owner, group and mode kept); root in a sticky folder may
// replace another user's file and keeps its owner. Where a write would
// leave the file without a setuid or setgid bit that the writer cannot set
// again (the kernel clears them on a write, and drops setgid from a mode
// given by anyone outside the file's group), nothing is written and the
// file keeps its text and its mode.
TEST_F(file_util_test, files_a_rename_cannot_replace_are_written_in_place)
{
    const fs::path other = dir_ / "elsewhere";
    fs::create_directories(other);
    // A file of `owner` and `group` in `other`, which is shared (0777) or
    // also sticky.
    auto theirs = [&](const char* name, uid_t owner, gid_t group, mode_t mode, bool sticky) {
        fs::permissions(other, fs::perms::all | (sticky ? fs::perms::sticky_bit : fs::perms::none));
        write_plain(other / name, "old", mode);
        EXPECT_EQ(::chown((other / name).c_str(), owner, group), 0);
        EXPECT_EQ(::chmod((other / name).c_str(), mode), 0); // a change of owner clears setuid and setgid
        return other / name;
    };
    const std::string not_in_group = "it is setgid for the group " + group_name(other_group) +
                                     ", which this user is not in: a write would clear setgid, and only a member of "
                                     "that group could set it again";
    struct row {
        const char* name;
        bool needs_root;
        std::function<fs::path()> make; // the name to write
        std::vector<fs::path> names;    // every name of the file
        writer by;
        bool same_file; // written in place
        uid_t owner;
        std::string refusal = ""; // the reason, when it is not written
    };
    const row rows[] = {
        {"a second hard link", false,
         [&] {
             write_plain(dir_ / "a.xml", "old", 0640);
             fs::create_hard_link(dir_ / "a.xml", dir_ / "b.xml");
             return dir_ / "a.xml";
         },
         {dir_ / "a.xml", dir_ / "b.xml"}, writer::self, true, ::geteuid()},
        {"a hard link in another folder, through a symbolic link", false,
         [&] {
             write_plain(dir_ / "a.xml", "old", 0600);
             fs::create_hard_link(dir_ / "a.xml", other / "b.xml");
             fs::create_symlink("elsewhere/b.xml", dir_ / "link.xml");
             return dir_ / "link.xml";
         },
         {dir_ / "a.xml", other / "b.xml"}, writer::self, true, ::geteuid()},
        {"another user's file in a sticky folder", true,
         [&] { return theirs("theirs.xml", file_owner, file_owner, 0666, true); }, {other / "theirs.xml"},
         writer::other_user, true, file_owner},
        {"another user's file in a shared folder", true,
         [&] { return theirs("theirs.xml", file_owner, file_owner, 0666, false); }, {other / "theirs.xml"},
         writer::other_user, true, file_owner},
        {"a second hard link, setuid and setgid", false,
         [&] {
             write_plain(dir_ / "a.xml", "old", 06750);
             fs::create_hard_link(dir_ / "a.xml", dir_ / "b.xml");
             return dir_ / "a.xml";
         },
         {dir_ / "a.xml", dir_ / "b.xml"}, writer::self, true, ::geteuid()},
        // A write would clear the bits, and only the owner could set them
        // again.
        {"another user's setuid file", true,
         [&] { return theirs("theirs.xml", file_owner, file_owner, 04777, false); }, {other / "theirs.xml"},
         writer::other_user, true, file_owner,
         "it is another user's file with setuid set, which a write would clear and only its owner could set again"},
        {"another user's setgid file of a group the writer is not in, in a sticky folder", true,
         [&] { return theirs("theirs.xml", file_owner, other_group, 02666, true); }, {other / "theirs.xml"},
         writer::other_user, true, file_owner,
         "it is another user's file with setgid set, which a write would clear and only its owner could set again"},
        {"another user's setgid file that the writer's group may run", true,
         [&] { return theirs("theirs.xml", file_owner, other_user, 02676, false); }, {other / "theirs.xml"},
         writer::other_user, true, file_owner,
         "it is another user's file with setgid set, which a write would clear and only its owner could set again"},
        // Without group-execute, a writer in the group keeps setgid.
        {"another user's setgid file of the writer's group", true,
         [&] { return theirs("theirs.xml", file_owner, other_user, 02666, true); }, {other / "theirs.xml"},
         writer::other_user, true, file_owner},
        // The writer cannot give a new file the group: in place.
        {"the writer's own setgid file of a group the writer is not in", true,
         [&] { return theirs("mine.xml", other_user, other_group, 02660, false); }, {other / "mine.xml"},
         writer::other_user, true, other_user, not_in_group},
        {"the writer's own setuid file of a group the writer is not in", true,
         [&] { return theirs("mine.xml", other_user, other_group, 04660, false); }, {other / "mine.xml"},
         writer::other_user, true, other_user},
        {"the writer's own setgid file of the writer's group", true,
         [&] { return theirs("mine.xml", other_user, other_user, 02660, false); }, {other / "mine.xml"},
         writer::other_user, false, other_user},
        {"root and another user's file in a sticky folder", true,
         [&] { return theirs("theirs.xml", file_owner, file_owner, 0644, true); }, {other / "theirs.xml"},
         writer::self, false, file_owner},
        // Root may give any mode, but without CAP_FSETID not setgid for a
        // group it is not in, to a new file or after a write.
        {"root without CAP_FSETID, a setgid file of another group", true,
         [&] { return theirs("theirs.xml", file_owner, other_group, 02660, false); }, {other / "theirs.xml"},
         writer::root_without_fsetid, false, file_owner,
         "it is setgid for the group " + group_name(other_group) +
             ", which this user is not in: a new file could not be given setgid, which only a member of that group "
             "may set"},
        {"root without CAP_FSETID, a setgid file of another group with a second hard link", true,
         [&] {
             const fs::path path = theirs("theirs.xml", file_owner, other_group, 02660, false);
             fs::create_hard_link(path, other / "also.xml");
             return path;
         },
         {other / "theirs.xml", other / "also.xml"}, writer::root_without_fsetid, true, file_owner, not_in_group},
        {"root without CAP_FSETID, a setuid file with a second hard link", true,
         [&] {
             const fs::path path = theirs("theirs.xml", file_owner, other_group, 04640, false);
             fs::create_hard_link(path, other / "also.xml");
             return path;
         },
         {other / "theirs.xml", other / "also.xml"}, writer::root_without_fsetid, true, file_owner},
    };
    bool skipped = false;
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        if (r.needs_root && ::geteuid() != 0) {
            skipped = true;
            continue;
        }
        fs::remove_all(dir_);
        fs::create_directories(other);
        fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
        const fs::path path = r.make();
        struct stat before {};
        ASSERT_EQ(::stat(path.c_str(), &before), 0);
        const std::string report = as_writer(r.by, path.parent_path(), [&] { return write_report(path, "new"); });
        if (report == "unreachable") {
            skipped = true;
            continue;
        }
        EXPECT_EQ(report, r.refusal.empty() ? "written" : "refused: cannot write " + path.string() + ": " + r.refusal);
        for (const fs::path& name : r.names) {
            SCOPED_TRACE(name.string());
            struct stat after {};
            ASSERT_EQ(::stat(name.c_str(), &after), 0);
            EXPECT_EQ(read(name), r.refusal.empty() ? "new" : "old");
            EXPECT_EQ(after.st_ino == before.st_ino, r.same_file || !r.refusal.empty());
            EXPECT_EQ(after.st_nlink, r.names.size());
            EXPECT_EQ(after.st_uid, r.owner);
            EXPECT_EQ(after.st_gid, before.st_gid);
            EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
        }
        // No temporary is left in either folder.
        for (const fs::path& folder : {dir_, other})
            for (const std::string& name : names_in(folder))
                EXPECT_EQ(name.find("vantrel-tmp"), std::string::npos) << name;
    }
    if (skipped)
        GTEST_SKIP() << "rows with another user's file need root, and a test folder that user " << other_user
                     << " can reach: not all rows were run";
}

// The extended attributes of `path` among `names`, with their values.
std::map<std::string, std::string> attributes_of(const fs::path& path, const std::set<std::string>& names)
{
    std::map<std::string, std::string> found;
    for (const std::string& name : names) {
        char buffer[256];
        const ssize_t size = ::getxattr(path.c_str(), name.c_str(), buffer, sizeof buffer);
        if (size >= 0)
            found[name] = std::string(buffer, static_cast<std::size_t>(size));
    }
    return found;
}

// A file capability as the kernel stores it: revision 2, CAP_NET_BIND_SERVICE
// permitted.
std::string file_capability()
{
    std::string bytes;
    for (std::uint32_t word : {0x02000000u, 1u << 10, 0u, 0u, 0u})
        for (int i = 0; i < 4; ++i)
            bytes += static_cast<char>((word >> (8 * i)) & 0xFF);
    return bytes;
}

// Each row: a save keeps every "user." attribute (any bytes) and those of
// the system's namespaces that the writer may set; the others it leaves out
// without failing. A file capability is not kept: a write drops it.
TEST_F(file_util_test, a_save_keeps_the_extended_attributes_the_writer_may_set)
{
    const fs::path shared = dir_ / "shared";
    fs::create_directories(shared);
    fs::permissions(shared, fs::perms::all);
    const fs::path probe = shared / "probe";
    std::ofstream(probe) << "probe";
    const bool user_attributes = ::setxattr(probe.c_str(), "user.probe", "1", 1, 0) == 0;
    fs::remove(probe);
    if (!user_attributes)
        GTEST_SKIP() << "the file system of " << dir_ << " keeps no extended attributes";
    const bool root = ::geteuid() == 0;
    const std::string binary("a\0b\xff", 4);
    struct row {
        const char* name;
        writer by;
        std::map<std::string, std::string> set;  // before the save (by root where the writer cannot)
        std::map<std::string, std::string> kept; // after it
    };
    std::vector<row> rows = {
        {"the writer's own attributes", writer::self,
         {{"user.note", "shared by the lab"}, {"user.binary", binary}},
         {{"user.note", "shared by the lab"}, {"user.binary", binary}}},
    };
    if (root) {
        rows.push_back({"root keeps the system's namespaces too, but no file capability", writer::self,
                        {{"user.note", "n"},
                         {"trusted.vantrel", "t"},
                         {"security.vantrel", "s"},
                         {"security.capability", file_capability()}},
                        {{"user.note", "n"}, {"trusted.vantrel", "t"}, {"security.vantrel", "s"}}});
        // The other user sees the security attribute but may not set it,
        // and does not see the trusted one.
        rows.push_back({"another user's save leaves out what that user may not set", writer::other_user,
                        {{"user.note", "n"}, {"trusted.vantrel", "t"}, {"security.vantrel", "s"}},
                        {{"user.note", "n"}}});
    }
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        const fs::path path = shared / "attributes.xml";
        fs::remove(path);
        write_plain(path, "old", 0644);
        if (r.by == writer::other_user) {
            ASSERT_EQ(::chown(path.c_str(), other_user, other_user), 0);
        }
        std::set<std::string> names;
        for (const auto& [name, value] : r.set) {
            names.insert(name);
            ASSERT_EQ(::setxattr(path.c_str(), name.c_str(), value.data(), value.size(), 0), 0)
                << name << ": " << std::strerror(errno);
        }
        struct stat before {};
        ASSERT_EQ(::stat(path.c_str(), &before), 0);
        const std::string report = as_writer(r.by, shared, [&] { return write_report(path, "new"); });
        ASSERT_NE(report, "unreachable") << "user " << other_user << " cannot reach " << shared;
        EXPECT_EQ(report, "written");
        EXPECT_EQ(read(path), "new");
        struct stat after {};
        ASSERT_EQ(::stat(path.c_str(), &after), 0);
        EXPECT_NE(after.st_ino, before.st_ino) << "replaced by a rename";
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(attributes_of(path, names), r.kept);
        EXPECT_EQ(names_in(shared), std::set<std::string>{"attributes.xml"});
    }
}

// A write in place that fails midway (here the file size limit; a full disk
// alike) puts the old text back: no name of the file sees a torn text.
TEST_F(file_util_test, a_failed_write_in_place_puts_the_old_text_back)
{
    const fs::path target = dir_ / "out.xml";
    write_plain(target, "old", 0644);
    fs::create_hard_link(target, dir_ / "also.xml");
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &small);
        const std::string report = write_report(target, std::string(100000, 'x'));
        const bool sent = ::write(ends[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
        ::_exit(sent ? 0 : 1);
    }
    ::close(ends[1]);
    std::string report;
    char buffer[512];
    for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(n));
    ::close(ends[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(report.rfind("refused: cannot write " + target.string() + ": File too large", 0), 0u) << report;
    EXPECT_EQ(read(target), "old");
    EXPECT_EQ(read(dir_ / "also.xml"), "old");
    EXPECT_EQ(names_in(dir_), (std::set<std::string>{"also.xml", "out.xml"}));
}

// ---- Sets written at once -------------------------------------------------

// Two writers of one set (two windows generating into one folder): in every
// round both succeed and the header and the source on disk come from the
// same writer, also when the first is held up between its two renames and
// the second starts meanwhile.
TEST_F(file_util_test, two_writes_of_one_set_at_once_never_mix)
{
    const fs::path source = dir_ / "gen.c";
    const fs::path header = dir_ / "gen.h";
    const std::string padding(1u << 16, ' ');
    constexpr int rounds = 40;
    int mixed = 0;
    for (int round = 0; round < rounds; ++round) {
        int start[2];
        ASSERT_EQ(::pipe(start), 0);
        std::vector<pid_t> children;
        for (char writer : {'A', 'B'}) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::close(start[1]);
                char go;
                const bool released = ::read(start[0], &go, 1) == 0;
                if (writer == 'A')
                    rename_pause_ms = 30;
                else
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                const std::string tag = std::string(1, writer) + std::to_string(round);
                const bool written = released && write_files_whole({{source.string(), tag + padding},
                                                                    {header.string(), tag + padding}},
                                                                   nullptr);
                ::_exit(written ? 0 : 1);
            }
            children.push_back(child);
        }
        ::close(start[0]);
        ::close(start[1]); // both start now
        for (pid_t child : children) {
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round << ": a write failed";
        }
        const std::string c = read(source), h = read(header);
        mixed += c.substr(0, c.find(' ')) != h.substr(0, h.find(' '));
    }
    EXPECT_EQ(mixed, 0) << "rounds whose header and source came from different writers";
    EXPECT_EQ(names_in(dir_), (std::set<std::string>{"gen.c", "gen.h"}));
}

// A writer of the set waits for the one before it; one that outlasts the
// wait is named, and nothing of the second set is written.
TEST_F(file_util_test, a_set_waits_for_the_write_before_it_then_says_the_folder_is_busy)
{
    const fs::path source = dir_ / "gen.c";
    const fs::path header = dir_ / "gen.h";
    ASSERT_TRUE(write_files_whole({{source.string(), "old c"}, {header.string(), "old h"}}, nullptr));
    // Another write of the set holds the folder.
    const int folder = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(folder, 0);
    ASSERT_EQ(::flock(folder, LOCK_EX), 0);

    std::string error;
    EXPECT_FALSE(write_files_whole({{source.string(), "new c"}, {header.string(), "new h"}}, &error,
                                   std::chrono::milliseconds(200)));
    EXPECT_EQ(error, "cannot write " + source.string() + ": another save or generation is writing into the folder " +
                         dir_.string() + " (waited 200 ms); try again");
    EXPECT_EQ(read(source), "old c");
    EXPECT_EQ(read(header), "old h");
    EXPECT_EQ(names_in(dir_), (std::set<std::string>{"gen.c", "gen.h"}));

    // The other write ends while this one waits.
    std::thread other([folder] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ::close(folder);
    });
    EXPECT_TRUE(write_files_whole({{source.string(), "new c"}, {header.string(), "new h"}}, &error,
                                  std::chrono::seconds(30)))
        << error;
    other.join();
    EXPECT_EQ(read(source), "new c");
    EXPECT_EQ(read(header), "new h");

    // A file written in place is locked itself, whatever name it is written by.
    fs::create_hard_link(header, dir_ / "same.h");
    const int file = ::open(header.c_str(), O_RDONLY);
    ASSERT_GE(file, 0);
    ASSERT_EQ(::flock(file, LOCK_EX), 0);
    EXPECT_FALSE(write_file_whole((dir_ / "same.h").string(), "newer h", &error, std::chrono::milliseconds(100)));
    EXPECT_EQ(error,
              "cannot write " + (dir_ / "same.h").string() + ": another save is writing it (waited 100 ms); try again");
    EXPECT_EQ(read(header), "new h");
    ::close(file);
}

// ---- What a refusal names -------------------------------------------------

// A folder that does not exist, or that the writer may not write, is named
// as such before anything is written.
TEST_F(file_util_test, a_missing_or_read_only_folder_is_named)
{
    write_plain(dir_ / "plain.txt", "text", 0644);
    ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0644), 0);
    struct row {
        const char* name;
        fs::path path;
        std::string reason;
        bool by_other_user;
    };
    const fs::path locked = dir_ / "locked";
    const row rows[] = {
        {"missing folder", dir_ / "nope" / "p.xml", "the folder " + (dir_ / "nope").string() + " does not exist",
         false},
        {"a file where its folder should be", dir_ / "plain.txt" / "p.xml",
         (dir_ / "plain.txt").string() + " is a file, not a folder", false},
        {"a file where a folder above should be", dir_ / "plain.txt" / "f" / "p.xml",
         (dir_ / "plain.txt").string() + " is a file, not a folder", false},
        {"a pipe where a folder above should be", dir_ / "pipe" / "f" / "p.xml",
         (dir_ / "pipe").string() + " is not a folder", false},
        {"read-only folder, new file", locked / "new.xml", "the folder " + locked.string() + " is read-only", true},
        {"read-only folder, the writer's own file", locked / "mine.xml",
         "the folder " + locked.string() + " is read-only", true},
    };
    fs::create_directories(locked);
    write_plain(locked / "mine.xml", "old", 0644);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown((locked / "mine.xml").c_str(), other_user, other_user), 0);
    }
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    bool skipped = false;
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        // Root may write any folder: run as root, the read-only rows are
        // written by another user.
        const bool other = r.by_other_user && ::geteuid() == 0;
        const std::string report = other ? as_other_user(dir_, [&] { return write_report(r.path, "new"); })
                                         : write_report(r.path, "new");
        if (report == "unreachable") {
            skipped = true;
            continue;
        }
        EXPECT_EQ(report, "refused: cannot write " + r.path.string() + ": " + r.reason);
    }
    EXPECT_FALSE(fs::exists(dir_ / "nope"));
    EXPECT_EQ(read(locked / "mine.xml"), "old");
    EXPECT_EQ(names_in(locked), std::set<std::string>{"mine.xml"});
    fs::permissions(locked, fs::perms::owner_all);
    if (skipped)
        GTEST_SKIP() << "user " << other_user << " cannot reach " << dir_ << ": the read-only rows were not run";
}

} // namespace
