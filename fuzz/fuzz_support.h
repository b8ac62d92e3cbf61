// Shared helpers of the fuzz targets: scratch files in the working folder,
// a quiet standard output and the checks that turn a broken property into a
// finding. The judgement of C text is in c_text_check.h.
#pragma once

#include "fuzz/c_text_check.h"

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
