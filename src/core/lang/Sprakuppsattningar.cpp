// The built-in language sets, compiled into the program. Each row is a target of a window and its
// Danish and English text; the Swedish (and Norwegian) texts are the ones the windows are made with.
#include "Sprakuppsattningar.h"

#include <QHash>

namespace {

struct Rad {
    const char* fonster;
    const char* mal;
    Malart art;
    int a;
    int b;
    const char8_t* dansk;
    const char8_t* engelsk;
};

// clang-format off
const Rad RADER[] = {
    {"TForm1", "ChartEnergi", Malart::Titel, 0, 0, u8"?", u8"?"},
    {"TForm1", "ChartEnergiRek", Malart::Titel, 0, 0, u8"?", u8"?"},
    {"TForm1", "SpeedButton1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TForm1", "SpeedButton5", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TForm1", "Kokbok2", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TForm1", "Kopieradag1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TForm1", "klistraindag", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TForm1", "StringGridMaltid", Malart::Cell, 0, 0, u8"?", u8"?"},
    {"TForm1", "StringGridMaltid", Malart::Cell, 1, 0, u8"?", u8"?"},
    {"TForm1", "StringGridMaltid", Malart::Cell, 2, 0, u8"?", u8"?"},
    {"TForm1", "StringGridMaltid", Malart::Cell, 3, 0, u8"?", u8"?"},
    {"TForm1", "StringGridMaltid", Malart::Cell, 4, 0, u8"?", u8"?"},
    {"TForm1", "Visanringenper100g1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TForm1", "illfavoriter1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TForm1", "Artikelnswww1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TForm1", "tabort", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TForm1", "ndrailivsmedelstabellen1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TForm1", "S1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormUtskriftsval2", "", Malart::Rubrik, 0, 0, u8"?", u8"?"},
    {"TFormUtskriftsval2", "RadioGroup1", Malart::Post, 0, 0, u8"?", u8"?"},
    {"TFormUtskriftsval2", "RadioGroup1", Malart::Post, 1, 0, u8"?", u8"?"},
    {"TFormUtskriftsval2", "RadioGroup1", Malart::Post, 2, 0, u8"?", u8"?"},
    {"TFormUtskriftsval2", "RadioGroup2", Malart::Post, 0, 0, u8"?", u8"?"},
    {"TFormUtskriftsval2", "RadioGroup2", Malart::Post, 1, 0, u8"?", u8"?"},
    {"TFormUtskriftsval2", "RadioGroup2", Malart::Post, 2, 0, u8"?", u8"?"},
    {"TFormUtskriftsval2", "RadioGroup2", Malart::Post, 3, 0, u8"?", u8"?"},
    {"TFormUtskriftsval2", "CheckBoxDiagram", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormUtskriftsval2", "CheckBoxFettsammansattning", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormUtskriftsval2", "CheckBox1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormUtskriftsval2", "CheckBoxCirkeldiagram", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormUtskriftsval2", "CheckBoxKomprimerad", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormUtskriftsval2", "CheckBoxPersonInfo", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormUtskriftsval2", "RadioGroup3", Malart::Post, 0, 0, u8"?", u8"?"},
    {"TFormUtskriftsval2", "RadioGroup3", Malart::Post, 1, 0, u8"?", u8"?"},
    {"TFormUtskriftsval2", "RadioGroup3", Malart::Post, 2, 0, u8"?", u8"?"},
    {"TFormUtskriftsval2", "RadioGroup3", Malart::Post, 3, 0, u8"?", u8"?"},
    {"TFormUtskriftsval2", "Label1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormUtskriftsval2", "ButtonSkriv", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormStatistik", "", Malart::Rubrik, 0, 0, u8"?", u8"?"},
    {"TFormStatistik", "Button2", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormStatistik", "Memo1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormStatistik", "rgrupp2", Malart::Post, 0, 0, u8"?", u8"?"},
    {"TFormStatistik", "rgrupp2", Malart::Post, 1, 0, u8"?", u8"?"},
    {"TFormStatistik", "rgrupp2", Malart::Post, 2, 0, u8"?", u8"?"},
    {"TFormStatistik", "rgrupp2", Malart::Post, 3, 0, u8"?", u8"?"},
    {"TFormInst", "", Malart::Rubrik, 0, 0, u8"?", u8"?"},
    {"TFormInst", "RadioGroup1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormInst", "Memo1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormInst", "Memo2", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormInst", "Memo3", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormInst", "Button1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormInst", "StringGridMaltider", Malart::Cell, 0, 1, u8"?", u8"?"},
    {"TFormInst", "StringGridMaltider", Malart::Cell, 0, 2, u8"?", u8"?"},
    {"TFormInst", "StringGridMaltider", Malart::Cell, 0, 3, u8"?", u8"?"},
    {"TFormInst", "StringGridMaltider", Malart::Cell, 0, 4, u8"?", u8"?"},
    {"TFormInst", "StringGridMaltider", Malart::Cell, 0, 5, u8"?", u8"?"},
    {"TFormInst", "StringGridMaltider", Malart::Cell, 0, 6, u8"?", u8"?"},
    {"TFormInst", "StringGridMaltider", Malart::Cell, 0, 7, u8"?", u8"?"},
    {"TFormInst", "StringGridMaltider", Malart::Cell, 0, 8, u8"?", u8"?"},
    {"TFormInst", "StringGridMaltider", Malart::Cell, 0, 9, u8"?", u8"?"},
    {"TFormInst", "StringGridEnergi", Malart::Cell, 1, 0, u8"?", u8"?"},
    {"TFormInst", "StringGridEnergi", Malart::Cell, 0, 1, u8"?", u8"?"},
    {"TFormInst", "StringGridEnergi", Malart::Cell, 0, 2, u8"?", u8"?"},
    {"TFormInst", "StringGridEnergi", Malart::Cell, 0, 3, u8"?", u8"?"},
    {"TFormInst", "StringGridEnergi", Malart::Cell, 0, 4, u8"?", u8"?"},
    {"TFormInst", "StringGridEnergi", Malart::Cell, 0, 5, u8"?", u8"?"},
    {"TFormInst", "StringGridEnergi", Malart::Cell, 0, 6, u8"?", u8"?"},
    {"TFormKokbok", "", Malart::Rubrik, 0, 0, u8"?", u8"?"},
    {"TFormKokbok", "Rubrik", Malart::Kolumn, 0, 0, u8"?", u8"?"},
    {"TFormKokbok", "Grupp1", Malart::Kolumn, 0, 0, u8"?", u8"?"},
    {"TFormKokbok", "Grupp2", Malart::Kolumn, 0, 0, u8"?", u8"?"},
    {"TFormKokbok", "Label1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormKokbok", "Label2", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormKokbok", "Label4", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormKokbok", "Label5", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormKokbok", "Label6", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormKokbok", "StringGridMaltid", Malart::Cell, 0, 0, u8"?", u8"?"},
    {"TFormKokbok", "StringGridMaltid", Malart::Cell, 1, 0, u8"?", u8"?"},
    {"TFormKokbok", "StringGridMaltid", Malart::Cell, 2, 0, u8"?", u8"?"},
    {"TFormKokbok", "StringGridMaltid", Malart::Cell, 3, 0, u8"?", u8"?"},
    {"TFormKokbok", "LabelGramTot", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormKokbok", "Button1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormKokbok", "Button2", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormKokbok", "Button6", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormKokbok", "buttontomrad", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormKokbok", "Edit1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormKokbok", "ButtonSkrivRecept", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormKokbok", "ButtonSpara", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormKokbok", "ButtonSkriv", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormKokbok", "ButtonNaring", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormKokbok", "ButtonArbetsgang", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormKokbok", "ButtonTaBort", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormKokbok", "RadioGroup1", Malart::Post, 0, 0, u8"?", u8"?"},
    {"TFormKokbok", "RadioGroup1", Malart::Post, 3, 0, u8"?", u8"?"},
    {"TFormNorm", "", Malart::Rubrik, 0, 0, u8"?", u8"?"},
    {"TFormNorm", "Memo1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormNorm", "Button1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormAktiv", "", Malart::Rubrik, 0, 0, u8"?", u8"?"},
    {"TFormAktiv", "Memo1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormAktiv", "Label1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormAktiv", "Label2", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormAktiv", "Label3", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormAktiv", "Label4", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormAktiv", "Label5", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormAktiv", "RadioGroupSex", Malart::Post, 0, 0, u8"?", u8"?"},
    {"TFormAktiv", "RadioGroupSex", Malart::Post, 1, 0, u8"?", u8"?"},
    {"TFormAktiv", "RadioGroupKcal", Malart::Post, 0, 0, u8"?", u8"?"},
    {"TFormAktiv", "RadioGroupKcal", Malart::Post, 1, 0, u8"?", u8"?"},
    {"TFormAktiv", "ButtonTabort", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormEgenNorm", "", Malart::Rubrik, 0, 0, u8"?", u8"?"},
    {"TFormEgenNorm", "StringGrid1", Malart::Cell, 0, 0, u8"?", u8"?"},
    {"TFormEgenNorm", "StringGrid1", Malart::Cell, 0, 1, u8"?", u8"?"},
    {"TFormEgenNorm", "StringGrid1", Malart::Cell, 0, 2, u8"?", u8"?"},
    {"TFormEgenNorm", "StringGrid1", Malart::Cell, 0, 3, u8"?", u8"?"},
    {"TFormEgenNorm", "StringGrid1", Malart::Cell, 0, 4, u8"?", u8"?"},
    {"TFormEgenNorm", "Edit1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormEgenNorm", "RadioGroupSex", Malart::Post, 0, 0, u8"?", u8"?"},
    {"TFormEgenNorm", "RadioGroupSex", Malart::Post, 1, 0, u8"?", u8"?"},
    {"TFormEgenNorm", "Memo1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormEgenNorm", "ButtonSparaNorm", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormEgenNorm", "Button1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormEgenNorm", "Button2", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormHarris", "", Malart::Rubrik, 0, 0, u8"?", u8"?"},
    {"TFormHarris", "Memo1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormHarris", "StringGrid1", Malart::Cell, 0, 0, u8"?", u8"?"},
    {"TFormHarris", "StringGrid1", Malart::Cell, 0, 1, u8"?", u8"?"},
    {"TFormHarris", "StringGrid1", Malart::Cell, 0, 2, u8"?", u8"?"},
    {"TFormHarris", "StringGrid1", Malart::Cell, 0, 3, u8"?", u8"?"},
    {"TFormHarris", "RadioGroup1", Malart::Post, 0, 0, u8"?", u8"?"},
    {"TFormHarris", "RadioGroup1", Malart::Post, 1, 0, u8"?", u8"?"},
    {"TFormHarris", "RadioGroup2", Malart::Post, 0, 0, u8"?", u8"?"},
    {"TFormHarris", "RadioGroup2", Malart::Post, 1, 0, u8"?", u8"?"},
    {"TFormHarris", "Edit1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormHarris", "Button1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormHarris", "Button2", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormPerson", "", Malart::Rubrik, 0, 0, u8"?", u8"?"},
    {"TFormPerson", "Edit1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormPerson", "Edit3", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormPerson", "Edit4", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormPerson", "Edit7", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormPerson", "EditNormal", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormPerson", "EditOvervikt", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormPerson", "EditObesitas", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormPerson", "RadioGroupSex", Malart::Post, 0, 0, u8"?", u8"?"},
    {"TFormPerson", "RadioGroupSex", Malart::Post, 1, 0, u8"?", u8"?"},
    {"TFormPerson", "RadioGroupSjuk", Malart::Post, 0, 0, u8"?", u8"?"},
    {"TFormPerson", "RadioGroupSjuk", Malart::Post, 1, 0, u8"?", u8"?"},
    {"TFormPerson", "RGArbete", Malart::Post, 0, 0, u8"?", u8"?"},
    {"TFormPerson", "RGArbete", Malart::Post, 1, 0, u8"?", u8"?"},
    {"TFormPerson", "RGArbete", Malart::Post, 2, 0, u8"?", u8"?"},
    {"TFormPerson", "RGArbete", Malart::Post, 3, 0, u8"?", u8"?"},
    {"TFormPerson", "RGFritid", Malart::Post, 0, 0, u8"?", u8"?"},
    {"TFormPerson", "RGFritid", Malart::Post, 1, 0, u8"?", u8"?"},
    {"TFormPerson", "RGFritid", Malart::Post, 2, 0, u8"?", u8"?"},
    {"TFormPerson", "RGFritid", Malart::Post, 3, 0, u8"?", u8"?"},
    {"TFormPerson", "GroupBox1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormPerson", "ButtonAvbryt", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormPerson", "ButtonOK", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormToppen", "", Malart::Rubrik, 0, 0, u8"?", u8"?"},
    {"TFormToppen", "Label1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormToppen", "Label3", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormToppen", "RadioGroup1", Malart::Post, 0, 0, u8"?", u8"?"},
    {"TFormToppen", "RadioGroup1", Malart::Post, 1, 0, u8"?", u8"?"},
    {"TFormToppen", "RadioGroup1", Malart::Post, 2, 0, u8"?", u8"?"},
    {"TFormToppen", "RadioGroup1", Malart::Post, 3, 0, u8"?", u8"?"},
    {"TFormToppen", "RadioGroup1", Malart::Post, 4, 0, u8"?", u8"?"},
    {"TFormToppen", "Button1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormTab", "", Malart::Rubrik, 0, 0, u8"?", u8"?"},
    {"TFormTab", "Kod", Malart::Kolumn, 0, 0, u8"?", u8"?"},
    {"TFormTab", "Livsmedel", Malart::Kolumn, 0, 0, u8"?", u8"?"},
    {"TFormTab", "Portionsstorlek", Malart::Kolumn, 0, 0, u8"?", u8"?"},
    {"TFormTab", "Enhet", Malart::Kolumn, 0, 0, u8"?", u8"?"},
    {"TFormTab", "Avfall", Malart::Kolumn, 0, 0, u8"?", u8"?"},
    {"TFormTab", "Button1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormTab", "Button2", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormTab", "Button3", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormTab", "SpeedButton1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormTab", "SpeedButton2", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormTab", "Memo1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormFabrikant", "", Malart::Rubrik, 0, 0, u8"?", u8"?"},
    {"TFormFabrikant", "Button1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormFabrikant", "SpeedButton1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormFabrikant", "SpeedButton2", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormEgna", "", Malart::Rubrik, 0, 0, u8"?", u8"?"},
    {"TFormEgna", "Button1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormEgna", "ButtonSlutet", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormEgna", "SpeedButton1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormEgna", "SpeedButton2", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormEgna", "Memo1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormDagFarger", "", Malart::Rubrik, 0, 0, u8"?", u8"?"},
    {"TFormDagFarger", "RadioGroup1", Malart::Post, 0, 0, u8"?", u8"?"},
    {"TFormDagFarger", "RadioGroup1", Malart::Post, 1, 0, u8"?", u8"?"},
    {"TFormDagFarger", "RadioGroup1", Malart::Post, 2, 0, u8"?", u8"?"},
    {"TFormDagFarger", "RadioGroup1", Malart::Post, 3, 0, u8"?", u8"?"},
    {"TFormDagFarger", "RadioGroup1", Malart::Post, 4, 0, u8"?", u8"?"},
    {"TFormDagFarger", "RadioGroup1", Malart::Post, 5, 0, u8"?", u8"?"},
    {"TFormDagFarger", "RadioGroup1", Malart::Post, 6, 0, u8"?", u8"?"},
    {"TFormDagFarger", "RadioGroup1", Malart::Post, 7, 0, u8"?", u8"?"},
    {"TFormDagFarger", "RadioGroup1", Malart::Post, 8, 0, u8"?", u8"?"},
    {"TFormDagFarger", "RadioGroup1", Malart::Post, 9, 0, u8"?", u8"?"},
    {"TFormsiffror", "", Malart::Rubrik, 0, 0, u8"?", u8"?"},
    {"TFormEnergiCirkel", "", Malart::Rubrik, 0, 0, u8"?", u8"?"},
    {"TFormFettStapel", "", Malart::Rubrik, 0, 0, u8"?", u8"?"},
    {"TFormFettStapel", "RadioGroupFett", Malart::Post, 0, 0, u8"?", u8"?"},
    {"TFormFettStapel", "RadioGroupFett", Malart::Post, 1, 0, u8"?", u8"?"},
    {"TFormFettStapel", "RadioGroupFett", Malart::Post, 2, 0, u8"?", u8"?"},
    {"TFormFettStapel", "ChartOmega", Malart::Titel, 0, 0, u8"?", u8"?"},
    {"TFormFettStapel", "ChartKvot", Malart::Titel, 0, 0, u8"?", u8"?"},
    {"TFormFettStapel", "ChartFettStapel", Malart::Titel, 0, 0, u8"?", u8"?"},
    {"TFormFettStapel", "ChartFettCirkel", Malart::Titel, 0, 0, u8"?", u8"?"},
    {"TFormFettStapel", "Label1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormVisaNv", "", Malart::Rubrik, 0, 0, u8"?", u8"?"},
    {"TFormVisaNv", "ChartEnergi", Malart::Titel, 0, 0, u8"?", u8"?"},
    {"TFormVisaNv", "ChartEnergi2", Malart::Titel, 0, 0, u8"?", u8"?"},
    {"TFormVisaNv", "CheckBoxLatsta", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormVisaNv", "CheckBoxVisaAllaNv", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormVisaNv", "CheckBoxStayOnTop", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormGramTotal", "", Malart::Rubrik, 0, 0, u8"?", u8"?"},
    {"TFormGramTotal", "Memo1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormGramTotal", "RadioGroup1", Malart::Post, 0, 0, u8"?", u8"?"},
    {"TFormGramTotal", "RadioGroup1", Malart::Post, 1, 0, u8"?", u8"?"},
    {"TFormGramTotal", "Label1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormDygn", "", Malart::Rubrik, 0, 0, u8"?", u8"?"},
    {"TFormDygn", "Label3", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormDygn", "GroupBox2", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormDygn", "Memo1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormDygn", "Memo2", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormDygn", "CheckBoxKolhberakning", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormDygn", "CheckBoxBlodsocker", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormDygn", "Chart1", Malart::Fot, 0, 0, u8"?", u8"?"},
    {"TFormKolhkvot", "", Malart::Rubrik, 0, 0, u8"?", u8"?"},
    {"TFormKolhkvot", "StringGrid1", Malart::Cell, 0, 0, u8"?", u8"?"},
    {"TFormKolhkvot", "StringGrid1", Malart::Cell, 1, 0, u8"?", u8"?"},
    {"TFormKolhkvot", "Memo1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormKolhkvot", "Memo2", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormKolhkvot", "Edit1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormKolhkvot", "Edit2", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormKolhkvot", "Edit3", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormKolhkvot", "CheckBox1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormNvPerKg", "", Malart::Rubrik, 0, 0, u8"?", u8"?"},
    {"TFormNvPerKg", "Labelkg", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormNvPer100g", "", Malart::Rubrik, 0, 0, u8"?", u8"?"},
    {"TFormNvPer100g", "Memo1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormNvPer100g", "Labelkg", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormNvPer100g", "Label1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormNvPer100g", "Button1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormSalt", "", Malart::Rubrik, 0, 0, u8"?", u8"?"},
    {"TFormSalt", "Label1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormSalt", "Label2", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormSalt", "Label3", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormSalt", "Edit3", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormSalt", "Edit4", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormSalt", "Edit5", Malart::Text, 0, 0, u8"?", u8"?"},
    {"TFormSalt", "EditObesitas", Malart::Text, 0, 0, u8"?", u8"?"},
    {"Tformnvval", "", Malart::Rubrik, 0, 0, u8"?", u8"?"},
    {"Tformnvval", "Label1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"Tformnvval", "cbox17", Malart::Text, 0, 0, u8"?", u8"?"},
    {"Tformnvval", "Cbox20", Malart::Text, 0, 0, u8"?", u8"?"},
    {"Tformnvval", "cbox21", Malart::Text, 0, 0, u8"?", u8"?"},
    {"Tformnvval", "cbox36", Malart::Text, 0, 0, u8"?", u8"?"},
    {"Tformnvval", "cbox41", Malart::Text, 0, 0, u8"?", u8"?"},
    {"Tformnvval", "cbox42", Malart::Text, 0, 0, u8"?", u8"?"},
    {"Tformnvval", "cbox43", Malart::Text, 0, 0, u8"?", u8"?"},
    {"Tformnvval", "cbox45", Malart::Text, 0, 0, u8"?", u8"?"},
    {"Tformnvval", "cbox46", Malart::Text, 0, 0, u8"?", u8"?"},
    {"Tformnvval", "cbox47", Malart::Text, 0, 0, u8"?", u8"?"},
    {"Tformnvval", "Memo1", Malart::Text, 0, 0, u8"?", u8"?"},
    {"Tformnvval", "Button2", Malart::Text, 0, 0, u8"?", u8"?"},
    {"Tformnvval", "Button3", Malart::Text, 0, 0, u8"?", u8"?"},
};
// clang-format on
// Visibility and state: shown in Swedish and Norwegian; Danish hides the per-kg, activity and
// DABAS features, English hides the activities and the DABAS box.
struct Tillstand {
    const char* fonster;
    const char* mal;
    Malart art;
    const char* svenska;
    const char* dansk;
    const char* engelsk; // nullptr: the Swedish state
};

const Tillstand TILLSTAND[] = {
    {"TForm1", "Perkgkroppsvikt1", Malart::Synlig, "1", "0", nullptr},
    {"TForm1", "Aktiviteter1", Malart::Synlig, "1", "0", "0"},
    {"TForm1", "CheckBoxDabas", Malart::Synlig, "1", "0", "0"},
    {"TForm1", "CheckBoxDabas", Malart::Kryss, nullptr, "0", "0"},
    {"TForm1", "Dabas1", Malart::Synlig, "1", "0", nullptr},
    {"TFormToppen", "Label2", Malart::Synlig, "1", "0", nullptr},
};

// The Swedish texts the Part of the main window fixes; every other Swedish text is the one its
// window is made with.
const Rad SVENSKA_RADER[] = {
    {"TForm1", "ChartEnergi", Malart::Titel, 0, 0, u8"Energifördelning VERKLIG", nullptr},
    {"TForm1", "ChartEnergiRek", Malart::Titel, 0, 0, u8"Energifördelning IDEAL", nullptr},
    {"TForm1", "SpeedButton1", Malart::Text, 0, 0, u8"Frukost", nullptr},
    {"TForm1", "StringGridMaltid", Malart::Cell, 0, 0, u8"Livsmedel", nullptr},
    {"TForm1", "StringGridMaltid", Malart::Cell, 1, 0, u8"Antal", nullptr},
    {"TForm1", "StringGridMaltid", Malart::Cell, 2, 0, u8"Enhet", nullptr},
    {"TForm1", "StringGridMaltid", Malart::Cell, 3, 0, u8"Gram", nullptr},
    {"TForm1", "StringGridMaltid", Malart::Cell, 4, 0, u8"klockan", nullptr},
};

QString utf8(const char8_t* text)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(text));
}

TSprakpost post(const char* fonster, const char* mal, Malart art, int a, int b, const QString& text)
{
    return {QString::fromLatin1(fonster), QString::fromLatin1(mal), art, a, b, text};
}

QVector<TSprakpost> bygg(int sprak)
{
    QVector<TSprakpost> poster;
    if (sprak == DANSKA || sprak == ENGELSKA) {
        for (const Rad& r : RADER)
            poster.append(post(r.fonster, r.mal, r.art, r.a, r.b, utf8(sprak == DANSKA ? r.dansk : r.engelsk)));
    } else {
        for (const Rad& r : SVENSKA_RADER)
            poster.append(post(r.fonster, r.mal, r.art, r.a, r.b, utf8(r.dansk)));
    }
    for (const Tillstand& t : TILLSTAND) {
        const char* varde = sprak == DANSKA ? t.dansk : sprak == ENGELSKA && t.engelsk ? t.engelsk : t.svenska;
        if (varde)
            poster.append(post(t.fonster, t.mal, t.art, 0, 0, QString::fromLatin1(varde)));
    }
    return poster;
}

// The targets of sprak.skv's entries 1-71; entry 27 has none.
const char* const FILMAL[] = {
    "SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4", "SpeedButton5", "SpeedButton6",
    "SpeedButton7", "SpeedButton8", "SpeedButton9", "Arkiv1", "Redigera1", "Vemrdu1", "Vljnringsmnen1",
    "Nringstoppen1", "Livsmedelstabell1", "Vljsprk1", "wwwInfo", "Hjlp1", "Copyright1", "Nyberkning1",
    "Hmtaberkning1", "SparaBerkning1", "senaste1", "Mailaberkning1", "Utskrift21", "Utskriftrecept1", "",
    "Utskrifttillstatistikfil1", "Extrainfo1", "Recept1", "Lgguppettreceptiartikelregistret1",
    "Divideranerettrecept1", "Instllningar1", "Radera", "Kopieradennamltid2", "Klistraindennamltid1",
    "Standardnormer1", "Aktiviteter1", "Angesjlvnskadenergifrbrukning1", "Personlignorm1", "Perkgkroppsvikt1",
    "Livsmedelsverket1", "Fabrikanter1", "Egna1", "Dabas1", "Receptregister1", "Receptregister2", "Button6",
    "ButtonBytAlla", "ButtonAngra", "SpeedButton5", "SpeedButton6", "SpeedButton8", "SpeedButton9",
    "SpeedButton10", "SpeedButton11", "CheckBoxSvensk", "CheckBoxNorsk", "CheckBoxDansk", "CheckboxAlkohol",
    "ButtonFavoriter", "ButtonSenaste", "ButtonVisaSiffror", "Button8", "ButtonFett", "ButtonNvPerKg",
    "ButtonEnergiCirkel", "ButtonGram", "ButtonSalt", "ButtonNv100g", "Label2"};
static_assert(std::size(FILMAL) == 71);

} // namespace

QString Sprakord(int sprak)
{
    switch (sprak) {
    case SVENSKA:
        return QStringLiteral("svenska");
    case ENGELSKA:
        return QStringLiteral("engelska");
    case DANSKA:
        return QStringLiteral("danska");
    case NORSKA:
        return QStringLiteral("norska");
    }
    return {};
}

int SprakNummer(const QString& sprakord)
{
    for (int s = SVENSKA; s <= NORSKA; ++s)
        if (Sprakord(s) == sprakord)
            return s;
    return 0;
}

const QVector<TSprakpost>& InbyggdaPoster(int sprak)
{
    static const QVector<TSprakpost> svenska = bygg(SVENSKA);
    static const QVector<TSprakpost> engelska = bygg(ENGELSKA);
    static const QVector<TSprakpost> danska = bygg(DANSKA);
    return sprak == ENGELSKA ? engelska : sprak == DANSKA ? danska : svenska;
}

QString SprakfilMal(int nummer)
{
    if (nummer < 1 || nummer > int(std::size(FILMAL)))
        return {};
    return QString::fromLatin1(FILMAL[nummer - 1]);
}
