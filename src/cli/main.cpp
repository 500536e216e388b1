// matlund-cli: builds the national food table from the official downloads, looks foods up, and writes
// statistics, reports, exports, summaries and fitted calculations.
#include "Kommandorad.h"

int main(int argc, char* argv[])
{
    return Kommandorad(argc, argv, nullptr);
}
