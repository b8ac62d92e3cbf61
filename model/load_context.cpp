#include "model/load_context.h"

namespace {

// Loads run on the GUI thread; thread_local keeps tests on other threads apart.
struct open_load {
    std::vector<std::string>* notes = nullptr;
    std::string folder;
    std::string subject;
};
thread_local open_load current;

} // namespace

load_scope::load_scope(std::vector<std::string>& notes, const std::string& project_folder)
{
    current = open_load{&notes, project_folder, std::string()};
}

load_scope::~load_scope() { current = open_load(); }

void load_scope::set_subject(const std::string& subject) { current.subject = subject; }

void load_note(const std::string& text)
{
    if (!current.notes)
        return;
    current.notes->push_back(current.subject.empty() ? text : current.subject + ": " + text);
}

const std::string& load_project_folder() { return current.folder; }
