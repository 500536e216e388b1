#pragma once

#include <QString>

// A working folder for the benchmarks with the three national tables imported (or, where the official
// downloads are absent, as many synthetic foods), created once per run.
QString BankArbetsmapp();

// Gives the memory freed so far (by the import, by earlier benchmarks) back to the system, so that a
// resident-memory figure measured next is that of a freshly started program.
void LamnaTillbakaMinne();
