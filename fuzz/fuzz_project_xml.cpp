// A project file: the bytes loaded as a project of each of the three devices
// through the load command's code, then saved, loaded again and generated as
// C text.
#include "fuzz_support.h"
#include "model/gen_preset_names.h"
#include "model/preset_factory.h"
#include "model/project_xml.h"
#include "model/source_gen.h"
#include "model/vdaa_general.h"

#include <filesystem>
#include <memory>
#include <tinyxml.h>
#include <vector>

namespace {

// The device and the process-wide settings a new project of `device` starts
// from, set before its objects are made.
device_type start_device(device_type device)
{
    current_device = device;
    device_general_settings = general_settings();
    return device;
}

std::string element_text(TiXmlElement& element)
{
    TiXmlPrinter printer;
    element.Accept(&printer);
    return printer.CStr();
}

// What the general objects hold, as they would save it.
std::string general_state(new_project& project)
{
    std::string state;
    if (project.general) {
        TiXmlElement element("G");
        project.general->save_xml(&element, "G");
        state += element_text(element);
    }
    if (project.names) {
        TiXmlElement element("N");
        project.names->save_xml(&element, "N");
        state += element_text(element);
    }
    if (project.vdaa_general) {
        TiXmlElement element("V");
        project.vdaa_general->save_xml(&element);
        state += element_text(element);
    }
    return state;
}

banner_time fixed_time()
{
    banner_time time;
    time.year = 2024;
    time.month = 3;
    time.day = 7;
    return time;
}

bool all_names_savable(const project_description& project)
{
    for (const project_category& category : project.categories)
        for (const project_preset& preset : category.presets)
            if (!is_element_name(preset.name))
                return false;
    return true;
}

// Judged with neutral names: a name holding "inf" is a word, not a number.
void check_source_finite(const project_description& project)
{
    FUZZ_CHECK(device_source_is_finite(project, fixed_time()), "a non-finite number reached the C text");
}

void check_device(const std::string& path, device_type device)
{
    new_project first(start_device(device));
    const std::string before = general_state(first);
    const project_load_result loaded = load_project_file(path, first.description, factory_for(device));
    if (loaded.status != project_load_status::loaded) {
        FUZZ_CHECK(loaded.categories.empty(), "a refused file gave presets");
        FUZZ_CHECK(general_state(first) == before, "a refused file changed the general objects");
        return;
    }
    const project_description described = describe_loaded(first.description, loaded);
    std::string saved;
    std::string error;
    const bool savable = project_to_text(described, saved, &error);
    const generated_source first_c = generate_device_source(described, fixed_time());
    check_source_finite(described);
    if (!savable) {
        FUZZ_CHECK(!all_names_savable(described) && !error.empty(),
                   "a loaded project cannot be saved for another reason than a preset name");
        return;
    }
    std::string saved_after_generating;
    FUZZ_CHECK(project_to_text(described, saved_after_generating, nullptr) && saved_after_generating == saved,
               "generating changed what the project saves");

    // The save prints what TinyXML prints for the project's document.
    TiXmlDocument doc;
    FUZZ_CHECK(build_project_document(described, doc, nullptr) && document_text(doc) == saved,
               "the saved text is not the printed document");

    // Saved and loaded again, it is the same project: same file, same C, and
    // the second load replaces nothing; whatever the file held, the first
    // load replaced what it could not take.
    new_project second(start_device(device));
    const std::string folder = std::filesystem::absolute(path).parent_path().string();
    const project_load_result reloaded = load_project_text(saved, second.description, factory_for(device), folder);
    FUZZ_CHECK(reloaded.status == project_load_status::loaded, "a saved project is refused");
    FUZZ_CHECK(!reloaded.values_replaced, "a saved project loaded again has values replaced");
    const project_description described_again = describe_loaded(second.description, reloaded);
    std::string saved_again;
    FUZZ_CHECK(project_to_text(described_again, saved_again, nullptr), "a reloaded project cannot be saved");
    const generated_source second_c = generate_device_source(described_again, fixed_time());
    check_source_finite(described_again);
    if (loaded.all_valid)
        FUZZ_CHECK(reloaded.all_valid, "a valid project saved and loaded again is invalid");
    FUZZ_CHECK(saved_again == saved, "a project saved and loaded again saves otherwise");
    FUZZ_CHECK(second_c.header == first_c.header && second_c.source == first_c.source &&
                   second_c.vdaa_header == first_c.vdaa_header && second_c.vdaa_source == first_c.vdaa_source,
               "a project saved and loaded again generates other C text");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    quiet_stdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string path = scratch_name("fuzz_project", ".xml");
    write_bytes(path, data, size);
    for (device_type device = 0; device < 3; ++device)
        check_device(path, device);
    std::remove(path.c_str());
    return 0;
}
