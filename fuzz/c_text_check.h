// How the fuzz targets judge generated C text: no non-finite number reached
// it. Header only and free of libFuzzer, so that the model tests judge their
// fixtures with the same code.
//
// A non-finite double printed with printf becomes the word "nan" or "inf"
// ("infinity"; any case). A project's preset names and generic preset names
// also stand in the text, as enumerators and defines, and a name may hold
// such a word: "inf", "X-inf" (a name from a file, which Generate refuses,
// but the model generates), "X\xC3\xA9inf". Names are the user's words, not
// numbers, so a project is judged on the text generated with every name
// replaced by a neutral identifier: the same numbers, no word of a name.
#pragma once

#include "model/gen_preset_names.h"
#include "model/source_gen.h"

#include <cctype>
#include <string>

// True when the C text outside its comments holds no "nan", "inf" or
// "infinity" word: the marks printf leaves for a non-finite value.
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

// A project as described, with every preset name replaced by "P<n>" and
// every generic preset name that the generator writes (a C identifier) by
// "G<n>". The objects are the original's; the generic names live here.
struct neutral_names_project {
    project_description project;
    gen_preset_config generic_names;

    explicit neutral_names_project(const project_description& original) : project(original)
    {
        int preset_number = 0;
        for (project_category& category : project.categories)
            for (project_preset& preset : category.presets)
                preset.name = "P" + std::to_string(preset_number++);
        if (original.preset_names) {
            generic_names.saved_copy = original.preset_names->saved_copy;
            int generic_number = 0;
            for (std::string& name : generic_names.saved_copy.preset_names)
                if (is_c_identifier(name))
                    name = "G" + std::to_string(generic_number++);
            project.preset_names = &generic_names;
        }
    }
};

// True when no non-finite number reaches the device's C text: every text of
// the generation, with neutral names (above), passes c_text_is_finite.
inline bool device_source_is_finite(const project_description& project, const banner_time& time)
{
    neutral_names_project neutral(project);
    const generated_source out = generate_device_source(neutral.project, time);
    return c_text_is_finite(out.header) && c_text_is_finite(out.source) && c_text_is_finite(out.vdaa_header) &&
           c_text_is_finite(out.vdaa_source);
}
