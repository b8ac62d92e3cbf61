#include "model/impedance.h"
#include "model/load_context.h"

#include "cwdb_fixture.h"
#include "settings_fixture.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <tinyxml.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string script_dir = std::string(TEST_DATA_DIR) + "/scripts";

// The initialiser lines after the source comment, shared by every expected text.
const std::string gains_zero = "#ifdef ENABLE_HIRES_GAIN\r\n"
                               " 0, 0  /* TXGAIN*10, RXGAIN*10 (hi_res) */\r\n"
                               "#else\r\n"
                               " 0, 0  /* TXGAIN, RXGAIN */\r\n"
                               "#endif\r\n"
                               " }";

const std::string lv6451x_default_values =
    "{\r\n"
    "{0x07F46C00L, 0x000E4600L, 0x00008580L, 0x1FFD6100L,    /* TXACEQ */\r\n"
    " 0x07EF5000L, 0x0013F580L, 0x1FFDE000L, 0x1FFCB280L},   /* RXACEQ */\r\n"
    "{0x0027CB00L, 0x1F8A8880L, 0x02801180L, 0x1F625C80L,    /* ECFIR/ECIIR */\r\n"
    " 0x0314FB00L, 0x1E6B8E80L, 0x00C5FF00L, 0x1FC96F00L,\r\n"
    " 0x1FFD1200L, 0x00023C00L, 0x0ED29D00L, 0x192A9400L},\r\n"
    "{0x00810E00L, 0x1EFEBE80L, 0x00803500L, 0x0FF66D00L,    /* ZSYNTH */\r\n"
    " 0x18099080L, 0x59}, \r\n"
    " 0x088E0D80L,   /* TXACGAIN */\r\n"
    " 0x01456D80L,   /* RXACGAIN */\r\n"
    " 0x07ABE580L, 0x18541B00L, 0x0757CB00L,    /* RXACHPF */\r\n";

const std::string lv6430_default_values =
    "{\r\n"
    "{0x08066500L, 0x1FF6FC80L, 0x00050B00L, 0x1FFE2680L,    /* TXACEQ */\r\n"
    " 0x0800D000L, 0x1FF6C700L, 0x00025700L, 0x1FFB2300L},   /* RXACEQ */\r\n"
    "{0x00151F00L, 0x1FE4D400L, 0x01E78880L, 0x00573380L,    /* ECFIR/ECIIR */\r\n"
    " 0x020AF880L, 0x1EF79A80L, 0x00B35800L, 0x1F955080L,\r\n"
    " 0x003E6600L, 0x1FBC7880L, 0x01E9AA00L, 0x05F27E00L},\r\n"
    "{0x025AFA00L, 0x1C1FAD80L, 0x0185EC00L, 0x0A195E00L,    /* ZSYNTH */\r\n"
    " 0x1DE3B180L, 0x31}, \r\n"
    " 0x08775F80L,   /* TXACGAIN */\r\n"
    " 0x01450700L,   /* RXACGAIN */\r\n"
    " 0x07B41580L, 0x184BEB00L, 0x07682B80L,    /* RXACHPF */\r\n";

// tests/data/scripts/lv6451x_coefs.txt: RAM address 540 holds 0x05400540 and
// so on, 574 holds 0xFFFFFDC2 and register 45 is 0x1FF.
const std::string script_values =
    "{\r\n"
    "{0x05400540L, 0x05410541L, 0x05420542L, 0x05430543L,    /* TXACEQ */\r\n"
    " 0x05460546L, 0x05470547L, 0x05480548L, 0x05490549L},   /* RXACEQ */\r\n"
    "{0x05630563L, 0x05640564L, 0x05650565L, 0x05660566L,    /* ECFIR/ECIIR */\r\n"
    " 0x05670567L, 0x05680568L, 0x05690569L, 0x05700570L,\r\n"
    " 0x05710571L, 0x05720572L, 0x05730573L, 0xFFFFFDC2L},\r\n"
    "{0x06530653L, 0x06540654L, 0x06550655L, 0x06560656L,    /* ZSYNTH */\r\n"
    " 0x06570657L, 0xFF}, \r\n"
    " 0x05440544L,   /* TXACGAIN */\r\n"
    " 0x05450545L,   /* RXACGAIN */\r\n"
    " 0x06580658L, 0x06590659L, 0x06600660L,    /* RXACHPF */\r\n";

// The first Lv6451x record of tests/data/cwdb/cwdb.sql (600_0_0, Rprot 20,
// Rfuse 0, Cemi 10): RAM address a holds a * 0x10001, 574 holds -574 and
// register 45 is 345 (0x159).
const std::string db_values =
    "{\r\n"
    "{0x021C021CL, 0x021D021DL, 0x021E021EL, 0x021F021FL,    /* TXACEQ */\r\n"
    " 0x02220222L, 0x02230223L, 0x02240224L, 0x02250225L},   /* RXACEQ */\r\n"
    "{0x02330233L, 0x02340234L, 0x02350235L, 0x02360236L,    /* ECFIR/ECIIR */\r\n"
    " 0x02370237L, 0x02380238L, 0x02390239L, 0x023A023AL,\r\n"
    " 0x023B023BL, 0x023C023CL, 0x023D023DL, 0xFFFFFDC2L},\r\n"
    "{0x028D028DL, 0x028E028EL, 0x028F028FL, 0x02900290L,    /* ZSYNTH */\r\n"
    " 0x02910291L, 0x59}, \r\n"
    " 0x02200220L,   /* TXACGAIN */\r\n"
    " 0x02210221L,   /* RXACGAIN */\r\n"
    " 0x02920292L, 0x02930293L, 0x02940294L,    /* RXACHPF */\r\n";

std::string c_body(vantrel_coeff& preset)
{
    std::string text = "left over";
    preset.gen_c_body(text);
    return text;
}

std::string printed(const TiXmlElement& element)
{
    TiXmlPrinter printer;
    printer.SetStreamPrinting();
    element.Accept(&printer);
    return printer.CStr();
}

coef_block lv6451x_defaults() { return lv6451x_coeff().working_copy; }

// A database preset as a project file holds it: the first Lv6451x record of
// the sample database, in the file named `file`.
TiXmlElement database_element(const char* file)
{
    TiXmlElement element("preset");
    element.SetAttribute("file", file);
    element.SetAttribute("is_db", "y");
    element.SetAttribute("zref", "600_0_0");
    element.SetAttribute("rprot", "20");
    element.SetAttribute("rfuse", "0");
    element.SetAttribute("emi_cap", "10");
    element.SetAttribute("is_wideband", "0");
    return element;
}

// Runs in a folder of its own holding the sample database as "cwdb.db",
// since a project names its database relative to the current folder.
class impedance_test : public device_settings_test {
protected:
    void SetUp() override
    {
        device_settings_test::SetUp();
        dir_ = fs::path(TEST_WORK_DIR) / "impedance";
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        make_sample_cwdb("cwdb.db", {}, dir_.string());
        previous_ = fs::current_path();
        fs::current_path(dir_);
    }
    void TearDown() override
    {
        fs::current_path(previous_);
        device_settings_test::TearDown();
    }

    // A preset of the current device chosen from the database as the wizard
    // leaves it.
    static void choose_first_record(vantrel_coeff& preset)
    {
        preset.is_db = true;
        preset.file = "cwdb.db";
        preset.filter.zref = "600_0_0";
        preset.filter.rprot = "20";
        preset.filter.rfuse = "0";
        preset.filter.cemi = "10";
        preset.filter.is_wideband = false;
        cwfe_util db("Lv6451x", "cwdb.db");
        preset.db_about = db_about_text(db);
        std::vector<regmap_entry> entries;
        ASSERT_TRUE(db.querry_prompts(&preset.filter, entries));
        for (const regmap_entry& e : entries)
            vantrel_coeff::set_coef_value(preset.working_copy, e.address, e.is_ram, e.value);
    }

    std::unique_ptr<vantrel_coeff> reload(vantrel_coeff& preset, unsigned version = 7)
    {
        TiXmlElement element("preset");
        preset.save_xml(&element, "untitled");
        auto loaded = std::make_unique<lv6451x_coeff>();
        loaded->load_xml(&element, version);
        return loaded;
    }

    fs::path dir_;
    fs::path previous_;
};

// ---- Construction and defaults ---------------------------------------------

TEST_F(impedance_test, new_presets_hold_the_family_defaults)
{
    struct device_case {
        device_type device;
        const char* default_name;
        const char* decl;
        const std::string* values;
    };
    const device_case cases[] = {
        {0, "Lv6430_600_0_0_30_0", "Lv6430_Impedance_Cfg Lv6430_Impedance_Presets[] =",
         &lv6430_default_values},
        {1, "Lv6451x_600_0_0_30_0", "Lv6451x_Impedance_Cfg Lv6451x_Impedance_Presets[] =",
         &lv6451x_default_values},
        {2, "Lv6462x_600_0_0_30_0", "Lv6462x_Impedance_Cfg Lv6462x_Impedance_Presets[] =",
         &lv6451x_default_values},
    };
    for (const device_case& c : cases) {
        use_device(c.device);
        std::unique_ptr<vantrel_coeff> preset;
        if (c.device == 0)
            preset = std::make_unique<lv6430_coeff>();
        else if (c.device == 1)
            preset = std::make_unique<lv6451x_coeff>();
        else
            preset = std::make_unique<lv6462x_coeff>();
        SCOPED_TRACE(c.default_name);
        EXPECT_EQ(preset->valid, 1);
        EXPECT_EQ(preset->device_index, c.device);
        EXPECT_EQ(preset->default_name, c.default_name);
        EXPECT_FALSE(preset->is_db);
        EXPECT_EQ(preset->file, "");
        EXPECT_EQ(preset->saved_valid, 0);
        EXPECT_EQ(preset->working_copy.RXACGAIN_SAVE, preset->working_copy.RXACGAIN);
        std::string decl = "prefix ";
        preset->gen_decl(decl);
        EXPECT_EQ(decl, std::string("prefix ") + c.decl);
        EXPECT_EQ(c_body(*preset), "/* Source: Default settings */" + *c.values + gains_zero);
        std::string script = "x";
        preset->gen_script_text(script);
        EXPECT_EQ(script, "");
    }
}

TEST_F(impedance_test, gains_in_both_resolutions)
{
    lv6451x_coeff preset;
    preset.working_copy.txgain_db = -35;
    preset.working_copy.rxgain_db = 60;
    EXPECT_EQ(c_body(preset), "/* Source: Default settings */" + lv6451x_default_values +
                                  "#ifdef ENABLE_HIRES_GAIN\r\n"
                                  " -35, 60  /* TXGAIN*10, RXGAIN*10 (hi_res) */\r\n"
                                  "#else\r\n"
                                  " -3, 6  /* TXGAIN, RXGAIN */\r\n"
                                  "#endif\r\n"
                                  " }");
}

TEST_F(impedance_test, set_coef_value_by_address)
{
    const struct {
        int32_t address;
        bool is_ram;
        int32_t value;
        bool accepted;
    } cases[] = {
        {653, true, 0x12345678, true}, {906, true, -1, true},  {666, true, 7, true},
        {999, true, 1, false},         {45, true, 1, false},   {45, false, 0x1FF, true},
        {46, false, 1, false},         {540, false, 1, false},
    };
    for (const auto& c : cases) {
        coef_block block = lv6451x_defaults();
        EXPECT_EQ(vantrel_coeff::set_coef_value(block, c.address, c.is_ram, c.value), c.accepted)
            << c.address;
        if (!c.accepted || c.address == 666) {
            EXPECT_EQ(block, lv6451x_defaults()) << c.address;
        }
    }
    coef_block block = lv6451x_defaults();
    vantrel_coeff::set_coef_value(block, 653, true, 0x12345678);
    vantrel_coeff::set_coef_value(block, 906, true, -1);
    vantrel_coeff::set_coef_value(block, 45, false, 0x1FF);
    EXPECT_EQ(block.ZSYNTH_B0, 0x12345678u);
    EXPECT_EQ(block.RXACGAIN_SAVE, 0xFFFFFFFFu);
    EXPECT_EQ(block.RA, 0xFF);
}

// ---- Coefficient script files ------------------------------------------------

TEST_F(impedance_test, script_file_source)
{
    lv6451x_coeff preset;
    std::string path = script_dir + "/lv6451x_coefs.txt";
    ASSERT_TRUE(vantrel_coeff::load_coef_script(preset.working_copy, path));
    EXPECT_EQ(preset.working_copy.RXACGAIN_SAVE, 0x09060906u);
    preset.file = path;
    EXPECT_EQ(c_body(preset), "/*Source: Script file: " + path + " */\r\n" + script_values + gains_zero);
}

TEST_F(impedance_test, script_lines_accepted_and_refused_with_their_reason)
{
    const std::string form = "line 3: not of the form RAM or REGISTER, address, =, hexadecimal value";
    const std::string keyword = "line 3: the keyword is neither RAM nor REGISTER";
    const struct {
        std::string line;
        std::string fault; // "" when the line is accepted
    } cases[] = {
        {"RAM 540 = 7F46C00", ""},
        {"ram 540 = 0x7f46c00", ""},
        {"\tRam   540   =   7f46c00   # name", ""},
        {"RAM 540 = 7F46C00#name", ""},
        {"Register 45 = 59", ""},
        {"RAM 999 = 1", "line 3: RAM 999 names no coefficient"},
        {"ROM 540 = 1", keyword},
        {"RAMS 540 = 1", keyword},
        {"RAM 540 =", form},
        {"RAM 540", form},
        {"RAM x = 1", form},
        {"RAM 540 = 1FFFFFFFF", form},
        {"RAM 540 = 12G4", form},
        {"RAM 99999999999 = 1", form},
        {"REGISTER 46 = 1", "line 3: REGISTER 46 names no coefficient"},
        {std::string(5000, 'A') + " 540 = 1", keyword},
        {"RAM 540 " + std::string(5000, '=') + " 7F46C00", ""},
    };
    std::string path = (dir_ / "line.txt").string();
    for (const auto& c : cases) {
        {
            std::ofstream out(path, std::ios::binary);
            out << "# one line\n\n" << c.line << "\n";
        }
        coef_block block = lv6451x_defaults();
        vantrel_coeff::script_fault fault;
        const bool accepted = c.fault.empty();
        EXPECT_EQ(vantrel_coeff::load_coef_script(block, path, &fault), accepted) << c.line.substr(0, 40);
        EXPECT_EQ(fault.text(), c.fault) << c.line.substr(0, 40);
        if (accepted && c.line.find("540") != std::string::npos) {
            EXPECT_EQ(block.TXACEQ_C0, 0x07F46C00u) << c.line.substr(0, 40);
        }
        if (!accepted) {
            EXPECT_EQ(block, lv6451x_defaults()) << c.line.substr(0, 40);
        }
    }
}

// One refused line leaves the block as it was, not half old and half new.
TEST_F(impedance_test, script_with_a_bad_line_changes_nothing)
{
    coef_block block = lv6451x_defaults();
    vantrel_coeff::script_fault fault;
    EXPECT_FALSE(vantrel_coeff::load_coef_script(block, script_dir + "/bad_line.txt", &fault));
    EXPECT_EQ(fault.text(), "line 5: RAM 999 names no coefficient");
    EXPECT_EQ(block, lv6451x_defaults());
    EXPECT_FALSE(vantrel_coeff::load_coef_script(block, script_dir + "/no_such_file.txt", &fault));
    EXPECT_EQ(fault.text(), "the file does not exist");
    EXPECT_FALSE(vantrel_coeff::load_coef_script(block, script_dir, &fault));
    EXPECT_EQ(fault.text(), "not a regular file");
    EXPECT_FALSE(vantrel_coeff::load_coef_script(block, "", &fault));
    EXPECT_EQ(fault.text(), "no file named");
    EXPECT_EQ(block, lv6451x_defaults());
}

// Scripts as editors save them: LF, CR LF or CR line ends (also mixed), a
// UTF-8 byte order mark before the first line. Each reads as the same
// coefficients as the LF original, and a refused line keeps its number.
TEST_F(impedance_test, script_line_ends_and_byte_order_mark)
{
    auto text_of = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    auto with_ends = [](std::string text, const std::string& end, const std::string& start) {
        std::string out = start;
        for (char c : text)
            out += c == '\n' ? end : std::string(1, c);
        return out;
    };
    coef_block expected = lv6451x_defaults();
    ASSERT_TRUE(vantrel_coeff::load_coef_script(expected, script_dir + "/lv6451x_coefs.txt"));
    const std::string good = text_of(script_dir + "/lv6451x_coefs.txt");
    const std::string bad = text_of(script_dir + "/bad_line.txt");
    const std::string bom = "\xEF\xBB\xBF";
    const struct {
        const char* name;
        std::string end, start;
    } rows[] = {
        {"CR LF", "\r\n", ""}, {"CR", "\r", ""},          {"LF, byte order mark", "\n", bom},
        {"CR LF, byte order mark", "\r\n", bom}, {"CR, byte order mark", "\r", bom},
    };
    const std::string path = (dir_ / "ends.txt").string();
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        std::ofstream(path, std::ios::binary) << with_ends(good, r.end, r.start);
        coef_block block = lv6451x_defaults();
        vantrel_coeff::script_fault fault;
        EXPECT_TRUE(vantrel_coeff::load_coef_script(block, path, &fault)) << fault.text();
        EXPECT_EQ(block, expected);
        std::ofstream(path, std::ios::binary) << with_ends(bad, r.end, r.start);
        EXPECT_FALSE(vantrel_coeff::load_coef_script(block, path, &fault));
        EXPECT_EQ(fault.text(), "line 5: RAM 999 names no coefficient");
    }
    // Mixed ends, one line each; a byte order mark elsewhere is no blank.
    std::ofstream(path, std::ios::binary) << "RAM 540 = 1\rRAM 541 = 2\r\nRAM 542 = 3\nRAM 543 = 4";
    coef_block block = lv6451x_defaults();
    ASSERT_TRUE(vantrel_coeff::load_coef_script(block, path));
    EXPECT_EQ(block.TXACEQ_C0, 1u);
    EXPECT_EQ(block.TXACEQ_C1, 2u);
    EXPECT_EQ(block.TXACEQ_C2, 3u);
    EXPECT_EQ(block.TXACEQ_C3, 4u);
    std::ofstream(path, std::ios::binary) << "RAM 540 = 1\n" + bom + "RAM 541 = 2\n";
    vantrel_coeff::script_fault fault;
    EXPECT_FALSE(vantrel_coeff::load_coef_script(block, path, &fault));
    EXPECT_EQ(fault.text(), "line 2: the keyword is neither RAM nor REGISTER");
}

// ---- Database source ---------------------------------------------------------

TEST_F(impedance_test, database_source)
{
    lv6451x_coeff preset;
    choose_first_record(preset);
    EXPECT_EQ(c_body(preset), "/* Source: Database file: cwdb.db */\r\n"
                              "/* Database information: version: T1.0 build date: 2024-01-15*/\r\n"
                              "/* parameters: zref=600_0_0 rprot=20 rfuse=0 emi_cap=10*/\r\n" +
                                  db_values + gains_zero);
}

// A script written from the database reads back to the same coefficients.
TEST_F(impedance_test, generated_script_reads_back)
{
    lv6451x_coeff from_db;
    choose_first_record(from_db);
    cwfe_util db("Lv6451x", "cwdb.db");
    ASSERT_EQ(db.gen_script(&from_db.filter, "out.txt"), 0);
    coef_block block = lv6451x_defaults();
    ASSERT_TRUE(vantrel_coeff::load_coef_script(block, "out.txt"));
    EXPECT_EQ(block, from_db.working_copy);
}

// Texts that end in C comments can neither close them nor break the line.
TEST_F(impedance_test, comment_texts_cannot_end_the_comment)
{
    lv6451x_coeff preset;
    preset.is_db = true;
    preset.file = "a*/b.db";
    preset.db_about = "v*/1\r\nint x;";
    preset.filter.zref = "1*/2";
    preset.filter.rprot = "3\n4";
    preset.filter.rfuse = "*/";
    preset.filter.cemi = "5*";
    EXPECT_EQ(c_body(preset), "/* Source: Database file: a* /b.db */\r\n"
                              "/* Database information: v* /1  int x;*/\r\n"
                              "/* parameters: zref=1* /2 rprot=3 4 rfuse=* / emi_cap=5**/\r\n" +
                                  lv6451x_default_values + gains_zero);
    preset.is_db = false;
    preset.file = "dir/x*/y.txt";
    EXPECT_EQ(c_body(preset), "/*Source: Script file: dir/x* /y.txt */\r\n" +
                                  lv6451x_default_values + gains_zero);
}

// ---- Project file attributes and round trips --------------------------------

TEST_F(impedance_test, xml_attributes)
{
    lv6451x_coeff preset;
    preset.working_copy.txgain_db = -35;
    preset.working_copy.rxgain_db = 12;
    preset.working_copy.hi_res = 1;
    preset.saved_copy = preset.working_copy; // committed, as the editor's OK does
    TiXmlElement plain("preset");
    preset.save_xml(&plain, "untitled");
    EXPECT_EQ(printed(plain),
              "<preset file=\"\" is_db=\"n\" txgain_db=\"-35\" rxgain_db=\"12\" hi_res=\"1\" />");

    choose_first_record(preset);
    preset.filter.is_wideband = true;
    TiXmlElement db("preset");
    preset.save_xml(&db, "untitled");
    EXPECT_EQ(printed(db), "<preset file=\"cwdb.db\" is_db=\"y\" txgain_db=\"-35\" rxgain_db=\"12\" "
                           "hi_res=\"1\" zref=\"600_0_0\" rprot=\"20\" rfuse=\"0\" emi_cap=\"10\" "
                           "is_wideband=\"1\" />");
}

TEST_F(impedance_test, round_trip_of_each_source)
{
    // Defaults: the new preset stays valid and still says so.
    lv6451x_coeff defaults;
    defaults.working_copy.txgain_db = -35;
    defaults.saved_copy = defaults.working_copy; // committed, as the editor's OK does
    auto loaded = reload(defaults);
    EXPECT_EQ(loaded->valid, 1);
    EXPECT_EQ(loaded->working_copy, defaults.working_copy);
    EXPECT_EQ(c_body(*loaded), c_body(defaults));

    // Script file.
    lv6451x_coeff script;
    script.file = script_dir + "/lv6451x_coefs.txt";
    ASSERT_TRUE(vantrel_coeff::load_coef_script(script.working_copy, script.file));
    loaded = reload(script);
    EXPECT_EQ(loaded->valid, 1);
    EXPECT_EQ(loaded->working_copy, script.working_copy);
    EXPECT_EQ(c_body(*loaded), c_body(script));

    // Database: queried again on load, its information text included.
    lv6451x_coeff db;
    choose_first_record(db);
    db.working_copy.rxgain_db = 20;
    db.saved_copy = db.working_copy;
    loaded = reload(db);
    EXPECT_EQ(loaded->valid, 1);
    EXPECT_TRUE(loaded->is_db);
    EXPECT_EQ(loaded->working_copy, db.working_copy);
    EXPECT_EQ(c_body(*loaded), c_body(db));
}

TEST_F(impedance_test, database_path_of_any_platform_is_reduced_to_its_name)
{
    for (const char* stored : {"C:\\projects\\coefs\\cwdb.db", "/home/someone/coefs/cwdb.db",
                               "..\\cwdb.db", "cwdb.db"}) {
        TiXmlElement element = database_element(stored);
        lv6451x_coeff preset;
        preset.load_xml(&element, 7);
        EXPECT_EQ(preset.file, "cwdb.db") << stored;
        EXPECT_EQ(preset.valid, 1) << stored;
        EXPECT_EQ(preset.working_copy.TXACEQ_C0, 0x021C021Cu) << stored;
    }
}

// A project names its database by file name. Started from another folder,
// the database beside the project file is found first, then the one in the
// working folder; the log says which file was read, or that none was found.
TEST_F(impedance_test, the_database_is_looked_for_beside_the_project_file_first)
{
    // Beside the project, the first record's TXACEQ_C0 is 1 instead of 0x021C021C.
    const fs::path project = dir_ / "project";
    make_sample_cwdb("cwdb.db",
                     {"UPDATE coef_wiz_coefs SET coefs = replace(coefs, '{35389980,', '{1,') "
                      "WHERE coefs LIKE '{35389980,%';"},
                     project.string());
    const fs::path empty = dir_ / "empty";
    fs::create_directories(empty);
    const std::string here = (fs::current_path() / "cwdb.db").string();
    const std::string beside = (project / "cwdb.db").string();

    TiXmlElement element = database_element("C:\\projects\\cwdb.db");
    struct folder_case {
        const char* what;
        std::string project_folder;
        bool run_in_empty_folder;
        uint32_t txaceq_c0;
        uint8_t valid;
        std::string note;
    };
    const folder_case cases[] = {
        {"beside the project", project.string(), false, 1u, 1, "coefficients read from database " + beside},
        {"in the working folder", empty.string(), false, 0x021C021Cu, 1,
         "coefficients read from database " + here},
        {"nowhere", empty.string(), true, lv6451x_defaults().TXACEQ_C0, 0,
         "coefficient database \"cwdb.db\" found neither beside the project file nor in the working folder; the "
         "preset keeps the default coefficients"},
    };
    for (const folder_case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.run_in_empty_folder)
            fs::current_path(empty);
        std::vector<std::string> notes;
        lv6451x_coeff preset;
        {
            load_scope scope(notes, c.project_folder);
            scope.set_subject("Impedance LINE");
            preset.load_xml(&element, 7);
        }
        fs::current_path(dir_);
        EXPECT_EQ(preset.valid, c.valid);
        EXPECT_EQ(preset.file, "cwdb.db");
        EXPECT_EQ(preset.working_copy.TXACEQ_C0, c.txaceq_c0);
        EXPECT_EQ(notes, std::vector<std::string>{"Impedance LINE: " + c.note});
    }
}

// A filter from a project file that is not a number changes nothing: no
// query runs with it, the coefficients stay and the preset is invalid.
TEST_F(impedance_test, injected_filter_changes_nothing)
{
    const struct {
        const char* attribute;
        const char* value;
    } cases[] = {
        {"rfuse", "20 or 1=1"},
        {"rfuse", "0 or 1=1"},
        {"rprot", "20; DROP TABLE coef_wiz_coefs"},
        {"emi_cap", "10) or (1=1"},
        {"zref", "600_0_0 or 1=1"},
        {"zref", "600_0"},
    };
    std::string before = read_file_text("cwdb.db");
    for (const auto& c : cases) {
        TiXmlElement element = database_element("cwdb.db");
        element.SetAttribute(c.attribute, c.value);
        lv6451x_coeff preset;
        preset.load_xml(&element, 7);
        EXPECT_EQ(preset.valid, 0) << c.attribute << "=" << c.value;
        EXPECT_EQ(preset.working_copy, lv6451x_defaults()) << c.attribute << "=" << c.value;
    }
    EXPECT_EQ(read_file_text("cwdb.db"), before);
}

TEST_F(impedance_test, failed_loads_keep_the_defaults_and_clear_valid)
{
    make_sample_cwdb("old.db", {"incompatible.sql"}, dir_.string());
    const struct {
        const char* file;
        const char* is_db;
        const char* rfuse;
        const char* why;
    } cases[] = {
        {"missing.db", "y", "0", "database missing"},
        {"old.db", "y", "0", "incompatible database"},
        {"cwdb.db", "y", "99", "no record matches"},
        {"cwdb.db", "y", "", "fuse resistance not chosen"},
        {"missing.txt", "n", "0", "script missing"},
    };
    for (const auto& c : cases) {
        TiXmlElement element("preset");
        element.SetAttribute("file", c.file);
        element.SetAttribute("is_db", c.is_db);
        element.SetAttribute("zref", "600_0_0");
        element.SetAttribute("rprot", "20");
        element.SetAttribute("rfuse", c.rfuse);
        element.SetAttribute("emi_cap", "10");
        lv6451x_coeff preset;
        preset.load_xml(&element, 7);
        EXPECT_EQ(preset.valid, 0) << c.why;
        if (std::string(c.rfuse) != "") {
            EXPECT_EQ(preset.working_copy, lv6451x_defaults()) << c.why;
        }
    }
    EXPECT_FALSE(fs::exists("missing.db"));

    lv6451x_coeff preset;
    TiXmlElement bad_script("preset");
    bad_script.SetAttribute("file", (script_dir + "/bad_line.txt").c_str());
    bad_script.SetAttribute("is_db", "n");
    preset.load_xml(&bad_script, 7);
    EXPECT_EQ(preset.valid, 0);
    EXPECT_EQ(preset.working_copy, lv6451x_defaults());
}

TEST_F(impedance_test, older_project_versions)
{
    TiXmlElement element("preset");
    element.SetAttribute("file", "cwdb.db");
    element.SetAttribute("is_db", "y");
    element.SetAttribute("txgain_db", "-35");
    element.SetAttribute("rxgain_db", "40");
    element.SetAttribute("hi_res", "1");
    element.SetAttribute("zref", "600_0_0");
    element.SetAttribute("rprot", "20");
    element.SetAttribute("rfuse", "0");
    // Files before version 3 had no EMI capacitor or wideband choice: 10 nF,
    // narrowband, whatever the element says.
    element.SetAttribute("emi_cap", "22");
    element.SetAttribute("is_wideband", "1");

    const struct {
        unsigned version;
        int16_t tx, rx;
        uint8_t hi_res;
        const char* cemi;
        bool wideband;
        uint8_t valid;
    } cases[] = {
        {1, 0, 0, 0, "10", false, 1},
        {2, -35, 40, 0, "10", false, 1},
        {3, -35, 40, 0, "22", true, 0},
        {4, -35, 40, 1, "22", true, 0},
    };
    for (const auto& c : cases) {
        lv6451x_coeff preset;
        preset.load_xml(&element, c.version);
        EXPECT_EQ(preset.working_copy.txgain_db, c.tx) << c.version;
        EXPECT_EQ(preset.working_copy.rxgain_db, c.rx) << c.version;
        EXPECT_EQ(preset.working_copy.hi_res, c.hi_res) << c.version;
        EXPECT_EQ(preset.filter.cemi, c.cemi) << c.version;
        EXPECT_EQ(preset.filter.is_wideband, c.wideband) << c.version;
        // Versions 3 and up ask for a wideband 22 nF record, which the sample
        // database does not hold.
        EXPECT_EQ(preset.valid, c.valid) << c.version;
    }
}

// Gains wider than their 16-bit fields are refused, not wrapped.
TEST_F(impedance_test, gains_out_of_field_range)
{
    const struct {
        const char* attribute;
        const char* value;
    } cases[] = {{"txgain_db", "40000"}, {"rxgain_db", "-32769"}, {"hi_res", "256"},
                 // beyond what the window can show, -30 to 6 dB
                 {"txgain_db", "61"},   {"rxgain_db", "-301"}};
    for (const auto& c : cases) {
        TiXmlElement element("preset");
        element.SetAttribute("file", "");
        element.SetAttribute("is_db", "n");
        element.SetAttribute(c.attribute, c.value);
        lv6451x_coeff preset;
        preset.load_xml(&element, 7);
        EXPECT_EQ(preset.valid, 0) << c.attribute;
        EXPECT_EQ(preset.working_copy, lv6451x_defaults()) << c.attribute;
    }
    // The gains at the window's ends load as they are; beyond them, the note
    // names the field.
    TiXmlElement element("preset");
    element.SetAttribute("file", "");
    element.SetAttribute("is_db", "n");
    element.SetAttribute("txgain_db", "60");
    element.SetAttribute("rxgain_db", "-300");
    lv6451x_coeff ends;
    ends.load_xml(&element, 7);
    EXPECT_EQ(ends.valid, 1);
    EXPECT_EQ(ends.saved_copy.txgain_db, 60);
    EXPECT_EQ(ends.saved_copy.rxgain_db, -300);
    element.SetAttribute("txgain_db", "100");
    std::vector<std::string> notes;
    lv6451x_coeff beyond;
    {
        load_scope scope(notes, "");
        beyond.load_xml(&element, 7);
    }
    EXPECT_EQ(beyond.valid, 0);
    EXPECT_EQ(beyond.saved_copy.txgain_db, 0);
    EXPECT_EQ(notes, std::vector<std::string>{"Desired TX Path Gain 100 tenths of a dB is outside -30 to 6 dB: set to 0 dB"});
}

// A typed gain as stored: truncated to the resolution's step, then brought
// into -30..6 dB, saying so.
TEST(impedance_gain, typed_gains_are_stored_as_the_window_shows_them)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct gain_case {
        double db;
        bool hi_res;
        int16_t tenths;
        bool limited;
    };
    const gain_case cases[] = {
        {2.7, false, 20, false},  {-2.7, false, -20, false}, {10, false, 60, true},   {6, false, 60, false},
        {-30, false, -300, false}, {-45, false, -300, true}, {1.15, true, 11, false}, {-12.34, true, -123, false},
        {7.25, true, 60, true},   {6.09, true, 60, false},   {-30.05, true, -300, false}, {-30.15, true, -300, true},
        {1e300, false, 60, true}, {nan, true, 0, true},
    };
    for (const gain_case& c : cases) {
        bool limited = !c.limited;
        EXPECT_EQ(path_gain_tenths(c.db, c.hi_res, limited), c.tenths) << c.db;
        EXPECT_EQ(limited, c.limited) << c.db;
    }
}

} // namespace
