#pragma once
// Every heap allocation of a benchmark process goes through the replaced global operator new of
// AllocationCounter.cpp and is counted; a benchmark reads the count before and after its loop.
#include <cstddef>

size_t AllocationCount();
void ResetAllocationCount();
