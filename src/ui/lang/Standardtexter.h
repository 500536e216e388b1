#pragma once

#include <QHash>
#include <QTranslator>

// Qt's own controls' texts that Qt's shipped translation of a language lacks or has in another written
// form: the standard buttons of message boxes and button rows, the file dialog's labels and the pop-up
// menu of text fields. Swedish fills in what Qt's older Swedish file does not have; Norwegian is Bokmål,
// where Qt ships only Nynorsk. Other texts fall through to the translators installed before it.
class Standardtexter : public QTranslator {
public:
    enum class Sprak { Svenska, Bokmal };
    explicit Standardtexter(Sprak sprak);
    QString translate(const char* kontext, const char* kalltext, const char* sarskiljning, int n) const override;
    bool isEmpty() const override { return false; }

private:
    const QHash<QString, QString>& m_tabell;
};
