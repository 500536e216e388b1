#pragma once

#include "app/Program.h"

#include <QWidget>

class QButtonGroup;
class QFileSystemModel;
class QLabel;
class QListWidget;
class QTreeView;

// "Skapa statistikfil": a folder of calculations turned into statistik.skv, in one of four kinds.
class TFormStatistik : public QWidget {
    Q_OBJECT
public:
    explicit TFormStatistik(Program& program, QWidget* parent = nullptr);
    // Shows the folder's "*.diet" files in the file list.
    void valjMapp(const QString& mapp);
    QString mapp() const { return m_mapp; }
    void SkapaStatistikfil();

signals:
    // The window was hidden: the nutrient selection shown with it goes too.
    void dold();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    Program& m_program;
    QString m_mapp;
    bool m_visaMapp = false; // the chosen folder is to be shown once its parent is read
    QFileSystemModel* m_mappar;
    QTreeView* m_mapplista;
    QListWidget* m_filer;
    QButtonGroup* m_typ;
    QListWidget* m_nv;
    QLabel* m_klar;
    QLabel* m_mappnamn;
};
