// The project file and the Test-In file: a plain description of the project
// (what the preset tree holds, in tree order) turned into the XML document
// and back.
//
// Loading reads the whole file and checks it before it changes anything: a
// file that cannot be parsed, or that was made for another device, leaves
// the caller's objects exactly as they were. Only then are the general
// objects read in place and the presets built, as new objects, through the
// preset factory; the caller swaps them in.
#pragma once

#include "model/load_context.h"
#include "model/preset_factory.h"
#include "model/vantrel_config.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TiXmlDocument;
class TiXmlElement;
class gen_preset_config;

inline constexpr const char project_generator[] = "Vantrel_API_Config_Tool";
inline constexpr const char project_tool_version[] = "3.0.0";
inline constexpr int project_xml_version = 7;

// Section names of the project file, in the order they are written.
inline constexpr const char* project_sections[] = {
    "VANTREL_GENERAL_PARAMETERS", "VDAA_GENERAL_PARAMETERS", "DEFAULTS", "Ringing", "DC_Feed",
    "Tone", "Impedance", "FSK", "PCM", "Pulse_Metering", "Vdaa_Country", "Vdaa_Audio_Gain",
    "Vdaa_Ring_Validation", "Vdaa_PCM", "Vdaa_Hybrid"};

// Limits on the shape and size of a project or Test-In file, each far
// beyond any file this tool writes; a file beyond one is refused before it
// is parsed, in time linear in its size, and the tool saves no file beyond
// one.
//
// TinyXML looks for a duplicate before it adds each attribute, so an
// element's attributes cost time quadratic in their number. The largest
// element this tool writes, the Lv6451x general parameters with all 32
// generic preset names, holds 57 (the Test-In limits 53); 128 leaves more
// than twice that for the attributes of older and newer versions and unknown
// ones, while a file made of elements at the limit still parses in about
// 1.5 times the time of one of the same size made of 16-attribute elements
// (at 256 it is 2.5 times).
inline constexpr std::size_t most_attributes_per_element = 128;
// Element names are the preset names (C identifiers, of which C promises to
// tell apart only the first 63 characters) and the section and device names
// (at most 26). 256 is four times the longest name C keeps apart; a name of
// megabytes would freeze the window that shows it.
inline constexpr std::size_t longest_element_name = 256;
// Each node TinyXML builds costs a few hundred bytes (an element of a
// section becomes a preset object and a tree item too, about a kilobyte):
// ten times the largest projects we know and measure, 10,000 presets. The
// tool writes no comment, text or other markup, so a project of 99,900
// presets still fits. Without the limit a 50 MB file of comments took 0.9
// GB to load, of empty processing instructions 1.6 GB.
inline constexpr std::size_t most_nodes = 100000;
// Each attribute costs about 150 bytes however short its text. The richest
// preset (DC feed) has 19 attributes, so a project of the most presets the
// node limit lets in holds fewer than 1.9 million; without this limit
// elements full of one-letter attributes (128 to each, up to the node
// limit) would take 1.8 GB.
inline constexpr std::size_t most_attributes_in_file = 2000000;
// A file's text, a copy TinyXML keeps of a comment or a text. With the
// limits above a load takes at most about 1 GB, for a file of presets whose
// every value is replaced and noted with the preset's name; one dense with
// attributes at most 420 MB (bench/load_memory.cpp measures each shape).
// The largest project the tool saves, 99,900 presets, is about 13 MB (28 MB
// all DC feed).
inline constexpr std::size_t largest_file_bytes = 64u << 20;
// Deeper than any file this tool writes (four levels) by far; TinyXML's
// recursive parser would overflow the stack on a file nested a hundred
// thousand levels deep.
inline constexpr int deepest_nesting = 256;

// One preset item; the objects are borrowed (at most one is set).
struct project_preset {
    std::string name;
    bool is_default = false;
    vantrel_config* config = nullptr;
    vdaa_config* vdaa = nullptr;
};

// One top-level item of the tree: a category with its presets in tree order,
// or a general item (no presets).
struct project_category {
    std::string name;
    std::vector<project_preset> presets;
};

// What the tree holds. The objects are borrowed; any may be missing.
struct project_description {
    device_type device = 0;
    vantrel_config* general_config = nullptr;
    gen_preset_config* preset_names = nullptr;
    vdaa_config* vdaa_general = nullptr;
    std::vector<project_category> categories;
};

// A new project of `device` as the tree holds it before a load: general
// objects of its own and an empty category for each row of the default tree.
// As for every preset object, the caller has set `current_device`.
struct new_project {
    std::unique_ptr<vantrel_config> general;
    std::unique_ptr<gen_preset_config> names;
    std::unique_ptr<vdaa_gen_config> vdaa_general;
    project_description description;

    explicit new_project(device_type device);
    ~new_project();
    new_project(const new_project&) = delete;
    new_project& operator=(const new_project&) = delete;
};

// A voice-DAA category holds voice-DAA presets; its name says so.
bool is_vdaa_category(const std::string& name);

// True when `name` can stand as an XML element name as this tool writes it:
// a letter or "_" first, then letters, digits, "_", "-" and ".". Names the
// tree gives are C identifiers; the others can only come from a file.
bool is_element_name(const std::string& name);

// ---- Saving ----------------------------------------------------------------

// The project document: declaration, PROJECT root and its fifteen sections.
// Fails (false, `error` set) when a preset's name cannot be an element name,
// since such a file could not be read back.
bool build_project_document(const project_description& project, TiXmlDocument& doc,
                            std::string* error);
// The document as TinyXML's document writer prints it.
std::string document_text(const TiXmlDocument& doc);
bool project_to_text(const project_description& project, std::string& text, std::string* error);
// Writes the file whole or not at all.
bool save_project(const project_description& project, const std::string& path, std::string* error);

// ---- Loading ---------------------------------------------------------------

// Makes the object of a new preset of a category.
using preset_maker = std::function<preset_objects(const std::string& category)>;

// The usual maker: the preset factory for `device`.
preset_maker factory_for(device_type device);

struct loaded_preset {
    std::string name;
    bool is_default = false;
    bool valid = true; // false: a value out of range, or the settings break a rule
    preset_objects objects;
};

struct loaded_category {
    std::string name;
    bool all_valid = true;
    std::vector<loaded_preset> presets;
};

enum class project_load_status {
    loaded,
    unreadable,      // missing, unparsable, or no top-level element
    not_a_project,   // an XML file without any section of a project file
    device_mismatch, // the general element names another device
};

struct project_load_result {
    project_load_status status = project_load_status::unreadable;
    // Why the file was refused (any status but `loaded`), as a sentence for
    // the user: where it stopped parsing, or what it is instead.
    std::string reason;
    unsigned xml_version = 0;
    // Every object read back valid and the general section was there.
    bool all_valid = false;
    // The general section was missing or empty: the general objects kept
    // their settings.
    bool general_missing = false;
    // The voice-DAA general element names another device (it is read all
    // the same).
    bool vdaa_device_mismatch = false;
    bool general_invalid = false;
    bool vdaa_general_invalid = false;
    // The generic preset names read from the general element were refused
    // (they have no tree item to show it).
    bool preset_names_invalid = false;
    // An object holds a value other than the file gave it (a default or a
    // limit in place of what it could not take, a flag other than 0 and 1
    // read as 1, a value the file lacks other than 0), each named in
    // `notes`; or the generic preset names were cleared; or an invalid
    // object was read from a file of an older version, which the load
    // converts. An object that is invalid only by its rules, with every
    // value as the file gave it, sets nothing. A file saved after a load
    // loads again with nothing replaced.
    bool values_replaced = false;
    // The target's categories in its order (general items excluded), each
    // with the presets of the file's section of that name.
    std::vector<loaded_category> categories;
    // What the load changed or chose for the user's log, each line naming
    // its preset (see load_context.h): every value it replaced, by
    // attribute, with what the file said.
    std::vector<std::string> notes;
};

// Reads a project into `target`: its general objects are read in place and
// its categories say which sections are read; the presets come back as new
// objects from `make`. On any status but `loaded` nothing was changed.
// `project_folder` is the folder of the file the document came from, where
// impedance presets look for their database first ("" for none). Each
// coefficient database and script file is read once per load (see
// load_context.h). `progress`, when given, is called between presets and
// within long database queries.
project_load_result load_project_document(TiXmlDocument& doc, project_description& target,
                                          const preset_maker& make, const std::string& project_folder = "",
                                          const load_progress& progress = nullptr);
project_load_result load_project_text(const std::string& text, project_description& target,
                                      const preset_maker& make, const std::string& project_folder = "",
                                      const load_progress& progress = nullptr);
project_load_result load_project_file(const std::string& path, project_description& target,
                                      const preset_maker& make, const load_progress& progress = nullptr);

// The loaded presets as a description that borrows them (general objects
// from `general`), e.g. to save or generate them again.
project_description describe_loaded(const project_description& general,
                                    const project_load_result& loaded);

// The version rule: the XML version of a file from its root's Generator,
// ToolVersion and XML_VERSION attributes.
unsigned project_file_version(const TiXmlElement* root);

// ---- Test-In files ---------------------------------------------------------

bool testin_to_text(tstin_config_base& limits, std::string& text);
bool save_testin(tstin_config_base& limits, const std::string& path, std::string* error);

enum class testin_load_status {
    loaded,
    unreadable,       // missing, unparsable, or no top-level element
    no_limits,        // no Test_In section or an empty one: limits kept
};

// Any status but `loaded` sets `reason` (when given) to why, as a sentence
// for the user.
testin_load_status load_testin_document(TiXmlDocument& doc, tstin_config_base& limits,
                                        std::string* reason = nullptr);
testin_load_status load_testin_text(const std::string& text, tstin_config_base& limits,
                                    std::string* reason = nullptr);
testin_load_status load_testin_file(const std::string& path, tstin_config_base& limits,
                                    std::string* reason = nullptr);
