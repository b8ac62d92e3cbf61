// The shape scan that guards both loaders against TinyXML itself: on any
// bytes it measures what TinyXML builds (the same where TinyXML reads them
// without error, no less where it stops at one), so no markup hides an
// element's attributes or nesting from it.
#include "fuzz_support.h"
#include "fuzz/xml_shape_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    FUZZ_CHECK(shape_scan_agrees(text), "the shape scan measures less or other than TinyXML builds");
    return 0;
}
