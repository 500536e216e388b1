#pragma once

#include <QString>
#include <memory>

class QCommandLineParser;
class QCoreApplication;

// What only the report program (matlund-cli-report) has: the report draws text and pictures with Qt's GUI
// part, which no other command needs.
struct Rapportdel {
    std::unique_ptr<QCoreApplication> (*app)(int& argc, char** argv);
    int (*kor)(const QCommandLineParser& tolk, const QString& diet, const QString& arbetsmapp);
};

// matlund-cli's options, help and commands; the exit code. Without rapport (matlund-cli itself) the
// report command starts the report program beside this one in its place, with the same arguments, so
// that no other command loads the GUI part (the statistics over a large folder would pay for it in
// start time and memory).
int Kommandorad(int& argc, char** argv, const Rapportdel* rapport);
