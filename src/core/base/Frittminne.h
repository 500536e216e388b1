#pragma once

// Returns the heap memory the program has freed to the system (glibc keeps freed pages for reuse, so
// the resident size would otherwise stay at the start's high-water mark). Does nothing elsewhere.
void LamnaTillbakaFrittMinne();
