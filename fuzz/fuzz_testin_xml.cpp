// A Test-In file: the bytes loaded into the Test-In limits through the load
// command's code, then saved, loaded again and generated as C text.
#include "fuzz_support.h"
#include "model/preset_factory.h"
#include "model/project_xml.h"
#include "model/source_gen.h"
#include "model/tstin_config.h"

#include <memory>
#include <tinyxml.h>

namespace {

// Writes the limits under a throwaway element and prints it, so two states compare as plain
// strings. Only what save_xml writes takes part in the comparison.
std::string limits_state(tstin_config& limits)
{
    TiXmlElement element("L");
    limits.save_xml(&element);
    TiXmlPrinter printer;
    element.Accept(&printer);
    return printer.CStr();
}

// A constant date gives both generated C texts the same time; with the clock, two runs either side
// of midnight could differ for equal limits.
banner_time fixed_time()
{
    banner_time time;
    time.year = 2024;
    time.month = 3;
    time.day = 7;
    return time;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    quiet_stdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    // The loader takes a path, so the input has to pass through a scratch file.
    const std::string path = scratch_name("fuzz_testin", ".xml");
    write_bytes(path, data, size);
    std::unique_ptr<tstin_config> limits = create_testin_limits();
    // Taken before the load, as the same object is compared with it after a refusal.
    const std::string before = limits_state(*limits);
    const testin_load_status status = load_testin_file(path, *limits);
    std::remove(path.c_str());
    if (status != testin_load_status::loaded) {
        FUZZ_CHECK(limits_state(*limits) == before, "a refused Test-In file changed the limits");
        return 0;
    }
    const generated_testin first_c = generate_testin_source(*limits, "vantrel_tstin_limits.h", fixed_time());
    // Stands before the test of valid, so it also covers limits that loaded with valid false.
    FUZZ_CHECK(c_text_is_finite(first_c.header) && c_text_is_finite(first_c.source),
               "a non-finite number reached the C text");
    std::string saved;
    FUZZ_CHECK(testin_to_text(*limits, saved), "loaded limits cannot be saved");

    // A fresh object keeps values of the first load from hiding something the saved text lost.
    std::unique_ptr<tstin_config> again = create_testin_limits();
    FUZZ_CHECK(load_testin_text(saved, *again) == testin_load_status::loaded, "saved limits are refused");
    std::string saved_again;
    testin_to_text(*again, saved_again);
    const generated_testin second_c = generate_testin_source(*again, "vantrel_tstin_limits.h", fixed_time());
    // A file can count as loaded and still leave valid false; the round trip must reproduce the
    // text only for valid limits.
    if (!limits->valid)
        return 0; // refused values were replaced by their defaults
    FUZZ_CHECK(again->valid, "valid limits saved and loaded again are invalid");
    FUZZ_CHECK(saved_again == saved, "valid limits saved and loaded again save otherwise");
    FUZZ_CHECK(second_c.header == first_c.header && second_c.source == first_c.source,
               "valid limits saved and loaded again generate other C text");
    return 0;
}
