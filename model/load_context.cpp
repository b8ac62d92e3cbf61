#include "model/load_context.h"

#include "model/cwfe_util.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <utility>

struct load_scope::files {
    std::map<std::pair<std::string, std::string>, std::unique_ptr<cwfe_util>> databases;
    struct text_read {
        bool ok = false;
        std::string text;
        std::string reason;
    };
    std::map<std::string, text_read> texts;
};

namespace {

// Loads run on the GUI thread; thread_local keeps tests on other threads apart.
struct open_load {
    std::vector<std::string>* notes = nullptr;
    std::string folder;
    std::string subject;
    std::vector<std::string> noted_attributes; // of the subject
    load_progress progress;
    load_scope::files* files = nullptr;
    // The note line of the subject, which its later notes join; none yet.
    std::size_t subject_line = std::string::npos;
};
thread_local open_load current;

// One name for one file however the project spells its path.
std::string file_key(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
    return error ? path : canonical.string();
}

} // namespace

load_scope::load_scope(std::vector<std::string>& notes, const std::string& project_folder, load_progress progress)
    : files_(std::make_unique<files>())
{
    current = open_load{&notes, project_folder, std::string(), {}, std::move(progress), files_.get()};
}

load_scope::~load_scope() { current = open_load(); }

void load_scope::set_subject(const std::string& subject)
{
    current.subject = subject;
    current.noted_attributes.clear();
    current.subject_line = std::string::npos;
}

void load_note(const std::string& text, const char* attribute)
{
    if (!current.notes)
        return;
    // One line a subject, its notes joined: a file of many presets, each
    // with values replaced, costs a line a preset, not one a value.
    std::vector<std::string>& notes = *current.notes;
    if (current.subject.empty())
        notes.push_back(text);
    else if (current.subject_line < notes.size())
        notes[current.subject_line] += "; " + text;
    else {
        current.subject_line = notes.size();
        notes.push_back(current.subject + ": " + text);
    }
    if (attribute)
        current.noted_attributes.push_back(attribute);
}

bool load_noted(const std::string& attribute)
{
    return std::find(current.noted_attributes.begin(), current.noted_attributes.end(), attribute) !=
           current.noted_attributes.end();
}

const std::string& load_project_folder() { return current.folder; }

void load_progress_tick()
{
    if (current.progress)
        current.progress();
}

cwfe_util& load_database(const std::string& device_name, const std::string& path, std::unique_ptr<cwfe_util>& own)
{
    // A failed query is noted for the preset that asked it.
    const db_failure_log note_failure = [](const std::string& line) { load_note("coefficient database: " + line); };
    if (!current.files) {
        own = std::make_unique<cwfe_util>(device_name, path, nullptr, note_failure);
        return *own;
    }
    std::unique_ptr<cwfe_util>& db = current.files->databases[{device_name, file_key(path)}];
    if (!db)
        db = std::make_unique<cwfe_util>(device_name, path, [] { load_progress_tick(); }, note_failure);
    return *db;
}

bool load_file_text(const std::string& path, std::string& text, std::string& reason,
                    const std::function<bool(const std::string&, std::string&, std::string&)>& read)
{
    if (!current.files)
        return read(path, text, reason);
    const std::string key = file_key(path);
    auto found = current.files->texts.find(key);
    if (found == current.files->texts.end()) {
        load_scope::files::text_read once;
        once.ok = read(path, once.text, once.reason);
        found = current.files->texts.emplace(key, std::move(once)).first;
    }
    text = found->second.text;
    reason = found->second.reason;
    return found->second.ok;
}
