#pragma once
// The calling code's stack as text, one frame a line, innermost first (the caller of StackTrace
// first), for diagnostics. Empty where the platform cannot walk its stack (the browser).
#include <string>

namespace engine {

std::string StackTrace();

}  // namespace engine
