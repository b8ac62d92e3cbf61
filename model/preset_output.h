// What the project file and the generated C hold of one object, and whether
// it is valid, as one text: two objects whose texts are equal make Save and
// Generate write the same and show the same in the tree. An editor window
// compares its copy with the committed object by it.
#pragma once

#include <string>

class xml_config;

// The object's project-file element, its C texts (declaration, initialiser,
// header defines and register script) and its valid flag. Producing the C runs
// the object's calculation, as generating does; the process-wide general
// settings are left as they were.
std::string preset_output(xml_config& object);
