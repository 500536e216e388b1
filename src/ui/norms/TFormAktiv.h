#pragma once

#include "Normkontroller.h"
#include "app/Program.h"
#include "norms/Aktivitetstabell.h"

#include <QWidget>

class QBarSet;
class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QStackedWidget;
class QTableWidget;
class Aktiviteter;
class TFormAktskapa;

// "Dina aktiviteter": a day's activities with minutes give the energy need; every change installs
// the activity norm. The chart sets the day's intake against the energy spent.
class TFormAktiv : public QWidget {
    Q_OBJECT
public:
    TFormAktiv(Program& program, TFormAktskapa& tabellfonster, QWidget* parent = nullptr);
    // The creation step: the activity table from aktiv.txt and the group and activity lists.
    void skapa();
    void visaIndata();
    // Adds the activity list's current entry, as a double-click does.
    void laggTillVald();
    int aktuellRad() const { return m_rad; }
    void sattAktuellRad(int rad);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QTableWidget* skapaGrid(const QString& namn, const QStringList& rubriker);
    void lasPerson();
    void berakna();
    void visa();
    void visaDiagram();
    void fyllLista();
    void hamtaLista();
    void sparaLista();

    Program& m_program;
    Aktiviteter& m_aktiv;
    QLineEdit* m_alder;
    QLineEdit* m_vikt;
    Radiogrupp m_kon, m_enhet;
    QLineEdit* m_grund;
    QLabel* m_grundEtikett;
    QLineEdit* m_tillagg;
    QLabel* m_tillaggEtikett;
    QLineEdit* m_kvar;
    QComboBox* m_grupper;
    QListWidget* m_lista;
    QList<TAktivitetsval> m_val;
    QStackedWidget* m_vyer;
    QTableWidget* m_kcal;
    QTableWidget* m_kj;
    QChartView* m_diagram;
    QBarSet* m_intag;
    QBarSet* m_basal;
    QBarSet* m_aktivitet;
    int m_rad = 1;
    bool m_fyller = false;
};
