#include "model/load_context.h"

#include <algorithm>

namespace {

// Loads run on the GUI thread; thread_local keeps tests on other threads apart.
struct open_load {
    std::vector<std::string>* notes = nullptr;
    std::string folder;
    std::string subject;
    std::vector<std::string> noted_attributes; // of the subject
};
thread_local open_load current;

} // namespace

load_scope::load_scope(std::vector<std::string>& notes, const std::string& project_folder)
{
    current = open_load{&notes, project_folder, std::string(), {}};
}

load_scope::~load_scope() { current = open_load(); }

void load_scope::set_subject(const std::string& subject)
{
    current.subject = subject;
    current.noted_attributes.clear();
}

void load_note(const std::string& text, const char* attribute)
{
    if (!current.notes)
        return;
    current.notes->push_back(current.subject.empty() ? text : current.subject + ": " + text);
    if (attribute)
        current.noted_attributes.push_back(attribute);
}

bool load_noted(const std::string& attribute)
{
    return std::find(current.noted_attributes.begin(), current.noted_attributes.end(), attribute) !=
           current.noted_attributes.end();
}

const std::string& load_project_folder() { return current.folder; }
