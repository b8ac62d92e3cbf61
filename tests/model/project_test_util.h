// File helpers of the project file and generator tests.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <sys/stat.h>

inline std::string read_text(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline bool write_text(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

inline bool file_exists(const std::string& path)
{
    struct stat state;
    return stat(path.c_str(), &state) == 0;
}

// A path in the test work folder, which is created on first use.
inline std::string work_path(const std::string& name)
{
    const std::filesystem::path dir = std::filesystem::path(TEST_WORK_DIR) / "project";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

// A fresh, empty folder in the test work folder.
inline std::string fresh_dir(const std::string& name)
{
    const std::filesystem::path dir = std::filesystem::path(work_path(name));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

// Names in a folder, sorted.
inline std::string folder_listing(const std::string& dir)
{
    std::string names;
    std::vector<std::string> list;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        list.push_back(entry.path().filename().string());
    std::sort(list.begin(), list.end());
    for (const std::string& name : list)
        names += name + "\n";
    return names;
}

// xmllint's verdict on a file: true when it parses cleanly. The build
// names the xmllint it found (a test build needs one).
inline bool xmllint_accepts(const std::string& path)
{
    const std::string command = std::string("'") + XMLLINT + "' --noout '" + path + "' 2>/dev/null";
    return std::system(command.c_str()) == 0;
}
