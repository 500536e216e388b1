#pragma once

#include <QString>

// A working folder for the benchmarks with the three national tables imported (or, where the official
// downloads are absent, as many synthetic foods), created once per run.
QString BankArbetsmapp();
