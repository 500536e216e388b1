// Writes a one-sheet .xlsx workbook for the importer's tests with libxlsxwriter.
//   xlsxfixtur OUT.xlsx SHEET < rows
// One row per input line, cells separated by tabs: "n:12.5" is a number, "s:text" a string and an
// empty field no cell at all. A line "=blad:NAME" starts a further sheet. It is a program of its own because libxlsxwriter and QuaZip both
// carry a minizip and cannot share one process.
#include <iostream>
#include <string>
#include <xlsxwriter.h>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::cerr << "usage: xlsxfixtur OUT.xlsx SHEET < rows\n";
        return 64;
    }
    lxw_workbook* bok = workbook_new(argv[1]);
    lxw_worksheet* ark = workbook_add_worksheet(bok, argv[2]);
    std::string rad;
    lxw_row_t r = 0;
    while (std::getline(std::cin, rad)) {
        if (rad.rfind("=blad:", 0) == 0) {
            ark = workbook_add_worksheet(bok, rad.substr(6).c_str());
            r = 0;
            continue;
        }
        lxw_col_t k = 0;
        std::size_t start = 0;
        while (start <= rad.size()) {
            const std::size_t slut = rad.find('\t', start);
            const std::string cell = rad.substr(start, slut == std::string::npos ? std::string::npos : slut - start);
            if (cell.rfind("n:", 0) == 0)
                worksheet_write_number(ark, r, k, std::stod(cell.substr(2)), nullptr);
            else if (cell.rfind("s:", 0) == 0)
                worksheet_write_string(ark, r, k, cell.substr(2).c_str(), nullptr);
            ++k;
            if (slut == std::string::npos)
                break;
            start = slut + 1;
        }
        ++r;
    }
    return workbook_close(bok) == LXW_NO_ERROR ? 0 : 1;
}
