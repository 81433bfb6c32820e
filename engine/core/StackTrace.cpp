/*
 * Walks up to 32 stack frames and joins their symbol text into one string.
 */
#include "engine/core/StackTrace.h"

#if __has_include(<execinfo.h>)
#include <execinfo.h>

#include <cstdlib>
#include <memory>
#endif

namespace engine {

std::string StackTrace() {
#if __has_include(<execinfo.h>)
    void* frames[32];
    const int count = ::backtrace(frames, 32);
    // backtrace_symbols returns a single malloc'd block, so one free releases it.
    std::unique_ptr<char*, void (*)(void*)> lines(::backtrace_symbols(frames, count), std::free);
    std::string trace;
    // Frame 0 is StackTrace itself.
    for (int i = 1; lines && i < count; ++i) trace += std::string(lines.get()[i]) + "\n";
    return trace;
#else
    return {};
#endif
}

}  // namespace engine
