#include "model/file_util.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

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

    fs::path dir_;
};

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
    // The target is a non-empty folder, so the final rename must fail.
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

    // A rename that fails (the target is a non-empty folder) keeps the
    // later targets as they were too.
    fs::create_directories(dir_ / "busy" / "inside");
    EXPECT_FALSE(write_files_whole({{(dir_ / "busy").string(), "x"}, {header.string(), "new h"}}, &error));
    EXPECT_EQ(read(header), "old h");
    EXPECT_EQ(entries(), 3u);

    ASSERT_TRUE(write_files_whole({{source.string(), "new c"}, {header.string(), "new h"}}, &error)) << error;
    EXPECT_EQ(read(source), "new c");
    EXPECT_EQ(read(header), "new h");
}

} // namespace
