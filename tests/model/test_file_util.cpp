#include "model/file_util.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class file_util_test : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::path(TEST_WORK_DIR) / "file_util";
        fs::remove_all(dir_);
        fs::create_directories(dir_);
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

} // namespace
