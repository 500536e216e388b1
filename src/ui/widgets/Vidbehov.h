#pragma once

#include <functional>
#include <memory>

// A window made the first time it is asked for. Each window costs memory (a chart window megabytes:
// a chart is a graphics scene of its own) and most sessions open few of them, so start-up makes only
// the main window.
// `get()` and `->` make the window on first use and then run the hook that wires it to the rest
// of the program; `omSkapat()` looks without making it.
template <class T> class Vidbehov {
public:
    void satt(std::function<std::unique_ptr<T>()> skapa, std::function<void(T&)> skapat = {}) {
        m_skapa = std::move(skapa);
        m_skapat = std::move(skapat);
    }

    T* get() {
        if (!m_fonster && m_skapa) {
            m_fonster = m_skapa();
            if (m_skapat)
                m_skapat(*m_fonster);
        }
        return m_fonster.get();
    }
    T* operator->() { return get(); }
    T* omSkapat() const { return m_fonster.get(); }
    void reset() { m_fonster.reset(); }

private:
    std::function<std::unique_ptr<T>()> m_skapa;
    std::function<void(T&)> m_skapat;
    std::unique_ptr<T> m_fonster;
};
