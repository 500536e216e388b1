#pragma once

#include "lang/Spraktexter.h"
#include "output/Utskrivare.h"

#include "ui/widgets/Sidodialog.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;

// "Välj typ av utskrift": what to print, how detailed, and whether to the preview or to a file.
// "Skriv" builds the printout and shows it in the print preview or writes the chosen file. A dialog that
// stays open beside the main window: Enter is "Skriv", Esc and "Stäng" close it.
class TFormUtskriftsval2 : public Sidodialog {
    Q_OBJECT
public:
    explicit TFormUtskriftsval2(Utskrivare& utskrivare, QWidget* parent = nullptr);

    // The controls' choices as the printout reads them.
    TUtskriftsval val() const;
    // SkrivUtskrift: build, then preview (the window's own dialog) or file.
    void skriv();
    // The program's texts, for what the preview tells a screen reader in the user's language.
    void sattSpraktexter(const Spraktexter* sprak) { m_sprak = sprak; }

signals:
    // A test replaces the modal preview by listening here; nobody listening opens QPrintPreviewDialog.
    void forhandsgranska(const TUtskrift& utskrift);

private:
    void visaForhandsgranskning(const TUtskrift& utskrift);

    Utskrivare& m_utskrivare;
    QLineEdit* m_rubrik;
    QButtonGroup* m_vad;
    QButtonGroup* m_detalj;
    QCheckBox* m_diagram;
    QCheckBox* m_fett;
    QCheckBox* m_komprimerad;
    QCheckBox* m_info;
    QCheckBox* m_tillFil;
    QGroupBox* m_filtypRuta;
    QButtonGroup* m_filtyp;
    QCheckBox* m_cirklar;
    const Spraktexter* m_sprak = nullptr;
};
