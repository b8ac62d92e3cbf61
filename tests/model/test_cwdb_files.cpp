// Coefficient database files as a user or a project meets them: a file that
// is no regular file is refused by its kind without being opened, a locked
// one and a write-ahead-log one in a folder the user cannot write are named
// for what they are, failed queries reach only the log given, and a project
// load opens each database, and reads each coefficient script, once.
#include "model/cwfe_util.h"
#include "model/impedance.h"
#include "model/load_context.h"
#include "model/project_xml.h"

#include "cwdb_fixture.h"
#include "settings_fixture.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <filesystem>
#include <map>
#include <pwd.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const fs::path work = fs::path(TEST_WORK_DIR) / "cwdb_files";

fs::path fresh_folder(const std::string& name)
{
    const fs::path folder = work / name;
    fs::create_directories(work);
    if (fs::exists(folder))
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// Runs `check` as a user who cannot write `folder`: as root in a child
// process of an unprivileged user (root writes any folder), else here with
// the folder made read-only. Its answer, 0..255.
int as_reader_of(const fs::path& folder, const std::function<int()>& check)
{
    if (geteuid() != 0) {
        fs::permissions(folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        const int answer = check();
        fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
        return answer;
    }
    const passwd* nobody = getpwnam("nobody");
    const uid_t uid = nobody ? nobody->pw_uid : 65534;
    const gid_t gid = nobody ? nobody->pw_gid : 65534;
    const pid_t child = fork();
    if (child == 0) {
        if (setgid(gid) != 0 || setuid(uid) != 0)
            _exit(255);
        _exit(check() & 0xff);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 254;
}

// The status of the database `path` opened as the wizard and a load do,
// and, when usable, whether it lists the sample database's Zref values.
int opened_status(const std::string& path)
{
    cwfe_util db("Lv6451x", path);
    coef_filter none;
    const impedance_lists* lists = db.is_usable() ? db.querry_impedances(&none) : nullptr;
    if (db.is_usable() && (!lists || lists->zref_count < 2))
        return 100; // usable, but its records cannot be read
    return -db.status();
}

void make_wal(const std::string& path, bool keep_log)
{
    make_sample_cwdb(fs::path(path).filename().string(), {"PRAGMA journal_mode=WAL"},
                     fs::path(path).parent_path().string());
    if (!keep_log)
        return;
    // A change left in the log: checkpoints off, and the log copied away
    // while the writer still has it open.
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &writer), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(writer, "PRAGMA wal_autocheckpoint=0; UPDATE coef_wiz_info SET notes='changed'",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    fs::copy_file(path + "-wal", path + ".log_copy");
    fs::copy_file(path, path + ".db_copy");
    sqlite3_close(writer);
    fs::rename(path + ".db_copy", path);
    fs::rename(path + ".log_copy", path + "-wal");
    fs::remove(path + "-shm");
    ASSERT_GT(fs::file_size(path + "-wal"), 0u);
}

// ---- What is no database file, and databases of other states -------------

TEST(cwdb_files, each_kind_of_file_is_refused_or_read_for_what_it_is)
{
    const fs::path folder = fresh_folder("kinds");
    const std::string fifo = (folder / "fifo.db").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    fs::create_symlink(fifo, folder / "link_to_fifo.db");
    fs::create_directories(folder / "folder.db");
    const struct {
        std::string path;
        int32_t status;
        std::string reason;
    } cases[] = {
        {fifo, cwdb_not_a_file, "it is a named pipe (FIFO), not a file"},
        {(folder / "link_to_fifo.db").string(), cwdb_not_a_file, "it is a named pipe (FIFO), not a file"},
        {(folder / "folder.db").string(), cwdb_not_a_file, "it is a folder, not a file"},
        {"/dev/null", cwdb_not_a_file, "it is a device, not a file"},
        {(folder / "missing.db").string(), cwdb_open_failed, "it cannot be opened"},
    };
    for (const auto& c : cases) {
        // A pipe opened for reading would wait for a writer for good.
        cwfe_util db("Lv6451x", c.path);
        EXPECT_EQ(db.status(), c.status) << c.path;
        EXPECT_EQ(db.reason(), c.reason) << c.path;
        EXPECT_EQ(db.querry_impedances(nullptr), nullptr) << c.path;
    }
    EXPECT_FALSE(fs::exists(folder / "missing.db"));
}

// A folder that another user can reach but not write: as root, one of its own
// under /tmp, since the test work folder may lie below a folder only root can
// enter (/root on a fresh machine); otherwise the work folder.
fs::path reachable_folder(const std::string& name)
{
    if (geteuid() != 0)
        return fresh_folder(name);
    // Made once a run, and removed with what it holds when the run ends.
    static const struct temporary_base {
        fs::path path;
        temporary_base()
        {
            char pattern[] = "/tmp/vantrel-cwdb-XXXXXX";
            const char* made = mkdtemp(pattern);
            path = made ? fs::path(made) : work;
        }
        ~temporary_base()
        {
            std::error_code ignored;
            if (path != work)
                fs::remove_all(path, ignored);
        }
    } temporary;
    const fs::path& base = temporary.path;
    fs::permissions(base, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    const fs::path folder = base / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    return folder;
}

TEST(cwdb_files, a_wal_database_in_a_folder_the_user_cannot_write)
{
    const fs::path clean = reachable_folder("wal_clean");
    make_wal((clean / "cwdb.db").string(), false);
    ASSERT_FALSE(fs::exists(clean / "cwdb.db-wal"));
    // With nothing left in its log the file is the whole database: read as it is.
    EXPECT_EQ(as_reader_of(clean, [&] { return opened_status((clean / "cwdb.db").string()); }), -cwdb_ok);
    EXPECT_FALSE(fs::exists(clean / "cwdb.db-shm"));

    // Changes in the log need the shared-memory file the folder does not
    // let it make: named, not taken for an unopenable file.
    const fs::path pending = reachable_folder("wal_pending");
    make_wal((pending / "cwdb.db").string(), true);
    EXPECT_EQ(as_reader_of(pending, [&] { return opened_status((pending / "cwdb.db").string()); }),
              -cwdb_wal_unreadable);
    EXPECT_EQ(database_status_reason(cwdb_wal_unreadable),
              "it holds changes in its write-ahead log that only a program allowed to write its folder can read");

    // Where the user may write the folder, the log is read as SQLite reads it.
    EXPECT_EQ(opened_status((pending / "cwdb.db").string()), -cwdb_ok);
}

// ---- Failed queries --------------------------------------------------------

TEST(cwdb_files, failed_queries_go_to_the_given_log_only)
{
    const fs::path folder = fresh_folder("failures");
    const std::string path = make_sample_cwdb("no_map.db", {"DROP TABLE coef_wiz_regmap"}, folder.string());
    std::vector<std::string> logged;
    testing::internal::CaptureStdout();
    {
        cwfe_util db("Lv6451x", path, nullptr, [&logged](const std::string& line) { logged.push_back(line); });
        ASSERT_TRUE(db.is_usable());
        coef_filter filter;
        filter.zref = "600_0_0";
        filter.rprot = "20";
        filter.rfuse = "0";
        filter.cemi = "10";
        std::vector<regmap_entry> entries;
        EXPECT_FALSE(db.querry_prompts(&filter, entries));
        EXPECT_EQ(db.single_record(&filter, entries), cwfe_util::lookup::failed);
        EXPECT_EQ(db.get_element_count(nullptr, "no_such_column"), -3);
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_EQ(logged[0], "Error in querry_prompts! select * from coef_wiz_regmap where device_name=?");
    EXPECT_EQ(logged[2], "Error in cwfe_util::get_element_count! select count(no_such_column) from coef_wiz_coefs ");
}

// ---- A project load --------------------------------------------------------

// Counts the opens of files, by name, while it lives. The kernel merges an
// event into an equal one just before it, so reads and closes are watched
// too: every open then stands apart.
class open_counter {
public:
    explicit open_counter(const std::vector<std::string>& paths) : fd_(inotify_init1(IN_NONBLOCK))
    {
        for (const std::string& p : paths)
            names_[inotify_add_watch(fd_, p.c_str(), IN_OPEN | IN_ACCESS | IN_CLOSE)] = fs::path(p).filename().string();
    }
    ~open_counter() { close(fd_); }
    std::map<std::string, int> opens()
    {
        std::map<std::string, int> counted;
        for (const auto& n : names_)
            counted[n.second] = 0;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got; (got = read(fd_, buffer, sizeof buffer)) > 0;)
            for (char* p = buffer; p < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(p);
                if (event->mask & IN_OPEN)
                    ++counted[names_[event->wd]];
                p += sizeof(inotify_event) + event->len;
            }
        return counted;
    }

private:
    int fd_;
    std::map<int, std::string> names_;
};

class project_load_files : public device_settings_test {};

TEST_F(project_load_files, one_load_opens_each_database_and_reads_each_script_once)
{
    const fs::path folder = fresh_folder("project");
    make_sample_cwdb("first.db", {}, folder.string());
    make_sample_cwdb("second.db", {}, folder.string());
    const std::string script = std::string(TEST_DATA_DIR) + "/scripts/lv6451x_coefs.txt";
    fs::copy_file(script, folder / "a.txt");
    fs::copy_file(script, folder / "b.txt");

    std::string presets;
    auto add = [&presets](const std::string& name, const std::string& attributes) {
        presets += "<" + name + " " + attributes + " txgain_db=\"0\" rxgain_db=\"0\" hi_res=\"0\"/>";
    };
    const std::string record = "zref=\"600_0_0\" rprot=\"20\" rfuse=\"0\" emi_cap=\"10\" is_wideband=\"0\"";
    for (int i = 0; i < 5; ++i)
        add("FIRST_" + std::to_string(i), "file=\"first.db\" is_db=\"y\" " + record);
    // The same file by another name: a folder of another platform.
    add("FIRST_AGAIN", "file=\"C:\\coefs\\first.db\" is_db=\"y\" " + record);
    for (int i = 0; i < 3; ++i)
        add("SECOND_" + std::to_string(i), "file=\"second.db\" is_db=\"y\" " + record);
    for (int i = 0; i < 4; ++i)
        add("SCRIPT_A_" + std::to_string(i), "file=\"" + (folder / "a.txt").string() + "\" is_db=\"n\"");
    add("SCRIPT_B", "file=\"" + (folder / "b.txt").string() + "\" is_db=\"n\"");
    add("SCRIPT_B_AGAIN", "file=\"" + (folder / "." / "b.txt").string() + "\" is_db=\"n\"");
    const std::string text = std::string("<?xml version=\"1.0\" ?><PROJECT Generator=\"Vantrel_API_Config_Tool\" "
                                         "ToolVersion=\"3.0.0\" XML_VERSION=\"7\"><Impedance>") +
                             presets + "</Impedance></PROJECT>";

    project_description target;
    target.device = 1;
    target.categories.push_back({"Impedance", {}});
    open_counter counter({(folder / "first.db").string(), (folder / "second.db").string(),
                          (folder / "a.txt").string(), (folder / "b.txt").string()});
    int ticks = 0;
    const project_load_result result =
        load_project_text(text, target, factory_for(1), folder.string(), [&ticks] { ++ticks; });
    ASSERT_EQ(result.status, project_load_status::loaded);
    ASSERT_EQ(result.categories.size(), 1u);
    ASSERT_EQ(result.categories[0].presets.size(), 15u);
    EXPECT_TRUE(result.categories[0].all_valid);
    EXPECT_GE(ticks, 15);
    const std::map<std::string, int> once = {{"first.db", 1}, {"second.db", 1}, {"a.txt", 1}, {"b.txt", 1}};
    EXPECT_EQ(counter.opens(), once);

    // Every preset got the values a load of its own gives.
    lv6451x_coeff from_database, from_script;
    TiXmlElement db_element("preset");
    db_element.SetAttribute("file", (folder / "first.db").string());
    db_element.SetAttribute("is_db", "y");
    db_element.SetAttribute("zref", "600_0_0");
    db_element.SetAttribute("rprot", "20");
    db_element.SetAttribute("rfuse", "0");
    db_element.SetAttribute("emi_cap", "10");
    db_element.SetAttribute("is_wideband", "0");
    {
        std::vector<std::string> notes;
        load_scope scope(notes, folder.string());
        from_database.load_xml(&db_element, 7);
    }
    ASSERT_TRUE(vantrel_coeff::load_coef_script(from_script.working_copy, script));
    for (const loaded_preset& p : result.categories[0].presets) {
        const auto* preset = dynamic_cast<const vantrel_coeff*>(p.objects.config.get());
        ASSERT_NE(preset, nullptr);
        EXPECT_EQ(preset->working_copy, p.name.compare(0, 6, "SCRIPT") == 0 ? from_script.working_copy
                                                                           : from_database.working_copy)
            << p.name;
    }

    // Each load opens it anew: the counter sees each open.
    open_counter apart({(folder / "first.db").string()});
    for (int i = 0; i < 2; ++i) {
        std::vector<std::string> notes;
        load_scope scope(notes, folder.string());
        lv6451x_coeff alone;
        alone.load_xml(&db_element, 7);
    }
    EXPECT_EQ(apart.opens().at("first.db"), 2);
}

// A database another program holds locked is named so in the load's notes,
// once for every preset that names it (the load tries the file once).
TEST_F(project_load_files, a_locked_database_is_named_locked)
{
    const fs::path folder = fresh_folder("locked");
    const std::string path = make_sample_cwdb("cwdb.db", {}, folder.string());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    const std::string element = "file=\"cwdb.db\" is_db=\"y\" zref=\"600_0_0\" rprot=\"20\" rfuse=\"0\" "
                                "emi_cap=\"10\" is_wideband=\"0\" txgain_db=\"0\" rxgain_db=\"0\" hi_res=\"0\"";
    const std::string text = "<PROJECT Generator=\"Vantrel_API_Config_Tool\" ToolVersion=\"3.0.0\" XML_VERSION=\"7\">"
                             "<Impedance><ONE " + element + "/><TWO " + element + "/></Impedance></PROJECT>";
    project_description target;
    target.device = 1;
    target.categories.push_back({"Impedance", {}});
    const project_load_result result = load_project_text(text, target, factory_for(1), folder.string());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    ASSERT_EQ(result.status, project_load_status::loaded);
    EXPECT_FALSE(result.categories[0].all_valid);
    const std::string note = "coefficient database " + (folder / "cwdb.db").string() +
                             " cannot be used: it is locked by another program; the preset keeps the default "
                             "coefficients";
    EXPECT_EQ(result.notes, (std::vector<std::string>{"Impedance ONE: " + note, "Impedance TWO: " + note}));
}

} // namespace
