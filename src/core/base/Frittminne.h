#pragma once

// Large blocks (from 128 KiB) get pages of their own, which go back to the system when they are freed.
// glibc otherwise raises that limit each time such a block is freed, and from then on the large
// temporary blocks of the start (query results, the lists while they are sorted) are cut from the
// heap, where what is freed around the blocks that stay cannot be given back. Call first thing in
// main(). Does nothing elsewhere.
void StoraBlockForSig();

// Returns the heap memory the program has freed to the system (glibc keeps freed pages for reuse, so
// the resident size would otherwise stay at the start's high-water mark). Does nothing elsewhere.
void LamnaTillbakaFrittMinne();
