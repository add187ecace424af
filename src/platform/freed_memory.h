#pragma once

namespace kvr {

// Gives the memory the program has freed back to the system where the C
// library keeps it for later allocations (glibc's heap), so that what runs
// next starts from what is in use. Nothing elsewhere.
void ReturnFreedMemory();

}  // namespace kvr
