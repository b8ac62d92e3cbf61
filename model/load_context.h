// What a project load tells the presets it reads, and what they tell back:
// the folder of the project file (an impedance preset looks for its
// coefficient database there first) and notes for the user's log (a value
// lowered to a limit, the database file that was read). The project loader
// opens a load_scope for the whole load; a preset read outside any scope (a
// test, a fuzz target) sees no folder and its notes are dropped.
#pragma once

#include <string>
#include <vector>

class load_scope {
public:
    // Notes go into `notes` while the scope lives. `project_folder` is the
    // folder of the file being read, "" for a text with no file.
    load_scope(std::vector<std::string>& notes, const std::string& project_folder);
    ~load_scope();
    load_scope(const load_scope&) = delete;
    load_scope& operator=(const load_scope&) = delete;

    // What the following notes are about ("DC_Feed LONG_LOOP"); each note
    // starts with it. "" for none.
    void set_subject(const std::string& subject);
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
