// The rich-text parser: texts shown to the player may carry markup from the host or the network.
// No text breaks the parse; runs never carry more characters than were written, and sizes stay
// within what a tag may ask for.
#include "FuzzInput.h"
#include "engine/text/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string markup = FuzzText(data, size);
    size_t characters = 0;
    for (const engine::TextRun& run : engine::RichText::Parse(markup, false, 40)) {
        FUZZ_CHECK(run.size >= 1 && run.size <= 1000);
        characters += run.text.size();
    }
    FUZZ_CHECK(characters <= markup.size());
    engine::RichText::ParseColor(markup);
    return 0;
}
