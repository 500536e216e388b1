#include "Normkoppling.h"

bool Normmarkor::hamta(int grupp)
{
    std::optional<TNormrad> r = HamtaNormrad(m_tabeller, grupp);
    if (!r)
        return false;
    m_rad = std::move(r);
    return true;
}

const TNormrad& Normmarkor::rad()
{
    if (!m_rad) {
        m_rad = HamtaNormrad(m_tabeller, NORMRAD_START);
        if (!m_rad)
            m_rad = ForstaNormrad(m_tabeller);
        if (!m_rad)
            m_rad = TNormrad{};
    }
    return *m_rad;
}
