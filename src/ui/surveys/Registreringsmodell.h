#pragma once

#include <QAbstractTableModel>

class Registrering;

// The registration grid: rows 1 to 4999 and columns 1 to 139 of the registration, the header row
// as column headers and the row numbers as row headers. Typed cells go to the registration.
class Registreringsmodell : public QAbstractTableModel {
    Q_OBJECT
public:
    // The headings are shown in the language sprak names (1 Swedish ... 4 Norwegian).
    Registreringsmodell(Registrering& registrering, const int& sprak, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    // A cell was typed into (registration row and column).
    void cellSkriven(int rad, int kolumn);

private:
    Registrering& m_reg;
    const int& m_sprak;
};

// The summary grid: columns 1 to 74, as many rows as the summary has (at least the 1499 of a sheet).
class Sammanstallningsmodell : public QAbstractTableModel {
    Q_OBJECT
public:
    Sammanstallningsmodell(Registrering& registrering, const int& sprak, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    Registrering& m_reg;
    const int& m_sprak;
};
