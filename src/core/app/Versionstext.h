#pragma once

#include <QString>

// What "--version" prints: the program's version, then each imported food table with its version and
// number of foods, or a line saying that none has been imported into the working folder yet.
QString Versionstext(const QString& program, const QString& arbetsmapp);
