#pragma once

#include <QString>

// Where the program keeps its working folder. Run from its build folder (the delivered data lies beside
// the program file) it is the program's folder, as always. An installed program (the program file in
// PREFIX/bin without the data beside it, the data in PREFIX/share/matlund) works in the user's own data
// folder instead, so settings, tables and calculations never live in the installation.
struct TArbetsmappVal {
    QString mapp;            // the working folder
    QString installationsdata; // PREFIX/share/matlund of an installed program, empty otherwise
    bool installerad() const { return !installationsdata.isEmpty(); }
};

// programfil: the program file; nuvarandeMapp: the current folder, used when the program file is not
// named "matlund" (tests and tools start the windows from their own executables); anvandarmapp: the
// user's data folder (~/.local/share/Matlund).
TArbetsmappVal ValjArbetsmapp(const QString& programfil, const QString& nuvarandeMapp, const QString& anvandarmapp);

// The installed program's first start (and every later one): copies each delivered file that the user's
// folder does not have yet, never overwriting one, and points the calculation folder (initdir.txt) at
// dokumentmapp when the user has none. False with a message naming the folder it cannot write.
bool FyllAnvandarmapp(const QString& installationsdata, const QString& anvandarmapp, const QString& dokumentmapp,
                      QString* fel);

// The working folder of this process: chosen as above with the user's data and documents folders of
// the platform, and filled when the program is installed. False with a message when it cannot be filled.
bool OrdnaArbetsmapp(const QString& programfil, TArbetsmappVal& val, QString* fel);
