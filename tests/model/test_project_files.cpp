// Project files and generated C with the real preset classes: golden files
// of each device, round trips of every preset kind, an older file, and a
// second XML parser's verdict on what the tool writes.
#include "project_test_util.h"
#include "settings_fixture.h"

#include "model/dcfeed.h"
#include "model/gen_preset_names.h"
#include "model/impedance.h"
#include "model/preset_factory.h"
#include "model/project_xml.h"
#include "model/ringing.h"
#include "model/source_gen.h"
#include "model/tstin_config.h"
#include "model/vdaa_general.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

std::string golden(const std::string& name) { return read_text(std::string(TEST_DATA_DIR) + "/golden/" + name); }

banner_time fixed_time()
{
    banner_time time;
    time.year = 2024;
    time.month = 3;
    time.day = 7;
    time.hour = 9;
    time.minute = 5;
    return time;
}

device_type made_current(device_type device)
{
    current_device = device;
    return device;
}

// A new project of a device as the tree holds it: the general objects, and
// every category of the default tree with its one default preset.
struct real_project : new_project {
    std::vector<std::unique_ptr<preset_objects>> objects;

    explicit real_project(device_type device, bool with_default_presets = true)
        : new_project(made_current(device))
    {
        for (const default_tree_row& row : default_tree_rows(device))
            if (!row.is_general() && with_default_presets)
                add(row.name, row.default_preset, false);
    }

    void add(const std::string& category, const std::string& name, bool is_default)
    {
        objects.push_back(std::make_unique<preset_objects>(create_preset_object(description.device, category)));
        for (project_category& c : description.categories)
            if (c.name == category)
                c.presets.push_back({name, is_default, objects.back()->config.get(), objects.back()->vdaa.get()});
    }

    std::vector<std::string> category_names() const
    {
        std::vector<std::string> names_in_order;
        for (const project_category& c : description.categories)
            if (!c.presets.empty())
                names_in_order.push_back(c.name);
        return names_in_order;
    }
};

// Names and default flags of the presets, category by category.
std::string tree_outline(const project_description& project)
{
    std::string outline;
    for (const project_category& category : project.categories) {
        if (category.presets.empty())
            continue;
        outline += category.name + ":";
        for (const project_preset& preset : category.presets)
            outline += " " + preset.name + (preset.is_default ? "*" : "") + (preset.config || preset.vdaa ? "" : "?");
        outline += "\n";
    }
    return outline;
}

class project_files_test : public device_settings_test {};

} // namespace

TEST_F(project_files_test, default_projects_generate_the_golden_files)
{
    const char* bases[] = {"lv6430_constants", "lv6451x_constants", "lv6462x_constants"};
    for (device_type device = 0; device < 3; ++device) {
        device_general_settings = general_settings();
        real_project project(device);
        generated_source out = generate_device_source(project.description, fixed_time());
        EXPECT_EQ(out.source, golden(std::string(bases[device]) + ".c")) << bases[device];
        EXPECT_EQ(out.header, golden(std::string(bases[device]) + ".h")) << bases[device];
        EXPECT_EQ(out.has_vdaa, device == 1);
        if (device == 1) {
            EXPECT_EQ(out.vdaa_source, golden("vdaa_constants.c"));
            EXPECT_EQ(out.vdaa_header, golden("vdaa_constants.h"));
        }
    }
}

TEST_F(project_files_test, second_ringing_preset_marked_default)
{
    real_project project(1);
    project.add("Ringing", "R2", true);
    generated_source out = generate_device_source(project.description, fixed_time());
    EXPECT_EQ(out.source, golden("second_ringing_lv6451x_constants.c"));
    EXPECT_EQ(out.header, golden("second_ringing_lv6451x_constants.h"));
    EXPECT_EQ(out.vdaa_header, golden("vdaa_constants.h"));
}

// True when the system C compiler accepts the header text (syntax only).
bool header_compiles(const std::string& name, const std::string& text)
{
    const std::string path = work_path(name);
    if (!write_text(path, text))
        return false;
    const std::string command = "cc -fsyntax-only -x c '" + path + "' 2>/dev/null";
    return std::system(command.c_str()) == 0;
}

// The generated headers compile: each device's default project, and one with
// many presets inserted the way Insert names them, in every category, with
// generic names. A repeated name, which generation refuses, would not.
TEST_F(project_files_test, generated_headers_compile)
{
    if (std::system("command -v cc >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no C compiler";
    for (device_type device = 0; device < 3; ++device) {
        SCOPED_TRACE(device);
        real_project project(device);
        generated_source out = generate_device_source(project.description, fixed_time());
        EXPECT_TRUE(header_compiles("default.h", out.header));
        if (out.has_vdaa) {
            EXPECT_TRUE(header_compiles("default_vdaa.h", out.vdaa_header));
        }
    }

    real_project project(1);
    project.names->saved_copy.enable_preset_enum = 1;
    project.names->saved_copy.preset_names = {"NEW_CONFIG_40", "RING_US", "", "DC_LOW"};
    std::vector<std::string> categories;
    for (const default_tree_row& row : default_tree_rows(1))
        if (!row.is_general())
            categories.push_back(row.name);
    for (int round = 0; round < 4; ++round)
        for (const std::string& category : categories)
            project.add(category, unused_preset_name("NEW_CONFIG", used_preset_names(project.description)),
                        round == 3);
    const std::vector<std::string> names = used_preset_names(project.description);
    EXPECT_EQ(std::count(names.begin(), names.end(), "NEW_CONFIG"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "NEW_CONFIG_40"), 1); // a generic name is skipped
    EXPECT_EQ(std::count(names.begin(), names.end(), "NEW_CONFIG_49"), 1);
    EXPECT_TRUE(find_repeated_names(project.description).empty());
    generated_source out = generate_device_source(project.description, fixed_time());
    EXPECT_TRUE(header_compiles("many.h", out.header));
    EXPECT_TRUE(header_compiles("many_vdaa.h", out.vdaa_header));

    // The same name in two categories: the header would not compile.
    project.add("Tone", "NEW_CONFIG", false);
    EXPECT_EQ(find_repeated_names(project.description).size(), 1u);
    out = generate_device_source(project.description, fixed_time());
    EXPECT_FALSE(header_compiles("repeated.h", out.header));
}

namespace {

// What code that uses the generated files declares besides them: each name
// the files define or declare, as what it is there. A preset enumerator of
// the same name clashes with it, as it clashes with the real definition in
// the code that includes the header (or empties the header's enumeration,
// for an include guard).
std::string declarations_of_generated_names()
{
    std::string text = "\n";
    for (const generated_file_name& n : generated_file_names()) {
        switch (n.kind) {
        case generated_file_name::guard:
        case generated_file_name::macro:
            text += "#undef " + n.name + "\nextern int " + n.name + ";\n";
            break;
        case generated_file_name::type:
            text += "typedef int " + n.name + ";\n";
            break;
        case generated_file_name::object:
            text += "extern int " + n.name + ";\n";
            break;
        }
    }
    return text;
}

} // namespace

// Every name the generated files define themselves (guards, macros, types and
// arrays of every device, the voice-DAA and the Test-In files) is found, and
// each one, as a preset's name, would break the headers: a project with such
// a preset does not compile with the declarations of those names, while the
// same project without it does. Rename and Generate refuse every one.
TEST_F(project_files_test, names_the_generated_files_define_are_refused_and_would_break_the_headers)
{
    // The list holds what each device's generation declares, read here from
    // the presets' own declarations and the file frame.
    auto listed = [](const std::string& name) { return find_generated_file_name(name) != nullptr; };
    for (const char* guard : {"LV643X_CONSTANTS_H", "LV6451X_CONSTANTS_H", "LV6462X_CONSTANTS_H",
                              "VDAA_CONSTANTS_H", "VANTREL_TSTIN_LIMITS_H"})
        EXPECT_TRUE(listed(guard)) << guard;
    EXPECT_TRUE(listed("ENABLE_HIRES_GAIN"));
    for (device_type device = 0; device < 3; ++device) {
        real_project project(device);
        for (const project_category& category : project.description.categories) {
            if (category.presets.empty())
                continue;
            EXPECT_TRUE(listed("INIT_API_PRESET_" + [](std::string n) {
                for (char& ch : n)
                    ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
                return n;
            }(category.name))) << category.name;
            std::string decl;
            const project_preset& preset = category.presets[0];
            if (preset.config)
                preset.config->gen_decl(decl);
            else
                preset.vdaa->gen_decl(decl);
            const std::vector<generated_file_name> declared = names_defined_in(decl + "{", "x.c");
            ASSERT_EQ(declared.size(), 2u) << decl;
            for (const generated_file_name& n : declared)
                EXPECT_TRUE(listed(n.name)) << decl;
        }
        std::string general;
        project.general->gen_c_body(general);
        for (const generated_file_name& n : names_defined_in(general, "x.c"))
            EXPECT_TRUE(listed(n.name)) << n.name;
    }
    std::unique_ptr<tstin_config> limits = create_testin_limits();
    std::string testin_decl;
    limits->gen_decl(testin_decl);
    for (const generated_file_name& n : names_defined_in(testin_decl, "x.h"))
        EXPECT_TRUE(listed(n.name)) << n.name;
    for (const char* preset_name : {"DEFAULT_RINGING", "DEFAULT_VDAA_PCM", "R2", "Lv6451x"})
        EXPECT_FALSE(listed(preset_name)) << preset_name;

    if (std::system("command -v cc >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no C compiler";
    // The code uses each preset's enumerator, then declares the names.
    const std::string declarations = declarations_of_generated_names();
    auto compiles = [&](const project_description& project) {
        const generated_source out = generate_device_source(project, fixed_time());
        std::string uses = "\n";
        int k = 0;
        for (const project_category& category : project.categories)
            for (const project_preset& preset : category.presets)
                uses += "static const int use_" + std::to_string(k++) + " = " + preset.name + ";\n";
        return header_compiles("with_declarations.h", out.header + out.vdaa_header + uses + declarations);
    };
    {
        real_project plain(1);
        plain.add("Ringing", "R2", false);
        EXPECT_TRUE(compiles(plain.description));
    }
    for (const generated_file_name& n : generated_file_names()) {
        SCOPED_TRACE(n.name);
        real_project project(1);
        project.add("Ringing", n.name, false);
        EXPECT_FALSE(compiles(project.description));
        const std::vector<generated_name_use> uses = find_generated_file_name_uses(project.description);
        ASSERT_EQ(uses.size(), 1u);
        EXPECT_EQ(uses[0].category, "Ringing");
        EXPECT_EQ(uses[0].what, n.what);
        EXPECT_NE(preset_name_refusal(n.name, {}), "");
    }
}

TEST_F(project_files_test, testin_pair)
{
    std::unique_ptr<tstin_config> limits = create_testin_limits();
    generated_testin out = generate_testin_source(*limits, "/any/folder/vantrel_tstin_limits.h", fixed_time());
    EXPECT_EQ(out.source, golden("vantrel_tstin_limits.c"));
    EXPECT_EQ(out.header, golden("vantrel_tstin_limits.h"));
}

// Values that reached only the working settings (an editor's copy in the
// making) are neither saved nor generated, and neither command commits them:
// the default limits' golden pair, and a file that loads back to it.
TEST_F(project_files_test, testin_save_and_generation_write_only_the_committed_limits)
{
    std::unique_ptr<tstin_config> limits = create_testin_limits();
    limits->working_copy.vtip_on_min = 123;
    limits->working_copy.pcm_fmt = 1;
    limits->working_copy.lcroffhk = 1000;
    limits->calc_lcr_thresholds();
    std::string saved;
    ASSERT_TRUE(testin_to_text(*limits, saved));
    generated_testin out = generate_testin_source(*limits, "/any/folder/vantrel_tstin_limits.h", fixed_time());
    EXPECT_EQ(out.source, golden("vantrel_tstin_limits.c"));
    EXPECT_EQ(out.header, golden("vantrel_tstin_limits.h"));
    EXPECT_EQ(limits->saved_copy.vtip_on_min, 1000);
    EXPECT_EQ(limits->saved_copy.lcroffhk_text, "0x0048D595L");
    std::unique_ptr<tstin_config> loaded = create_testin_limits();
    ASSERT_EQ(load_testin_text(saved, *loaded), testin_load_status::loaded);
    EXPECT_EQ(loaded->saved_copy.vtip_on_min, 1000);
    EXPECT_EQ(loaded->saved_copy.pcm_fmt, 0);
    EXPECT_EQ(generate_testin_source(*loaded, "/any/folder/vantrel_tstin_limits.h", fixed_time()).source,
              out.source);
    // A generation after the commit writes them.
    limits->saved_copy = limits->working_copy;
    out = generate_testin_source(*limits, "/any/folder/vantrel_tstin_limits.h", fixed_time());
    EXPECT_NE(out.source.find("{   123,    5000,  0,  0},\t/* vtip onhook */\r\n"), std::string::npos);
    EXPECT_NE(out.source.find("PCM_16BIT,   /* PCM Format */\r\n"), std::string::npos);
}

// Every preset kind of every device, two of each, the second the default.
// A new object may not have run its calculation yet while a loaded one has
// (a hybrid preset computes its coefficients on loading), so the fixed point
// is the file: a loaded project saved and loaded again must give the same
// tree, defaults, file and C as the first load.
TEST_F(project_files_test, round_trip_gives_the_same_tree_defaults_and_c)
{
    for (device_type device = 0; device < 3; ++device) {
        device_general_settings = general_settings();
        real_project project(device);
        for (const std::string& category : project.category_names())
            project.add(category, "SECOND_" + category, true);
        project.names->saved_copy.preset_names = {"MY_FIRST", "MY_SECOND"};
        project.names->saved_copy.enable_preset_enum = 1;
        if (project.vdaa_general)
            project.vdaa_general->saved_copy.foh = 3;
        std::string saved;
        ASSERT_TRUE(project_to_text(project.description, saved, nullptr));

        device_general_settings = general_settings();
        real_project first(device, false);
        project_load_result first_result = load_project_text(saved, first.description, factory_for(device));
        ASSERT_EQ(first_result.status, project_load_status::loaded) << device;
        EXPECT_TRUE(first_result.all_valid) << device;
        const project_description first_loaded = describe_loaded(first.description, first_result);
        EXPECT_EQ(tree_outline(first_loaded), tree_outline(project.description)) << device;
        const generated_source first_c = generate_device_source(first_loaded, fixed_time());
        EXPECT_NE(first_c.header.find("    MY_FIRST,\r\n    MY_SECOND\r\n"), std::string::npos) << device;
        if (device == 1) {
            EXPECT_NE(first_c.vdaa_source.find("    FOH_8,\r\n"), std::string::npos); // foh 3
        }
        std::string resaved;
        ASSERT_TRUE(project_to_text(first_loaded, resaved, nullptr));

        device_general_settings = general_settings();
        real_project second(device, false);
        project_load_result second_result = load_project_text(resaved, second.description, factory_for(device));
        ASSERT_EQ(second_result.status, project_load_status::loaded) << device;
        EXPECT_TRUE(second_result.all_valid) << device;
        const project_description second_loaded = describe_loaded(second.description, second_result);
        EXPECT_EQ(tree_outline(second_loaded), tree_outline(project.description)) << device;
        const generated_source second_c = generate_device_source(second_loaded, fixed_time());
        EXPECT_EQ(second_c.source, first_c.source) << device;
        EXPECT_EQ(second_c.header, first_c.header) << device;
        EXPECT_EQ(second_c.vdaa_source, first_c.vdaa_source) << device;
        EXPECT_EQ(second_c.vdaa_header, first_c.vdaa_header) << device;
        std::string again;
        ASSERT_TRUE(project_to_text(second_loaded, again, nullptr));
        EXPECT_EQ(again, resaved) << device;
        if (device == 1) {
            EXPECT_EQ(second.vdaa_general->saved_copy.foh, 3);
        }
    }
}

// The save prints the project without building its document: the text is
// byte for byte what TinyXML prints for the document, for every preset kind
// of every device, many of each, with texts that need entities.
TEST_F(project_files_test, the_saved_text_is_the_printed_document)
{
    for (device_type device = 0; device < 3; ++device) {
        device_general_settings = general_settings();
        real_project project(device);
        for (const std::string& category : project.category_names())
            for (int i = 0; i < 40; ++i)
                project.add(category, category + "_" + std::to_string(i), i == 17);
        project.names->saved_copy.preset_names = {"MY_FIRST", "MY_SECOND"};
        project.names->saved_copy.enable_preset_enum = 1;
        for (const auto& objects : project.objects)
            if (auto* impedance = dynamic_cast<vantrel_coeff*>(objects->config.get())) {
                impedance->is_db = true;
                impedance->file = "C:\\coef & \"gain\" <db>\t'1'.db";
                impedance->filter.zref = "600_INF_30";
            }
        std::string saved;
        ASSERT_TRUE(project_to_text(project.description, saved, nullptr)) << device;
        TiXmlDocument doc;
        ASSERT_TRUE(build_project_document(project.description, doc, nullptr)) << device;
        EXPECT_EQ(saved, document_text(doc)) << device;
        EXPECT_NE(saved.find("&amp; &quot;gain&quot; &lt;db&gt;&#x09;&apos;1&apos;.db"), std::string::npos);
    }
}

// A preset saved while invalid by its rules loads invalid with every value
// as saved; one whose file value it cannot take holds a default or a limit
// instead, and only then does the load say that values were replaced.
TEST_F(project_files_test, a_load_tells_replaced_values_from_presets_invalid_as_saved)
{
    use_device(1);
    real_project project(1);
    auto object_of = [&](const char* category) {
        for (project_category& c : project.description.categories)
            if (c.name == category)
                return c.presets.front().config;
        return static_cast<vantrel_config*>(nullptr);
    };
    // V_VLIM below 0 V; a CPE resistance for which no ring-trip threshold exists.
    dynamic_cast<secondgen_dcfeed&>(*object_of("DC_Feed")).v_vlim = -20;
    dynamic_cast<vantrel_ring&>(*object_of("Ringing")).r_cpe_max = 1000;
    std::string saved;
    ASSERT_TRUE(project_to_text(project.description, saved, nullptr));

    // The saved file with one attribute of the first element of a section set.
    auto edited = [&](const char* section, const char* attribute, const char* value) {
        TiXmlDocument doc;
        doc.Parse(saved.c_str());
        doc.RootElement()->FirstChildElement(section)->FirstChildElement()->SetAttribute(attribute, value);
        return document_text(doc);
    };
    const struct {
        const char* what;
        std::string text;
        bool replaced;
    } cases[] = {
        {"invalid as saved", saved, false},
        {"a current that is no number", edited("DC_Feed", "i_ilim", "nan"), true},
        {"a PCM format beyond its table", edited("PCM", "format", "99"), true},
        // Lowered for the calculation only, which the log says; the project
        // keeps the file's value.
        {"an on-hook battery above the maximum", edited("VANTREL_GENERAL_PARAMETERS", "vbath_requested", "150"),
         false},
        {"the same value written otherwise", edited("DC_Feed", "v_vlim", "-20.000"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        device_general_settings = general_settings();
        real_project target(1, false);
        const project_load_result result = load_project_text(c.text, target.description, factory_for(1));
        ASSERT_EQ(result.status, project_load_status::loaded);
        for (const loaded_category& category : result.categories) {
            if (category.name == "DC_Feed" || category.name == "Ringing") {
                EXPECT_FALSE(category.all_valid) << category.name;
            }
        }
        EXPECT_EQ(result.values_replaced, c.replaced);
    }
}

// The same project stored by an old tool: version 1, general section
// "GENERAL" with the element "Lv6430"; version 2 keeps the new section name.
TEST_F(project_files_test, older_version_rules_load_as_their_files_say)
{
    use_device(0);
    real_project project(0);
    project.names->saved_copy.preset_names = {"OLD_NAME"};
    project.names->saved_copy.enable_preset_enum = 1;
    std::string text;
    ASSERT_TRUE(project_to_text(project.description, text, nullptr));
    auto replace = [](std::string subject, const std::string& from, const std::string& to) {
        for (std::size_t at = subject.find(from); at != std::string::npos; at = subject.find(from, at + to.size()))
            subject.replace(at, from.size(), to);
        return subject;
    };
    std::string version1 = replace(text, "ToolVersion=\"3.0.0\"", "ToolVersion=\"1.9.0\"");
    version1 = replace(version1, "VANTREL_GENERAL_PARAMETERS", "GENERAL");
    version1 = replace(version1, "<Lv643x ", "<Lv6430 ");
    const std::string version2 = replace(text, "ToolVersion=\"3.0.0\"", "ToolVersion=\"2.3.0\"");

    struct row {
        const std::string* text;
        unsigned version;
        std::size_t names; // generic names come only with version 2 on
    };
    for (const row& r : {row {&version1, 1, 0}, row {&version2, 2, 1}}) {
        real_project target(0, false);
        target.names->saved_copy.preset_names = {"KEPT?"};
        project_load_result result = load_project_text(*r.text, target.description, factory_for(0));
        ASSERT_EQ(result.status, project_load_status::loaded) << r.version;
        EXPECT_EQ(result.xml_version, r.version);
        EXPECT_FALSE(result.general_missing) << r.version;
        EXPECT_EQ(tree_outline(describe_loaded(target.description, result)), tree_outline(project.description));
        EXPECT_EQ(target.names->saved_copy.preset_names.size(), r.names) << r.version;
    }
}

TEST_F(project_files_test, a_second_xml_parser_accepts_every_file_written)
{
    for (device_type device = 0; device < 3; ++device) {
        real_project project(device);
        for (const std::string& category : project.category_names())
            project.add(category, "SECOND_" + category, true);
        project.names->saved_copy.preset_names = {"A_NAME"};
        const std::string path = work_path("xmllint_project_" + std::to_string(device) + ".xml");
        std::string error;
        ASSERT_TRUE(save_project(project.description, path, &error)) << error;
        EXPECT_TRUE(xmllint_accepts(path)) << path;
    }
    std::unique_ptr<tstin_config> limits = create_testin_limits();
    const std::string path = work_path("xmllint_testin.xml");
    std::string error;
    ASSERT_TRUE(save_testin(*limits, path, &error)) << error;
    EXPECT_TRUE(xmllint_accepts(path));
    // The check itself rejects a broken file.
    const std::string broken = work_path("xmllint_broken.xml");
    ASSERT_TRUE(write_text(broken, "<PROJECT><Ringing></PROJECT>"));
    EXPECT_FALSE(xmllint_accepts(broken));
}
