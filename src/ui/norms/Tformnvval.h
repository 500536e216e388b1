#pragma once

#include "app/Program.h"

#include <QWidget>
#include <map>

class QCheckBox;
class QLabel;

// "Val av näringsämnen": which nutrients every result shows. "OK" and the close box write nvval.txt
// and recalculate; "Spara" and "Hämta" keep named selections. It stays on top, as the registration and
// side windows it is opened beside do, so that it never opens under them.
class Tformnvval : public QWidget {
    Q_OBJECT
public:
    explicit Tformnvval(Program& program, QWidget* parent = nullptr);

    // The creation step: the selection (nvval.txt, read at start), the amino-acid captions from the catalogue.
    void skapa();
    void ok();
    QCheckBox* ruta(int falt) const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void visaVal();
    void lasRutor();
    void spara();
    void hamta();

    Program& m_program;
    std::map<int, QCheckBox*> m_rutor; // by field number NvIndex + 15
    QLabel* m_aminosyror = nullptr;
};
