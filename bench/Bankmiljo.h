#pragma once

#include <QString>

class Program;
namespace benchmark {
class State;
}

// A working folder for the benchmarks with the three national tables imported (or, where the official
// downloads are absent, as many synthetic foods), created once per run.
QString BankArbetsmapp();

// Gives the memory freed so far (by the import, by earlier benchmarks) back to the system, so that a
// resident-memory figure measured next is that of a freshly started program.
void LamnaTillbakaMinne();

// Creates the main window's state of a program over the benchmark folder, as a start does; false,
// and the benchmark skipped with the reason, when it cannot.
bool StartaProgram(Program& program, benchmark::State& state);
