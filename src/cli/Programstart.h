#pragma once

#include <QTextStream>

class Program;

// The command's standard output and standard error, one stream each for every command.
QTextStream& ut();
QTextStream& fel();

// The program state the windows' start gives (tables, lists, norm, settings, start choices), without
// windows. False, with the reason on standard error, when the working folder cannot be read.
bool StartaUtanFonster(Program& program);
// The same for a command that only looks foods up by code (statistics): tables, catalogue and its
// selection, norm and settings, without the food, synonym, recipe and pick lists.
bool StartaForStatistik(Program& program);
