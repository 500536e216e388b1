#pragma once

// libxlsxwriter, loaded at run time (see Xlsxbibliotek.cpp for why it is not linked).
#include <QString>
#include <xlsxwriter.h>

namespace rapport {

struct Xlsxwriter {
    decltype(&workbook_new) nyBok = nullptr;
    decltype(&workbook_add_worksheet) nyttBlad = nullptr;
    decltype(&workbook_add_format) nyttFormat = nullptr;
    decltype(&workbook_close) stang = nullptr;
    decltype(&format_set_bold) fet = nullptr;
    decltype(&format_set_font_size) storlek = nullptr;
    decltype(&format_set_num_format) talformat = nullptr;
    decltype(&worksheet_write_string) text = nullptr;
    decltype(&worksheet_write_number) tal = nullptr;
    decltype(&worksheet_set_column) kolumn = nullptr;
    decltype(&worksheet_set_landscape) liggande = nullptr;
    decltype(&worksheet_fit_to_pages) passaTillSidor = nullptr;
    decltype(&worksheet_set_paper) papper = nullptr;
    decltype(&worksheet_freeze_panes) las = nullptr;
    QString fel; // why the library cannot be used; empty when it can

    // The library, loaded once.
    static const Xlsxwriter& instans();
};

} // namespace rapport
