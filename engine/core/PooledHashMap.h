#pragma once
// A hash map whose nodes come from a pool it owns: once it has held its largest count, inserting
// and erasing allocate nothing. Where the standard library has no memory resources (the browser
// toolchain's), it is a plain hash map with the same interface.
#include <unordered_map>
#if __has_include(<memory_resource>)
#include <memory_resource>
#define PELLIX_HAS_MEMORY_RESOURCE 1
#endif

namespace engine {

#ifdef PELLIX_HAS_MEMORY_RESOURCE
namespace detail {
struct NodePool {
    std::pmr::unsynchronized_pool_resource pool;
};
}  // namespace detail

// The pool is a base before the map, so it is made before the map and outlives it.
template <class Key, class Value>
class PooledHashMap : private detail::NodePool, public std::pmr::unordered_map<Key, Value> {
public:
    PooledHashMap() : std::pmr::unordered_map<Key, Value>(&this->pool) {}
    PooledHashMap(const PooledHashMap&) = delete;
    PooledHashMap& operator=(const PooledHashMap&) = delete;
};
#else
template <class Key, class Value>
using PooledHashMap = std::unordered_map<Key, Value>;
#endif

}  // namespace engine
