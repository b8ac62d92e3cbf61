// Shared helpers of the fuzz targets: scratch files in the working folder,
// a quiet standard output and the checks that turn a broken property into a
// finding.
#pragma once

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <unistd.h>

// A finding: libFuzzer saves the input when the process aborts.
#define FUZZ_CHECK(condition, what)                                                               \
    do {                                                                                          \
        if (!(condition)) {                                                                       \
            std::fprintf(stderr, "property broken: %s (%s, %s:%d)\n", what, #condition, __FILE__, \
                         __LINE__);                                                               \
            std::abort();                                                                         \
        }                                                                                         \
    } while (0)

// The readers print diagnostics on standard output; libFuzzer reports on
// standard error, so the former is dropped.
inline void quiet_stdout()
{
    int null_fd = open("/dev/null", O_WRONLY);
    if (null_fd >= 0) {
        dup2(null_fd, 1);
        close(null_fd);
    }
}

// A file name in the working folder, one per process so that parallel jobs
// started in the same folder do not share it.
inline std::string scratch_name(const char* stem, const char* extension)
{
    return std::string(stem) + "_" + std::to_string(static_cast<long>(getpid())) + extension;
}

inline void write_bytes(const std::string& path, const uint8_t* data, std::size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// True when the C text outside its comments holds no "nan" or "inf" word:
// the marks printf leaves for a non-finite value.
inline bool c_text_is_finite(const std::string& text)
{
    std::string code;
    code.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "/*") == 0) {
            std::size_t close = text.find("*/", i + 2);
            if (close == std::string::npos)
                break;
            i = close + 1;
            code += ' ';
            continue;
        }
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    }
    auto is_name_char = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (const char* mark : {"nan", "inf"}) {
        for (std::size_t at = code.find(mark); at != std::string::npos; at = code.find(mark, at + 1)) {
            bool starts = at == 0 || !is_name_char(code[at - 1]);
            std::size_t after = at + 3;
            if (starts && code.compare(after, 5, "inity") == 0)
                after += 5;
            if (starts && (after >= code.size() || !is_name_char(code[after])))
                return false;
        }
    }
    return true;
}
