// Coefficient databases for the tests, built at run time from the SQL text
// kept under tests/data/cwdb, into files under the test work folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sstream>
#include <string>
#include <vector>

inline std::string read_file_text(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << "cannot read " << path;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string cwdb_sql(const std::string& name)
{
    return read_file_text(std::string(TEST_DATA_DIR) + "/cwdb/" + name);
}

// Creates `path` afresh (folders included) and runs each SQL text in it.
inline std::string make_cwdb(const std::string& path, const std::vector<std::string>& sql_texts)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::filesystem::remove(path);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    EXPECT_EQ(rc, SQLITE_OK) << path;
    for (const std::string& sql : sql_texts) {
        char* message = nullptr;
        rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
        EXPECT_EQ(rc, SQLITE_OK) << (message ? message : "") << " in " << path;
        sqlite3_free(message);
    }
    sqlite3_close(db);
    return path;
}

// The sample database as `file_name` in `folder`, with variants applied on
// top: names ending in ".sql" are files under tests/data/cwdb, anything else
// is SQL text.
inline std::string make_sample_cwdb(const std::string& file_name,
                                    const std::vector<std::string>& variants = {},
                                    const std::string& folder = std::string(TEST_WORK_DIR) + "/cwdb")
{
    std::vector<std::string> texts{cwdb_sql("cwdb.sql")};
    for (const std::string& v : variants)
        texts.push_back(v.size() > 4 && v.compare(v.size() - 4, 4, ".sql") == 0 ? cwdb_sql(v) : v);
    return make_cwdb(folder + "/" + file_name, texts);
}
