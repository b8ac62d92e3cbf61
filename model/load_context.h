// What a project load tells the presets it reads, and what they tell back:
// the folder of the project file (an impedance preset looks for its
// coefficient database there first), notes for the user's log (a value
// lowered to a limit, the database file that was read), a progress callback,
// and the files the load has read already. The project loader opens a
// load_scope for the whole load; a preset read outside any scope (a test, a
// fuzz target) sees no folder, its notes are dropped and it reads its files
// itself.
//
// Within one load (1) each coefficient database file is opened and checked
// once, whatever number of presets name it, and (2) each coefficient script
// file is read once; the scope holds them and lets them go when it ends.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class cwfe_util;

// Called often while a load runs (between presets and within long database
// queries): a window can show that work goes on.
using load_progress = std::function<void()>;

class load_scope {
public:
    // Notes go into `notes` while the scope lives. `project_folder` is the
    // folder of the file being read, "" for a text with no file.
    load_scope(std::vector<std::string>& notes, const std::string& project_folder,
               load_progress progress = nullptr);
    ~load_scope();
    load_scope(const load_scope&) = delete;
    load_scope& operator=(const load_scope&) = delete;

    // What the following notes are about ("DC_Feed LONG_LOOP"): they make
    // one note that starts with it, each after a "; ". "" for none: each
    // note stands alone.
    void set_subject(const std::string& subject);

    struct files; // what the load has opened and read

private:
    std::unique_ptr<files> files_;
};

// Adds a note to the open scope, if any. A note about one attribute of the
// file names it, so that the loader's own account of replaced values (see
// project_xml.h) does not tell it twice.
void load_note(const std::string& text, const char* attribute = nullptr);

// True when a note of the current subject named `attribute`.
bool load_noted(const std::string& attribute);

// The folder of the project file being read; "" outside a scope or for a
// text with no file.
const std::string& load_project_folder();

// Tells the open scope's progress callback, if any, that the load goes on.
void load_progress_tick();

// The coefficient database `path` of the family `device_name`, opened and
// checked once in the open scope (also when it cannot be used: its status
// says why). Outside a scope it is opened anew into `own`.
cwfe_util& load_database(const std::string& device_name, const std::string& path,
                         std::unique_ptr<cwfe_util>& own);

// The text of the file `path`, read by `read` once in the open scope: a
// later call for the same file gets the same answer (true with the text, or
// false with the reason) without reading it again.
bool load_file_text(const std::string& path, std::string& text, std::string& reason,
                    const std::function<bool(const std::string& path, std::string& text, std::string& reason)>& read);
