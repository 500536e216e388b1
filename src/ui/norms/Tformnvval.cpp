#include "Tformnvval.h"

#include "base/Filnamn.h"
#include "base/Sparfildialog.h"
#include "norms/NvVal.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Field number and caption of every box (ash, field 18, has none).
const std::pair<int, const char*> RUTOR[] = {
    {15, "kJ"}, {16, "kcal"}, {17, "vatten g"}, {19, "prot g"}, {20, "fett g"}, {21, "kolhydrater g"},
    {22, "retinol µg"}, {23, "karoten µg"}, {24, "retinol ekv µg"}, {25, "D-vit µg"}, {26, "tokoferol mg"},
    {27, "tiamin mg"}, {28, "C-vit mg"}, {29, "riboflavin mg"}, {30, "niacin mg"}, {31, "niacin ekv mg"},
    {32, "B6 mg"}, {33, "B12 µg"}, {34, "kalcium mg"}, {35, "fosf mg"}, {36, "järn mg"}, {37, "magnesium mg"},
    {38, "natrium mg"}, {39, "kalium mg"}, {40, "zink mg"}, {41, "fett mättat g"}, {42, "fett enkelomättat g"},
    {43, "fett fleromättat g"}, {44, "kolesterol mg"}, {45, "monosackarider g"}, {46, "disackarider g"},
    {47, "sackaros g"}, {48, "fiber g"}, {49, "alkohol g"}, {50, "F4:0, smörsyra g"}, {51, "F120, laurinsyra g"},
    {52, "F140, myristinsyra g"}, {53, "F160, palmitinsyra g"}, {54, "F180, stearinsyra g"},
    {55, "F200, arakidinsyra g"}, {56, "F161, palmitoljesyra g"}, {57, "F181, oljesyra g"},
    {58, "F182, linolsyra g"}, {59, "F183, linolensyra g"}, {60, "F204, arakidonsyra g"},
    {61, "F205, eikosapentaensyra g"}, {62, "F225, dokosapentaensyra g"}, {63, "F226, dokosahexaensyra g"},
    {64, "folacin µg"}, {65, "selen µg"}, {66, "ILE mg"}, {67, "LEU mg"}, {68, "LYS mg"}, {69, "MET mg"},
    {70, "CYS mg"}, {71, "PHE mg"}, {72, "TYR mg"}, {73, "THR mg"}, {74, "TRP mg"}, {75, "VAL mg"},
    {76, "ARG mg"}, {77, "HIS mg"}, {78, "ALA mg"}, {79, "ASP mg"}, {80, "GLU mg"}, {81, "GLY mg"},
    {82, "PRO mg"}, {83, "SER mg"}, {84, "jod µg"}, {85, "fullkorn g"}, {86, "tillsatt socker g"}};

QString rutnamn(int falt)
{
    // Three boxes have always been spelled differently.
    if (falt == 20)
        return QStringLiteral("Cbox20");
    if (falt == 66)
        return QStringLiteral("Cbox66");
    if (falt == 67)
        return QStringLiteral("cBox67");
    return QStringLiteral("cbox%1").arg(falt);
}

bool arAminosyra(int falt)
{
    return falt >= 66 && falt <= 83;
}

} // namespace

Tformnvval::Tformnvval(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_program(program)
{
    setObjectName(QStringLiteral("Tformnvval"));
    setWindowTitle(QStringLiteral("Val av näringsämnen"));
    auto* rubrik = new QLabel(QStringLiteral("Markera de näringsämnen du vill räkna med"), this);
    rubrik->setObjectName(QStringLiteral("Label1"));
    QFont f = rubrik->font();
    f.setBold(true);
    rubrik->setFont(f);

    auto* rutnat = new QGridLayout;
    auto* amino = new QGridLayout;
    int i = 0, a = 0;
    for (const auto& [falt, text] : RUTOR) {
        auto* ruta = new QCheckBox(QString::fromUtf8(text), this);
        ruta->setObjectName(rutnamn(falt));
        m_rutor[falt] = ruta;
        if (arAminosyra(falt)) {
            amino->addWidget(ruta, a % 9, a / 9);
            ++a;
        } else {
            rutnat->addWidget(ruta, i % 18, i / 18);
            ++i;
        }
    }
    m_aminosyror = new QLabel(QStringLiteral("Aminosyror"), this);
    m_aminosyror->setObjectName(QStringLiteral("LabelAminosyror"));
    auto* anteckning = new QLabel(QStringLiteral("Endast artiklar med * har\nuppgift om aminosyror"), this);
    anteckning->setObjectName(QStringLiteral("Memo1"));

    auto* okKnapp = new QPushButton(QStringLiteral("OK"), this);
    okKnapp->setObjectName(QStringLiteral("Button1"));
    okKnapp->setDefault(true);
    auto* sparaKnapp = new QPushButton(QStringLiteral("Spara"), this);
    sparaKnapp->setObjectName(QStringLiteral("Button2"));
    auto* hamtaKnapp = new QPushButton(QStringLiteral("Hämta"), this);
    hamtaKnapp->setObjectName(QStringLiteral("Button3"));
    connect(okKnapp, &QPushButton::clicked, this, &Tformnvval::ok);
    connect(sparaKnapp, &QPushButton::clicked, this, &Tformnvval::spara);
    connect(hamtaKnapp, &QPushButton::clicked, this, &Tformnvval::hamta);

    auto* aminoDel = new QVBoxLayout;
    aminoDel->addWidget(m_aminosyror);
    aminoDel->addLayout(amino);
    aminoDel->addWidget(anteckning);
    aminoDel->addStretch();
    auto* mitten = new QHBoxLayout;
    mitten->addLayout(rutnat);
    mitten->addSpacing(16);
    mitten->addLayout(aminoDel);
    auto* knappar = new QHBoxLayout;
    knappar->addStretch();
    knappar->addWidget(hamtaKnapp);
    knappar->addWidget(sparaKnapp);
    knappar->addWidget(okKnapp);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rubrik);
    layout->addLayout(mitten);
    layout->addLayout(knappar);
}

QCheckBox* Tformnvval::ruta(int falt) const
{
    const auto it = m_rutor.find(falt);
    return it == m_rutor.end() ? nullptr : it->second;
}

void Tformnvval::skapa()
{
    visaVal();
    // The amino acids and the three nutrients after them carry the catalogue's own names.
    for (int falt = 66; falt <= 86; ++falt) {
        const QString namn = m_program.NvKatalog.Namn(falt - NV_KATALOG_FORSKJUTNING);
        if (!namn.trimmed().isEmpty() || falt <= 83)
            m_rutor[falt]->setText(namn);
    }
    m_aminosyror->setVisible(m_program.NvKatalog.Namn(66 - NV_KATALOG_FORSKJUTNING).contains(QStringLiteral("ILE")));
}

void Tformnvval::visaVal()
{
    for (auto& [falt, ruta] : m_rutor)
        ruta->setChecked(m_program.NvKatalog.Vald(falt - NV_KATALOG_FORSKJUTNING));
}

void Tformnvval::lasRutor()
{
    for (auto& [falt, ruta] : m_rutor)
        m_program.NvKatalog.SattVald(falt - NV_KATALOG_FORSKJUTNING, ruta->isChecked());
}

void Tformnvval::ok()
{
    close(); // "OK" does what closing the window does
}

void Tformnvval::closeEvent(QCloseEvent* event)
{
    lasRutor();
    m_program.visningsval().SparaNvValOchOmrakna();
    event->accept();
}

void Tformnvval::spara()
{
    const QString fil = SparaFilMedAndelse(m_program.dialoger(), QStringLiteral("Spara valda näringsämnen"),
                                           m_program.installningar.BerakningsMapp, QStringLiteral("nvval (*.nvval)"),
                                           QStringLiteral(".nvval"));
    if (fil.isEmpty())
        return;
    lasRutor();
    if (!SparaNvVal(fil, m_program.NvKatalog))
        m_program.dialoger().visaMeddelande(QStringLiteral("Kan ej spara näringsämnesvalet i ") + fil,
                                            Dialoger::Ikon::Fel);
}

void Tformnvval::hamta()
{
    const QString fil = m_program.dialoger().oppnaFil(QStringLiteral("Hämta näringsämnesgrupp"),
                                                      m_program.installningar.BerakningsMapp,
                                                      QStringLiteral("nvval (*.nvval)"));
    if (fil.isEmpty())
        return;
    LasNvVal(MedAndelse(fil, QStringLiteral(".nvval")), m_program.NvKatalog);
    visaVal();
}
