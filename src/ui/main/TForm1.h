#pragma once

#include "app/Program.h"

#include <QMainWindow>
#include <QHash>
#include <QTimer>
#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QToolButton;
class Maltidsgrid;
class MaltidsModell;
class Resultatpanel;

// The main window: food search on the left, the current meal on the right, results below.
// Its creation does the program's groundwork (Program::SkapaHuvudfonster).
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(Program& program, QWidget* parent = nullptr);

    // False when start-up cannot go on; the message is in fel.
    bool skapa(QString* fel);

    QAction* menyPost(const QString& namn) const;
    // The title's modified marker follows the document's modified flag.
    void visaAndrad();
    // The simpler layout of the layout toggle, or the full one.
    void sattEnkelLayout(bool enkel);
    // A calculation from outside the window (command line, a later start, a drop): the window comes to the
    // front and opens it after the save question. An empty name only brings the window forward.
    void oppnaUtifran(const QString& fil);
    // The caption of "Livsmedelsgrupper" follows the food-group window's box.
    void sattEndastRavaror(bool endast);

    static constexpr int HELDAG_BREDD = 374;
    static constexpr int FORSTA_KNAPP_BREDD = 60;

signals:
    void visaInstallningar();
    void visaNormer();
    void visaNvVal();
    void visaSiffror();
    void visaSalt();
    void visaEnergicirkel();
    void visaFettStapel();
    void visaLivsmedelsgrupper();
    void visaGramTotal();
    void visaDagFarger(bool visas);
    void visaInfo();
    // The norms menu: personal norm, Harris-Benedict, own energy, activities, per kg body weight.
    void visaPerson();
    void visaHarris();
    void visaEgenNorm();
    void visaAktiviteter();
    void visaKgKroppsvikt();
    void visaNvPerKg();
    void visaDygn();
    void visaKolhydratrakning();
    // The ketogenic window; from the norm menu with the nutrient names over its proposal.
    void visaKetogen(bool medRubriker);
    void visaUtskrift();
    void visaRecept();
    void visaReceptEgna();
    void visaReceptAllmanna();
    void visaKokbok();
    void visaKostundersokning();
    void visaStatistik();
    // The food tables: the national table, the manufacturers', the own foods, DABAS, the top list,
    // the standard weights of a food and the household-measure suggestions for a food.
    void visaNationell();
    void visaFabrikanter();
    void visaEgna();
    void visaDabas();
    void visaToppen();
    void visaStandardvikter(const QString& kod);
    void visaEnhetsforslag(const QString& kod);
    // The main window closed: the program ends, whatever other windows are open.
    void stangt();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    QWidget* byggSokdel();
    QWidget* byggMaltidsdel();
    void byggMenyer();
    void byggSnabbmeny();
    QAction* post(QMenu* meny, const QString& namn, const QString& text, bool aktiv = false);
    void koppla();

    // Refreshes everything the recalculation's results show.
    void visaResultat();
    void fyllLivslista();
    void fyllGrupplista();
    void fyllForetag();
    void visaEnhetspanel(int rad, const QPoint& global);
    void sattFokus(Fokus fokus);
    void visaHjalptexter(bool pa);
    void sattHjalptexter();
    void anpassaKolumner();
    void rymInnehallet();
    void sattRubrik(const QString& rubrik);
    // The help memo shows while help texts are on and the current meal holds no entry.
    void visaHjalpmemo();

    Program& m_program;
    QLineEdit* m_sokruta = nullptr;
    QTimer m_soktimer;
    QCheckBox* m_svensk = nullptr;
    QCheckBox* m_norsk = nullptr;
    QCheckBox* m_dansk = nullptr;
    QCheckBox* m_dabas = nullptr;
    QComboBox* m_grupper = nullptr;
    QComboBox* m_foretag = nullptr;
    QListWidget* m_livs = nullptr;
    QMenu* m_snabbmeny = nullptr;
    std::array<QToolButton*, MALTIDER_PER_DAG> m_maltidsknappar{};
    QComboBox* m_dagar = nullptr;
    Maltidsgrid* m_grid = nullptr;
    MaltidsModell* m_modell = nullptr;
    QListWidget* m_vikter = nullptr;
    QLabel* m_hogerklick = nullptr;
    QListWidget* m_tidigare = nullptr;
    QPushButton* m_stangTidigare = nullptr;
    QTimer m_hogerklickTimer;
    Resultatpanel* m_resultatpanel = nullptr;
    QLabel* m_rubrik = nullptr;
    bool m_fyller = false;
    QLabel* m_hjalpmemo = nullptr;
    bool m_hjalptexterPa = true;
    bool m_enkel = false;
    bool m_foretagVisas = false; // the DABAS company list is wanted (it is hidden in the simpler layout)
};
