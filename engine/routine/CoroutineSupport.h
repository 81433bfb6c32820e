#pragma once
// The standard coroutine names (std::coroutine_handle, std::suspend_always ...) on every toolchain
// the game builds with. The browser toolchain's library still keeps them in <experimental/coroutine>,
// where its compiler finds them for C++20 coroutines; they are named in std as well.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
