/*
 * Loads, saves and prints the impedance coefficient presets, whose coefficients come from built-in
 * defaults, a script file or a database. A constructor fills the working copy with the device's
 * defaults; load_xml then lays the gains and the chosen source over it and copies the result to
 * the saved copy. Scripts and databases both store their values through set_coef_value, which maps
 * an address to a field. The project entry holds the source and the gains but not the
 * coefficients, so each load fetches those again. The C text is printed from the working copy, the
 * project's gains from the saved copy.
 */
#include "model/impedance.h"

#include "model/load_context.h"
#include "model/name_table.h"
#include "model/num_util.h"
#include "model/vantrel_tables.h"
#include "model/xml_attr.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <tinyxml.h>
#include <vector>

namespace {

// Texts from a project file or a database end up inside C comments: they must
// neither close the comment nor start a new line.
std::string comment_safe(const std::string& text)
{
    // A CR LF pair becomes two spaces, one for each character.
    std::string safe;
    safe.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            safe += ' ';
        } else if (c == '*' && i + 1 < text.size() && text[i + 1] == '/') {
            safe += "* ";
        } else {
            safe += c;
        }
    }
    return safe;
}

// The file name with its extension, for paths written with "/" or "\".
std::string file_name_only(const std::string& path)
{
    std::size_t slash = path.find_last_of("/\\");
    // Both separators count on every platform: "C:\data\x.db" gives "x.db". A path that ends in a
    // separator gives an empty name.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The error-code overload makes a failed lookup answer false instead of throwing.
bool regular_file_at(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// Where a project's database of this name is: beside the project file being
// loaded, else in the working folder; "" when neither holds it.
std::string find_database(const std::string& name)
{
    if (name.empty())
        return std::string();
    // Without a project folder the search goes straight to the working folder.
    const std::string& folder = load_project_folder();
    if (!folder.empty()) {
        const std::filesystem::path beside = std::filesystem::path(folder) / name;
        if (regular_file_at(beside))
            return beside.string();
    }
    std::error_code error;
    // The path is made absolute here, so the result still names the same file if the working
    // folder changes later.
    const std::filesystem::path here = std::filesystem::absolute(name, error);
    return !error && regular_file_at(here) ? here.string() : std::string();
}

// A gain from a file, in tenths of a dB: one the window cannot show (outside
// -30..6 dB) is out of range and gets the default, 0 dB, with a note.
int16_t read_gain(TiXmlElement* element, const char* name, const char* field, bool& ok)
{
    // The range is tested on the wide integer before narrowing, so a huge number cannot wrap into
    // a valid gain. -65 is kept as -6.5 dB; 61 becomes 0, clears `ok` and leaves a note. `ok` is
    // not set to true here, so one flag can serve both gains.
    const long long tenths = xml_read_integer(element, name);
    if (in_range(tenths, static_cast<long long>(min_path_gain_db * 10), static_cast<long long>(max_path_gain_db * 10)))
        return static_cast<int16_t>(tenths);
    ok = false;
    load_note(std::string(field) + " " + std::to_string(tenths) + " tenths of a dB is outside -30 to 6 dB: set to 0 dB",
              name);
    return 0;
}

// These tests do not depend on the locale and accept negative char values, which the standard
// isspace and isdigit do not.
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
// Lower-case letters answer -1 like any other non-digit, so the line must be upper-cased first.
int hex_digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// One script line, upper-cased and trimmed, read as
// keyword, decimal address, separator word, hexadecimal value: the fields
// sscanf("%s %d %s %X") would take, but of any length and range-checked.
struct script_line {
    std::string keyword;
    int32_t address = 0;
    uint32_t value = 0;
};

// Reads from left to right with one cursor, `i`, that the two lambdas share. "RAM 653 = 0X25AFA00"
// gives keyword RAM, address 653 and value 0x025AFA00. On false, `out` may be partly filled and
// must not be used.
bool parse_script_line(const std::string& line, script_line& out)
{
    std::size_t i = 0, n = line.size();
    auto skip_space = [&] {
        while (i < n && is_space(line[i]))
            ++i;
    };
    // Takes everything up to the next white space and fails only at the end of the line.
    auto word = [&](std::string& w) {
        skip_space();
        std::size_t start = i;
        while (i < n && !is_space(line[i]))
            ++i;
        w = line.substr(start, i - start);
        return !w.empty();
    };

    if (!word(out.keyword))
        return false;

    skip_space();
    bool negative = false;
    if (i < n && (line[i] == '+' || line[i] == '-'))
        negative = line[i++] == '-';
    if (i >= n || !is_digit(line[i]))
        return false;
    long long address = 0;
    while (i < n && is_digit(line[i])) {
        address = address * 10 + (line[i++] - '0');
        // Testing after each digit keeps the sum far from overflow however long the number is. One
        // more than INT32_MAX passes here because -2147483648 is a valid 32-bit value; the test
        // after the sign is applied refuses +2147483648.
        if (address > INT32_MAX + 1LL)
            return false;
    }
    address = negative ? -address : address;
    if (address > INT32_MAX)
        return false;
    out.address = static_cast<int32_t>(address);

    // The separator may be any word, but white space must follow it. In "RAM 653=0X12" the word
    // takes "=0X12" whole and no value is left, so the line is refused; "RAM 653= 0X12" is read.
    std::string separator;
    if (!word(separator))
        return false;

    skip_space();
    // The prefix is skipped only when a hexadecimal digit follows it. A bare "0X" is therefore
    // read as 0 followed by X, which the test behind the value refuses.
    if (i + 1 < n && line[i] == '0' && line[i + 1] == 'X' && i + 2 < n && hex_digit(line[i + 2]) >= 0)
        i += 2;
    if (i >= n || hex_digit(line[i]) < 0)
        return false;
    unsigned long long value = 0;
    while (i < n && hex_digit(line[i]) >= 0) {
        value = value * 16 + static_cast<unsigned>(hex_digit(line[i++]));
        // The value is at most 32 bits wide before each multiplication, so the 64-bit sum cannot
        // overflow. Leading zeros do no harm.
        if (value > 0xFFFFFFFFull)
            return false;
    }
    // The value ends the field: "12G4" is not the number 0x12.
    if (i < n && !is_space(line[i]) && line[i] != '#')
        return false;
    out.value = static_cast<uint32_t>(value);
    // Text after the value is ignored once a space or # parts it from the number, so a script line
    // may carry a remark.
    return true;
}

std::string trimmed(const std::string& text)
{
    // `begin` and `end` bound a half-open range; in a text of nothing but white space they meet,
    // and the result is empty.
    std::size_t begin = 0, end = text.size();
    while (begin < end && is_space(text[begin]))
        ++begin;
    while (end > begin && is_space(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

// The whole text of a coefficient script file, or why it cannot be read.
bool read_script_file(const std::string& path, std::string& text, std::string& reason)
{
    // A script is a short text file. A device, a pipe or a folder named in
    // a project would be read without end (or block), so only a regular file
    // of a sane size is read.
    std::error_code error;
    // Existence is tested apart from the file type so that a missing file gets a reason of its
    // own.
    if (!std::filesystem::exists(path, error)) {
        reason = "the file does not exist";
        return false;
    }
    if (!std::filesystem::is_regular_file(path, error)) {
        reason = "not a regular file";
        return false;
    }
    if (std::filesystem::file_size(path, error) > vantrel_coeff::max_script_bytes || error) {
        reason = "larger than " + std::to_string(vantrel_coeff::max_script_bytes / (1 << 20)) + " MB";
        return false;
    }
    // Binary mode leaves the line ends as they are in the file; load_coef_script splits at all
    // three kinds itself.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reason = "the file cannot be opened";
        return false;
    }
    std::ostringstream all;
    // An empty file copies nothing and sets the fail state of `all`, not of `in`; the read then
    // succeeds with an empty text.
    all << in.rdbuf();
    if (in.bad()) {
        reason = "the file cannot be read";
        return false;
    }
    text = all.str();
    return true;
}

} // namespace

// Compares field by field, since bytes of padding between fields of different widths could differ
// in equal blocks. A new field of coef_block must be added here, or a change to it would go
// unnoticed.
bool operator==(const coef_block& a, const coef_block& b)
{
    return a.ZSYNTH_B0 == b.ZSYNTH_B0 && a.ZSYNTH_B1 == b.ZSYNTH_B1 && a.ZSYNTH_B2 == b.ZSYNTH_B2 &&
           a.ZSYNTH_A1 == b.ZSYNTH_A1 && a.ZSYNTH_A2 == b.ZSYNTH_A2 && a.ECFIR_C2 == b.ECFIR_C2 &&
           a.ECFIR_C3 == b.ECFIR_C3 && a.ECFIR_C4 == b.ECFIR_C4 && a.ECFIR_C5 == b.ECFIR_C5 &&
           a.ECFIR_C6 == b.ECFIR_C6 && a.ECFIR_C7 == b.ECFIR_C7 && a.ECFIR_C8 == b.ECFIR_C8 &&
           a.ECFIR_C9 == b.ECFIR_C9 && a.ECIIR_B0 == b.ECIIR_B0 && a.ECIIR_B1 == b.ECIIR_B1 &&
           a.ECIIR_A1 == b.ECIIR_A1 && a.ECIIR_A2 == b.ECIIR_A2 && a.RXACEQ_C0 == b.RXACEQ_C0 &&
           a.RXACEQ_C1 == b.RXACEQ_C1 && a.RXACEQ_C2 == b.RXACEQ_C2 && a.RXACEQ_C3 == b.RXACEQ_C3 &&
           a.RXACHPF_B0_1 == b.RXACHPF_B0_1 && a.RXACHPF_B1_1 == b.RXACHPF_B1_1 &&
           a.RXACHPF_A1_1 == b.RXACHPF_A1_1 && a.TXACEQ_C0 == b.TXACEQ_C0 &&
           a.TXACEQ_C1 == b.TXACEQ_C1 && a.TXACEQ_C2 == b.TXACEQ_C2 && a.TXACEQ_C3 == b.TXACEQ_C3 &&
           a.TXACGAIN == b.TXACGAIN && a.RXACGAIN == b.RXACGAIN &&
           a.RXACGAIN_SAVE == b.RXACGAIN_SAVE && a.RA == b.RA && a.txgain_db == b.txgain_db &&
           a.rxgain_db == b.rxgain_db && a.hi_res == b.hi_res;
}

// Fractions are cut toward zero: 3.57 dB gives 35 with hi_res and 30 without, -3.57 dB gives -35
// and -30. `limited` reports a gain moved to a bound, not one that merely lost its fraction.
int16_t path_gain_tenths(double db, bool hi_res, bool& limited)
{
    limited = false;
    // Infinity and NaN have no tenths to cut, and converting them to an integer would be
    // undefined; they become 0 dB and count as limited.
    if (!std::isfinite(db)) {
        limited = true;
        return 0;
    }
    const double low = min_path_gain_db * 10, high = max_path_gain_db * 10;
    // The bounds are tested after the cut, so 6.05 dB with hi_res becomes 60 and is not reported,
    // while 7.2 dB without it becomes 70, is lowered to 60 and is reported.
    double tenths = hi_res ? std::trunc(db * 10.0) : std::trunc(db) * 10.0;
    if (tenths < low) {
        tenths = low;
        limited = true;
    } else if (tenths > high) {
        tenths = high;
        limited = true;
    }
    return static_cast<int16_t>(tenths);
}

vantrel_coeff::vantrel_coeff() = default;

// Registers and RAM are separate address spaces, so `is_ram` decides what a number means. An
// unknown address returns false and leaves the block unchanged: the script reader refuses such a
// line, while the database branch of load_xml passes over such an entry.
bool vantrel_coeff::set_coef_value(coef_block& b, int32_t address, bool is_ram, int32_t value)
{
    if (!is_ram) {
        if (address != 45)
            return false;
        // The register is one byte wide, so higher bits are dropped: 0x131 is stored as 0x31.
        b.RA = static_cast<uint8_t>(value & 0xFF);
        return true;
    }
    // Undoes the callers' passage through a signed type: -1 becomes 0xFFFFFFFF, with no bit
    // changed.
    uint32_t word = static_cast<uint32_t>(value);
    switch (address) {
    case 653: b.ZSYNTH_B0 = word; break;
    case 654: b.ZSYNTH_B1 = word; break;
    case 655: b.ZSYNTH_B2 = word; break;
    case 656: b.ZSYNTH_A1 = word; break;
    case 657: b.ZSYNTH_A2 = word; break;
    case 563: b.ECFIR_C2 = word; break;
    case 564: b.ECFIR_C3 = word; break;
    case 565: b.ECFIR_C4 = word; break;
    case 566: b.ECFIR_C5 = word; break;
    case 567: b.ECFIR_C6 = word; break;
    case 568: b.ECFIR_C7 = word; break;
    case 569: b.ECFIR_C8 = word; break;
    case 570: b.ECFIR_C9 = word; break;
    case 571: b.ECIIR_B0 = word; break;
    case 572: b.ECIIR_B1 = word; break;
    case 573: b.ECIIR_A1 = word; break;
    case 574: b.ECIIR_A2 = word; break;
    case 546: b.RXACEQ_C0 = word; break;
    case 547: b.RXACEQ_C1 = word; break;
    case 548: b.RXACEQ_C2 = word; break;
    case 549: b.RXACEQ_C3 = word; break;
    case 658: b.RXACHPF_B0_1 = word; break;
    case 659: b.RXACHPF_B1_1 = word; break;
    case 660: b.RXACHPF_A1_1 = word; break;
    case 540: b.TXACEQ_C0 = word; break;
    case 541: b.TXACEQ_C1 = word; break;
    case 542: b.TXACEQ_C2 = word; break;
    case 543: b.TXACEQ_C3 = word; break;
    case 544: b.TXACGAIN = word; break;
    case 545: b.RXACGAIN = word; break;
    // RXACGAIN_SAVE has its own address and does not follow RXACGAIN; a source that gives 545
    // alone leaves the earlier value here.
    case 906: b.RXACGAIN_SAVE = word; break;
    case 666: break; // generator output the block has no field for
    default: return false;
    }
    return true;
}

std::string vantrel_coeff::script_fault::text() const
{
    return line > 0 ? "line " + std::to_string(line) + ": " + reason : reason;
}

// Lays a script over `block`: coefficients that the script does not name keep their values, and a
// script of blank lines and remarks succeeds without changing anything. The path gains and hi_res
// have no address, so a script cannot alter them. `fault` may be null when the caller needs no
// reason.
bool vantrel_coeff::load_coef_script(coef_block& block, const std::string& path, script_fault* fault)
{
    script_fault ignored;
    script_fault& why = fault ? *fault : ignored;
    // Clears what an earlier call left, so that after a success the caller finds no old fault.
    why = script_fault();
    // Returns false so that each refusal can record its reason and leave the function in one
    // statement.
    auto refuse = [&why](int line, std::string reason) {
        why.line = line;
        why.reason = std::move(reason);
        return false;
    };
    if (path.empty())
        return refuse(0, "no file named");
    // A project load reads each script once, whatever number of presets name it.
    std::string text, reason;
    if (!load_file_text(path, text, reason, read_script_file))
        return refuse(0, reason);
    // Read into a copy so that a rejected line leaves the block as it was.
    coef_block read = block;
    // Lines end in LF, CR LF or CR, as editors save them; a UTF-8 byte order
    // mark that some of them write first is no part of the first line.
    std::size_t at = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    // Blank lines and remarks are counted too, so the number in a fault matches the one an editor
    // shows.
    int number = 0;
    while (at < text.size()) {
        // Without a further line end the search gives npos, and the minimum turns that into the
        // end of the text, so an unfinished last line is still read.
        const std::size_t end = std::min(text.find_first_of("\r\n", at), text.size());
        std::string line = text.substr(at, end - at);
        // CR LF is stepped over as one line end, or the line numbers would count double. At the
        // end of the text the comparison sees an empty piece, and `at` moves past the end and
        // stops the loop.
        at = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        ++number;
        line = trimmed(line);
        if (line.empty() || line[0] == '#')
            continue;
        // Lets scripts use either case; it has to come before parsing, which knows only capital
        // keywords, X and hexadecimal digits.
        to_upper_ascii(line);
        script_line fields;
        if (!parse_script_line(line, fields))
            return refuse(number, "not of the form RAM or REGISTER, address, =, hexadecimal value");
        bool is_ram;
        if (fields.keyword == "RAM")
            is_ram = true;
        else if (fields.keyword == "REGISTER")
            is_ram = false;
        else
            return refuse(number, "the keyword is neither RAM nor REGISTER");
        // The cast carries the 32 bits through the signed parameter; set_coef_value turns them
        // back.
        if (!set_coef_value(read, fields.address, is_ram, static_cast<int32_t>(fields.value)))
            return refuse(number, fields.keyword + " " + std::to_string(fields.address) + " names no coefficient");
    }
    // Reached only when each line was accepted, so the caller's block takes the whole script or
    // nothing.
    block = read;
    return true;
}

void vantrel_coeff::gen_decl(std::string& text)
{
    text += presets_decl("Impedance");
}

// Each of the three source branches assigns `text`, so whatever it held before is replaced; the
// rest is appended. Names and filter texts go through comment_safe because they are printed inside
// C comments.
void vantrel_coeff::gen_c_body(std::string& text)
{
    if (is_db) {
        text = "/* Source: Database file: " + comment_safe(file) + " */\r\n" +
               "/* Database information: " + comment_safe(db_about) + "*/\r\n" +
               "/* parameters: zref=" + comment_safe(filter.zref) +
               " rprot=" + comment_safe(filter.rprot) + " rfuse=" + comment_safe(filter.rfuse) +
               " emi_cap=" + comment_safe(filter.cemi) + "*/\r\n";
    } else if (file.empty()) {
        text = "/* Source: Default settings */";
    } else {
        text = "/*Source: Script file: " + comment_safe(file) + " */\r\n";
    }
    // The values below are positional initializers: their order gives them their meaning, so it
    // must stay in step with the C structure that receives them.
    const coef_block& b = working_copy;
    text += "{\r\n";
    strappendf(text, "{0x%08XL, 0x%08XL, 0x%08XL, 0x%08XL,    /* TXACEQ */\r\n", b.TXACEQ_C0,
               b.TXACEQ_C1, b.TXACEQ_C2, b.TXACEQ_C3);
    strappendf(text, " 0x%08XL, 0x%08XL, 0x%08XL, 0x%08XL},   /* RXACEQ */\r\n", b.RXACEQ_C0,
               b.RXACEQ_C1, b.RXACEQ_C2, b.RXACEQ_C3);
    strappendf(text, "{0x%08XL, 0x%08XL, 0x%08XL, 0x%08XL,    /* ECFIR/ECIIR */\r\n", b.ECFIR_C2,
               b.ECFIR_C3, b.ECFIR_C4, b.ECFIR_C5);
    strappendf(text, " 0x%08XL, 0x%08XL, 0x%08XL, 0x%08XL,\r\n", b.ECFIR_C6, b.ECFIR_C7,
               b.ECFIR_C8, b.ECFIR_C9);
    strappendf(text, " 0x%08XL, 0x%08XL, 0x%08XL, 0x%08XL},\r\n", b.ECIIR_B0, b.ECIIR_B1,
               b.ECIIR_A1, b.ECIIR_A2);
    strappendf(text, "{0x%08XL, 0x%08XL, 0x%08XL, 0x%08XL,    /* ZSYNTH */\r\n", b.ZSYNTH_B0,
               b.ZSYNTH_B1, b.ZSYNTH_B2, b.ZSYNTH_A1);
    strappendf(text, " 0x%08XL, 0x%02X}, \r\n", b.ZSYNTH_A2, static_cast<unsigned>(b.RA));
    strappendf(text, " 0x%08XL,   /* TXACGAIN */\r\n", b.TXACGAIN);
    strappendf(text, " 0x%08XL,   /* RXACGAIN */\r\n", b.RXACGAIN);
    strappendf(text, " 0x%08XL, 0x%08XL, 0x%08XL,    /* RXACHPF */\r\n", b.RXACHPF_B0_1,
               b.RXACHPF_B1_1, b.RXACHPF_A1_1);
    // Both forms of the gains are written, and the C build picks one. A gain of 35 tenths appears
    // as 35 in the first and as 3 in the second; -35 gives -3, as integer division cuts toward
    // zero.
    text += "#ifdef ENABLE_HIRES_GAIN\r\n";
    strappendf(text, " %d, %d  /* TXGAIN*10, RXGAIN*10 (hi_res) */\r\n", b.txgain_db, b.rxgain_db);
    text += "#else\r\n";
    strappendf(text, " %d, %d  /* TXGAIN, RXGAIN */\r\n", b.txgain_db / 10, b.rxgain_db / 10);
    text += "#endif\r\n";
    text += " }";
}

void vantrel_coeff::gen_script_text(std::string& text) { empty_text(text); }

// Coefficients are not written, so the entry depends on its source still being readable at the
// next load. The filter choice is stored for a database alone.
void vantrel_coeff::save_xml(TiXmlElement* element, const std::string&)
{
    xml_write_text(element, "file", file);
    xml_write_flag(element, "is_db", is_db);
    // The project keeps the gains the user committed, not an uncommitted Apply.
    xml_write_integer(element, "txgain_db", saved_copy.txgain_db);
    xml_write_integer(element, "rxgain_db", saved_copy.rxgain_db);
    xml_write_integer(element, "hi_res", saved_copy.hi_res);
    if (is_db) {
        xml_write_text(element, "zref", filter.zref);
        xml_write_text(element, "rprot", filter.rprot);
        xml_write_text(element, "rfuse", filter.rfuse);
        xml_write_text(element, "emi_cap", filter.cemi);
        xml_write_integer(element, "is_wideband", filter.is_wideband ? 1 : 0);
    }
}

// Expects the constructor's defaults in the working copy, since a source that fails or names few
// coefficients leaves them in place. An unusable source makes the preset invalid but does not stop
// the load: the gains and source names are still taken over.
void vantrel_coeff::load_xml(TiXmlElement* element, unsigned xml_version)
{
    // Each branch below must earn validity; a database that is missing or unusable leaves this 0.
    valid = 0;
    file = xml_read_text(element, "file");
    is_db = xml_read_flag(element, "is_db");

    // Gains wider than their 16-bit fields are refused rather than wrapped.
    bool gains_ok = true;
    uint8_t hi_res_ok = 1;
    // Entries of version 1 are not asked for gains and get 0 dB.
    if (xml_version <= 1) {
        working_copy.txgain_db = 0;
        working_copy.rxgain_db = 0;
    } else {
        working_copy.txgain_db = read_gain(element, "txgain_db", "Desired TX Path Gain", gains_ok);
        working_copy.rxgain_db = read_gain(element, "rxgain_db", "Desired RX Path Gain", gains_ok);
    }
    // For older entries hi_res keeps the value it had, which the constructors set to 0.
    if (xml_version >= 4)
        working_copy.hi_res = xml_read_field<uint8_t>(element, "hi_res", 0, hi_res_ok);

    if (is_db) {
        filter.zref = xml_read_text(element, "zref");
        filter.rprot = xml_read_text(element, "rprot");
        filter.rfuse = xml_read_text(element, "rfuse");
        // Versions up to 2 are not asked for these two choices, so fixed values complete the
        // filter.
        if (xml_version <= 2) {
            filter.is_wideband = false;
            filter.cemi = "10";
        } else {
            filter.is_wideband = xml_read_integer(element, "is_wideband") != 0;
            filter.cemi = xml_read_text(element, "emi_cap");
        }
        // The database is looked for by name, also when the project was
        // saved with a folder of another platform: beside the project file
        // first, then in the working folder.
        file = file_name_only(file);
        // The folder has been dropped from `file` itself, so the next save writes the bare name.
        const std::string path = find_database(file);
        if (path.empty()) {
            load_note("coefficient database \"" + file + "\" found neither beside the project file nor in the "
                      "working folder; the preset keeps the default coefficients");
        }

        // One load opens and checks each database once, for all its presets.
        std::unique_ptr<cwfe_util> own;
        // `db` is null exactly when no path was found. That case has its note already, which is
        // why both tests below check the pointer first.
        cwfe_util* db = path.empty() ? nullptr : &load_database(table_at(device_names, current_device), path, own);
        if (db && !db->is_usable())
            load_note("coefficient database " + path + " cannot be used: " + db->reason() +
                      "; the preset keeps the default coefficients");
        if (db && db->is_usable()) {
            // Provisional: an empty filter text or a lookup that does not give exactly one record
            // takes it back. With an empty text the lookup still goes ahead if the clause could be
            // built, but the preset stays invalid.
            valid = 1;
            if (filter.zref.empty() || filter.rprot.empty() || filter.rfuse.empty())
                valid = 0;
            // A filter text that is not a number is refused here, before
            // any query, and the block keeps what it had.
            const where_clause where = db->build_where_clause(&filter);
            std::vector<regmap_entry> entries;
            const cwfe_util::lookup found =
                where.ok ? db->single_record(&filter, entries) : cwfe_util::lookup::failed;
            // Several matches are refused like none, because nothing tells which record the user
            // meant.
            if (found == cwfe_util::lookup::one) {
                for (const regmap_entry& e : entries)
                    set_coef_value(working_copy, e.address, e.is_ram, e.value);
                // Kept for gen_c_body, which prints it in the comment above the coefficients.
                db_about = db_about_text(*db);
                load_note("coefficients read from database " + path);
            } else {
                valid = 0;
                const char* why = !where.ok                             ? "the saved choice is no number"
                                  : found == cwfe_util::lookup::none    ? "holds no record for the saved choice"
                                  : found == cwfe_util::lookup::several ? "holds more than one record for the saved choice"
                                                                        : "cannot give the saved choice's coefficients";
                load_note((where.ok ? "database " + path + " " + why : std::string(why)) +
                          "; the preset keeps the default coefficients");
            }
        }
    } else if (file.empty()) {
        // No file name means the built-in defaults, which need no source and are valid as they
        // stand.
        valid = 1;
    } else {
        // A script keeps its path as saved, unlike a database. A refused script leaves the working
        // copy's coefficients as they were.
        valid = load_coef_script(working_copy, file) ? 1 : 0;
    }
    // Comes after the branches because they set `valid` themselves and would otherwise hide a bad
    // gain or hi_res.
    if (!gains_ok || !hi_res_ok)
        valid = 0;
    // What was read is what the project holds until an editor commits.
    saved_copy = working_copy;
}

namespace {

// Sets each field that operator== compares, so two new presets of this device have equal blocks. A
// script that names only some coefficients is completed from these values.
void lv6430_defaults(coef_block& b)
{
    b.ZSYNTH_B0 = 0x025AFA00;
    b.ZSYNTH_B1 = 0x1C1FAD80;
    b.ZSYNTH_B2 = 0x0185EC00;
    b.ZSYNTH_A1 = 0x0A195E00;
    b.ZSYNTH_A2 = 0x1DE3B180;
    b.ECFIR_C2 = 0x00151F00;
    b.ECFIR_C3 = 0x1FE4D400;
    b.ECFIR_C4 = 0x01E78880;
    b.ECFIR_C5 = 0x00573380;
    b.ECFIR_C6 = 0x020AF880;
    b.ECFIR_C7 = 0x1EF79A80;
    b.ECFIR_C8 = 0x00B35800;
    b.ECFIR_C9 = 0x1F955080;
    b.ECIIR_B0 = 0x003E6600;
    b.ECIIR_B1 = 0x1FBC7880;
    b.ECIIR_A1 = 0x01E9AA00;
    b.ECIIR_A2 = 0x05F27E00;
    b.RXACEQ_C0 = 0x0800D000;
    b.RXACEQ_C1 = 0x1FF6C700;
    b.RXACEQ_C2 = 0x00025700;
    b.RXACEQ_C3 = 0x1FFB2300;
    b.RXACHPF_B0_1 = 0x07B41580;
    b.RXACHPF_B1_1 = 0x184BEB00;
    b.RXACHPF_A1_1 = 0x07682B80;
    b.TXACEQ_C0 = 0x08066500;
    b.TXACEQ_C1 = 0x1FF6FC80;
    b.TXACEQ_C2 = 0x00050B00;
    b.TXACEQ_C3 = 0x1FFE2680;
    b.TXACGAIN = 0x08775F80;
    b.RXACGAIN = 0x01450700;
    // Starts equal to RXACGAIN; a change to one default has to be made to the other as well to
    // keep them so.
    b.RXACGAIN_SAVE = 0x01450700;
    b.RA = 0x31;
    b.txgain_db = 0;
    b.rxgain_db = 0;
    b.hi_res = 0;
}

// Shared by the Lv6451x and Lv6462x families.
void secondgen_defaults(coef_block& b)
{
    // A change here reaches the new presets of both families, and also loaded presets whose source
    // leaves a coefficient out.
    b.ZSYNTH_B0 = 0x00810E00;
    b.ZSYNTH_B1 = 0x1EFEBE80;
    b.ZSYNTH_B2 = 0x00803500;
    b.ZSYNTH_A1 = 0x0FF66D00;
    b.ZSYNTH_A2 = 0x18099080;
    b.ECFIR_C2 = 0x0027CB00;
    b.ECFIR_C3 = 0x1F8A8880;
    b.ECFIR_C4 = 0x02801180;
    b.ECFIR_C5 = 0x1F625C80;
    b.ECFIR_C6 = 0x0314FB00;
    b.ECFIR_C7 = 0x1E6B8E80;
    b.ECFIR_C8 = 0x00C5FF00;
    b.ECFIR_C9 = 0x1FC96F00;
    b.ECIIR_B0 = 0x1FFD1200;
    b.ECIIR_B1 = 0x00023C00;
    b.ECIIR_A1 = 0x0ED29D00;
    b.ECIIR_A2 = 0x192A9400;
    b.RXACEQ_C0 = 0x07EF5000;
    b.RXACEQ_C1 = 0x0013F580;
    b.RXACEQ_C2 = 0x1FFDE000;
    b.RXACEQ_C3 = 0x1FFCB280;
    b.RXACHPF_B0_1 = 0x07ABE580;
    b.RXACHPF_B1_1 = 0x18541B00;
    b.RXACHPF_A1_1 = 0x0757CB00;
    b.TXACEQ_C0 = 0x07F46C00;
    b.TXACEQ_C1 = 0x000E4600;
    b.TXACEQ_C2 = 0x00008580;
    b.TXACEQ_C3 = 0x1FFD6100;
    b.TXACGAIN = 0x088E0D80;
    b.RXACGAIN = 0x01456D80;
    b.RXACGAIN_SAVE = 0x01456D80;
    b.RA = 0x59;
    b.txgain_db = 0;
    b.rxgain_db = 0;
    b.hi_res = 0;
}

} // namespace

// A new preset holds the defaults, so it names no source file: saved and
// loaded again it stays valid, and its C text says it holds the defaults.
lv6430_coeff::lv6430_coeff()
{
    saved_valid = 0;
    default_name = "Lv6430_600_0_0_30_0";
    file.clear();
    lv6430_defaults(working_copy);
    // Copied after the defaults are in, because save_xml takes the gains and hi_res from the saved
    // copy, even for a preset that no editor has committed.
    saved_copy = working_copy;
}

// Takes the same steps as lv6430_coeff, but with the second table of defaults.
lv6451x_coeff::lv6451x_coeff()
{
    saved_valid = 0;
    default_name = "Lv6451x_600_0_0_30_0";
    file.clear();
    secondgen_defaults(working_copy);
    saved_copy = working_copy;
}

// Has the same coefficients as a new lv6451x_coeff; of what is set here, only the default name
// differs.
lv6462x_coeff::lv6462x_coeff()
{
    saved_valid = 0;
    default_name = "Lv6462x_600_0_0_30_0";
    file.clear();
    secondgen_defaults(working_copy);
    saved_copy = working_copy;
}
