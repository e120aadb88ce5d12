// The rich-text tag reader: one styled entry per code point, whatever the markup.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/ui/RichTextParser.h"
#include "engine/ui/Utf8.h"
#include "fuzz/FuzzSetup.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSetup::Prepare("richtext");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::u32string text = engine::Utf8::Decode(std::string_view(reinterpret_cast<const char*>(data), size));
    std::vector<engine::StyledChar> styles;
    engine::RichTextParser::Parse(text, styles);
    if (styles.size() != text.size()) std::abort();
    return 0;
}
