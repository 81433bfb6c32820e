// The browser build's toolchain (Emscripten 3.1.6, LLVM 14's libc++) lacks a few standard and
// platform headers; each is reached only through the engine's one seam for it, so a desktop test
// run catches a use that would break the page's build (tools/web.sh) before CI does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct Rule {
    const char* text;  // what may appear only in the seam
    const char* seam;  // the one file allowed to use it, relative to the source tree
};

}  // namespace

TEST(WebPortability, HeadersTheBrowserToolchainLacksAreUsedOnlyThroughTheirSeams) {
    const Rule rules[] = {
        {"#include <coroutine>", "engine/routine/CoroutineSupport.h"},
        {"#include <memory_resource>", "engine/core/PooledHashMap.h"},
        {"std::pmr::", "engine/core/PooledHashMap.h"},
        {"#include <execinfo.h>", "engine/core/StackTrace.cpp"},
    };
    const std::filesystem::path root = PELLIX_SOURCE_DIR;
    int files = 0;
    for (const char* folder : {"engine", "game", "nativehost", "app"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".h") continue;
            ++files;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string relative = std::filesystem::relative(entry.path(), root).generic_string();
            for (const Rule& rule : rules)
                EXPECT_TRUE(relative == rule.seam || text.str().find(rule.text) == std::string::npos)
                    << relative << " uses " << rule.text << " directly; go through " << rule.seam;
        }
    }
    EXPECT_GT(files, 100) << "the source tree was not found at " << root;
}
