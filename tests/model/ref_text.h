// Reading the reference texts in tests/data/ref/.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

// The whole reference file `name`, byte for byte; "" when it is missing.
inline std::string read_ref(const std::string& name)
{
    std::ifstream in(std::string(TEST_DATA_DIR) + "/ref/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
