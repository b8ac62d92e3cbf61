// A coefficient script file read into an impedance preset, as the impedance
// editor and a project load read it.
#include "fuzz_support.h"
#include "model/impedance.h"
#include "model/num_util.h"
#include "model/preset_factory.h"

#include <memory>
#include <tinyxml.h>

namespace {

// The block as a script that names every field once.
std::string block_script(const coef_block& b)
{
    // The block's RAM fields with their addresses. txgain_db, rxgain_db and hi_res are neither
    // here nor in the register line, so a caller comparing whole blocks has to carry them over
    // itself.
    const struct {
        int address;
        uint32_t value;
    } words[] = {{653, b.ZSYNTH_B0},    {654, b.ZSYNTH_B1},    {655, b.ZSYNTH_B2},   {656, b.ZSYNTH_A1},
                 {657, b.ZSYNTH_A2},    {563, b.ECFIR_C2},     {564, b.ECFIR_C3},    {565, b.ECFIR_C4},
                 {566, b.ECFIR_C5},     {567, b.ECFIR_C6},     {568, b.ECFIR_C7},    {569, b.ECFIR_C8},
                 {570, b.ECFIR_C9},     {571, b.ECIIR_B0},     {572, b.ECIIR_B1},    {573, b.ECIIR_A1},
                 {574, b.ECIIR_A2},     {546, b.RXACEQ_C0},    {547, b.RXACEQ_C1},   {548, b.RXACEQ_C2},
                 {549, b.RXACEQ_C3},    {658, b.RXACHPF_B0_1}, {659, b.RXACHPF_B1_1}, {660, b.RXACHPF_A1_1},
                 {540, b.TXACEQ_C0},    {541, b.TXACEQ_C1},    {542, b.TXACEQ_C2},   {543, b.TXACEQ_C3},
                 {544, b.TXACGAIN},     {545, b.RXACGAIN},     {906, b.RXACGAIN_SAVE}};
    std::string text;
    // Addresses are printed in decimal and values in hexadecimal without a prefix: the value 26 at
    // address 653 becomes "RAM 653 = 1A".
    for (const auto& w : words)
        strappendf(text, "RAM %d = %X\n", w.address, w.value);
    strappendf(text, "Register 45 = %X\n", static_cast<unsigned>(b.RA));
    return text;
}

std::unique_ptr<vantrel_coeff> new_impedance(device_type device)
{
    // The device is process-wide state, so each call sets it again instead of inheriting the one
    // left by the previous input.
    current_device = device;
    preset_objects made = create_preset_object(device, "Impedance");
    auto* preset = dynamic_cast<vantrel_coeff*>(made.config.get());
    FUZZ_CHECK(preset != nullptr, "the factory made no impedance preset");
    // made.config still owns the object preset points to; it has to let go before the returned
    // pointer takes over, or the object would be deleted twice.
    made.config.release();
    return std::unique_ptr<vantrel_coeff>(preset);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    quiet_stdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    // Without a first byte there is no device to pick, and size - 1 below would wrap around.
    if (size == 0)
        return 0;
    // The first byte picks the device, for example 7 % 3 = 1; the rest is the script, which may be
    // empty.
    const device_type device = data[0] % 3;
    const std::string path = scratch_name("fuzz_script", ".txt");
    write_bytes(path, data + 1, size - 1);

    std::unique_ptr<vantrel_coeff> preset = new_impedance(device);
    const coef_block before = preset->working_copy;
    // The script is read into a copy, so that a refused one can be compared with the untouched
    // defaults.
    coef_block block = before;
    if (!vantrel_coeff::load_coef_script(block, path)) {
        FUZZ_CHECK(block == before, "a refused script changed the block");
        // The project load refuses it the same way.
        TiXmlElement element("IMPEDANCE");
        element.SetAttribute("file", path.c_str());
        element.SetAttribute("is_db", "n");
        preset->load_xml(&element, 7);
        FUZZ_CHECK(preset->valid == 0, "a project naming a refused script loaded valid");
        std::remove(path.c_str());
        return 0;
    }

    // The block read is the block the script names: written out field by
    // field, the script reads back to it.
    const std::string canonical = scratch_name("fuzz_script_canonical", ".txt");
    {
        // The inner scope closes the stream, which flushes the text to disk before the script is
        // read back.
        std::ofstream out(canonical, std::ios::binary | std::ios::trunc);
        out << block_script(block);
    }
    // Starts from a fresh block, not a copy of block, so that a field lost in writing or reading
    // can show up as a difference.
    coef_block reread;
    FUZZ_CHECK(vantrel_coeff::load_coef_script(reread, canonical), "the block's own script is refused");
    reread.txgain_db = block.txgain_db;
    reread.rxgain_db = block.rxgain_db;
    reread.hi_res = block.hi_res;
    FUZZ_CHECK(reread == block, "the block's own script reads back otherwise");
    std::remove(canonical.c_str());

    // The preset with that source: saved, loaded again and generated.
    preset->file = path;
    preset->working_copy = block;
    preset->valid = 1;
    std::string c_text;
    preset->gen_c_body(c_text);
    FUZZ_CHECK(c_text_is_finite(c_text), "a non-finite number reached the C text");
    TiXmlElement saved("IMPEDANCE");
    preset->save_xml(&saved, "FUZZ");
    // A second object, so that what it holds comes from the saved element and not from the
    // assignments above.
    std::unique_ptr<vantrel_coeff> loaded = new_impedance(device);
    loaded->load_xml(&saved, 7);
    FUZZ_CHECK(loaded->valid == 1, "a saved script preset loads invalid");
    FUZZ_CHECK(loaded->working_copy == block, "a saved script preset loads other coefficients");
    FUZZ_CHECK(loaded->file == path, "a saved script preset loads another file name");
    std::string c_again;
    loaded->gen_c_body(c_again);
    FUZZ_CHECK(c_again == c_text, "a saved script preset generates other C text");
    std::remove(path.c_str());
    return 0;
}
