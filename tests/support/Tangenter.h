#pragma once

#include <QTest>
#include <QWidget>

// Types text key by key, letters with diacritics included (QTest::keyClicks takes ASCII only).
inline void Skriv(QWidget* w, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(w, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

#include <QApplication>

// Types text into whichever widget has the focus at each key, as a keyboard does.
inline void SkrivTillFokus(const QString& text)
{
    for (const QChar c : text)
        Skriv(QApplication::focusWidget(), QString(c));
}
