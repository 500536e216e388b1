// libxlsxwriter writes its zip through the system's minizip, and QuaZip (which reads the national
// tables' workbooks) exports minizip's function names too, with other arguments. Linked into one process,
// one of them would call the other's zip functions. So the library is not linked: it is loaded here into
// a link namespace of its own (dlmopen), where it and its minizip see nothing of the process's libraries.
// A private symbol scope inside the process's namespace (RTLD_DEEPBIND) would do as much, but the address
// sanitizer refuses such libraries; a namespace of its own works the same in every build, so the
// sanitizer build checks the same code the program runs.
#include "Xlsxbibliotek.h"

#include <dlfcn.h>
#include <type_traits>

namespace rapport {

const Xlsxwriter& Xlsxwriter::instans()
{
    static const Xlsxwriter x = [] {
        Xlsxwriter x;
        void* lib = nullptr;
        for (const char* namn : {"libxlsxwriter.so.4", "libxlsxwriter.so.5", "libxlsxwriter.so"}) {
            lib = dlmopen(LM_ID_NEWLM, namn, RTLD_NOW | RTLD_LOCAL);
            if (lib)
                break;
        }
        if (!lib) {
            x.fel = QStringLiteral("Biblioteket libxlsxwriter saknas: ") + QString::fromLocal8Bit(dlerror());
            return x;
        }
        bool ok = true;
        auto hamta = [&](auto& pekare, const char* namn) {
            pekare = reinterpret_cast<std::remove_reference_t<decltype(pekare)>>(dlsym(lib, namn));
            ok = ok && pekare;
        };
        hamta(x.nyBok, "workbook_new");
        hamta(x.nyttBlad, "workbook_add_worksheet");
        hamta(x.nyttFormat, "workbook_add_format");
        hamta(x.stang, "workbook_close");
        hamta(x.fet, "format_set_bold");
        hamta(x.storlek, "format_set_font_size");
        hamta(x.talformat, "format_set_num_format");
        hamta(x.text, "worksheet_write_string");
        hamta(x.tal, "worksheet_write_number");
        hamta(x.kolumn, "worksheet_set_column");
        hamta(x.liggande, "worksheet_set_landscape");
        hamta(x.passaTillSidor, "worksheet_fit_to_pages");
        hamta(x.papper, "worksheet_set_paper");
        hamta(x.las, "worksheet_freeze_panes");
        if (!ok)
            x.fel = QStringLiteral("Biblioteket libxlsxwriter saknar funktioner");
        return x;
    }();
    return x;
}

} // namespace rapport
