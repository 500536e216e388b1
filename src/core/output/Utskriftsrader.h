#pragma once

#include <QString>
#include <QVector>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

// One value of a printed line as a spreadsheet cell: a number where the line shows a number.
struct TUtskriftscell {
    QString text;
    double tal = 0;
    bool arTal = false;
    int decimaler = 0;
};

// One line of the printout: del1 is the text, del2 the group key. A bar line begins with "!".
// The cells hold the same values one by one for the spreadsheet file.
struct TUtskriftsrad {
    QString del1;
    QString del2;
    QVector<TUtskriftscell> celler;

    bool arStapel() const { return del1.startsWith(u'!'); }
};

// Blocks of text for the lines: a printout of all days holds a quarter of a million lines, which then
// cost no allocation each. A line is written in place at the end of the current block. The blocks grow
// from 128 KiB to 2 MiB; the 2 MiB ones are asked for as huge pages where the system has them: the
// twenty megabytes of a printout of all days are then some ten page faults, not five thousand (every
// block above 128 KiB is a fresh mapping, faulted in page by page, each time a printout is built). The
// 2 MiB blocks of a printout no longer kept go to the next printout, which takes them first.
class TUtskriftstext {
public:
    TUtskriftstext() = default;
    TUtskriftstext(const TUtskriftstext&) = delete;
    TUtskriftstext& operator=(const TUtskriftstext&) = delete;
    ~TUtskriftstext();

    // Room for n characters (n <= MINSTA_BLOCK) after the last text.
    char16_t* plats(int n)
    {
        if (m_anvant + n > m_storlek)
            nyttBlock();
        return m_aktuellt + m_anvant;
    }
    // The n characters written at plats(), kept.
    QStringView ta(int n)
    {
        const char16_t* p = m_aktuellt + m_anvant;
        m_anvant += n;
        return QStringView(p, n);
    }
    // A copy of t kept in the blocks; a text longer than a block gets a block of its own.
    QStringView lagra(QStringView t)
    {
        const int n = int(t.size());
        if (n > MINSTA_BLOCK) {
            m_stora.push_back(std::make_unique_for_overwrite<char16_t[]>(size_t(n)));
            std::memcpy(m_stora.back().get(), t.utf16(), size_t(n) * sizeof(char16_t));
            return QStringView(m_stora.back().get(), n);
        }
        std::memcpy(plats(n), t.utf16(), size_t(n) * sizeof(char16_t));
        return ta(n);
    }

private:
    static constexpr int MINSTA_BLOCK = 1 << 16; // characters
    static constexpr int STORSTA_BLOCK = 1 << 20;
    void nyttBlock();

    std::vector<char16_t*> m_block;     // from the smallest block size up to the largest; std::free each
    std::vector<char16_t*> m_storsta;   // of the largest size, handed on when the text is gone
    std::vector<std::unique_ptr<char16_t[]>> m_stora;
    char16_t* m_aktuellt = nullptr;
    int m_storlek = 0; // of the current block
    int m_anvant = 0;
};

// Memory for the line list's entries: a printout of all days holds some four megabytes of them, asked
// for at once. As huge pages (where the system has them) they are two page faults instead of a thousand.
void* TaStorsidor(size_t bytes);
template <typename T> struct Storsidsminne {
    using value_type = T;
    Storsidsminne() = default;
    template <typename U> Storsidsminne(const Storsidsminne<U>&) {}
    T* allocate(size_t n) { return static_cast<T*>(TaStorsidor(n * sizeof(T))); }
    void deallocate(T* p, size_t) { std::free(p); }
    template <typename U> bool operator==(const Storsidsminne<U>&) const { return true; }
};

// Utskriftsrader, the line list: a few bytes a line over texts kept in blocks. A line is handed out as a
// TUtskriftsrad whose texts refer to the blocks without a copy; the blocks live as long as any copy of
// the list, so keep the list (or the printout) while a line's texts are used.
class TUtskriftsrader {
public:
    qsizetype size() const { return qsizetype(m_poster.size()); }
    bool isEmpty() const { return m_poster.empty(); }
    TUtskriftsrad operator[](qsizetype i) const
    {
        const Post& p = m_poster[size_t(i)];
        return {text(p.text, p.langd), grupp(p.grupp),
                size_t(i) < m_celler.size() ? m_celler[size_t(i)] : QVector<TUtskriftscell>{}};
    }
    TUtskriftsrad at(qsizetype i) const { return (*this)[i]; }
    TUtskriftsrad first() const { return (*this)[0]; }
    TUtskriftsrad last() const { return (*this)[size() - 1]; }
    // The group key of line i, without making the line.
    QString gruppAv(qsizetype i) const { return grupp(m_poster[size_t(i)].grupp); }

    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = TUtskriftsrad;
        using difference_type = qsizetype;
        using reference = TUtskriftsrad;
        using pointer = void;
        const_iterator(const TUtskriftsrader* r, qsizetype i) : m_r(r), m_i(i) {}
        TUtskriftsrad operator*() const { return (*m_r)[m_i]; }
        const_iterator& operator++()
        {
            ++m_i;
            return *this;
        }
        bool operator==(const const_iterator& o) const { return m_i == o.m_i; }

    private:
        const TUtskriftsrader* m_r;
        qsizetype m_i;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    void reserve(qsizetype n) { m_poster.reserve(size_t(n)); }
    // The store the lines' texts are written to in place (TUtskriftstext::plats and ta).
    TUtskriftstext& textminne()
    {
        if (!m_text)
            m_text = std::make_shared<TUtskriftstext>();
        return *m_text;
    }
    // The lines that follow belong to the group with this key.
    void nyGrupp(QStringView nyckel)
    {
        m_grupper.push_back(textminne().lagra(nyckel));
        m_aktuell = int(m_grupper.size()) - 1;
    }
    // A line whose text is kept in textminne() already.
    void laggTillLagrad(QStringView text, QVector<TUtskriftscell> celler = {})
    {
        if (!celler.isEmpty()) {
            m_celler.resize(m_poster.size());
            m_celler.push_back(std::move(celler));
        }
        m_poster.push_back({text.utf16(), int(text.size()), m_aktuell});
    }
    // A line with a copy of the text.
    void laggTill(QStringView text, QVector<TUtskriftscell> celler = {})
    {
        laggTillLagrad(textminne().lagra(text), std::move(celler));
    }
    // The lines of another list after these, as if they had been added here; its texts are kept.
    void laggTillAlla(TUtskriftsrader&& andra);

private:
    struct Post {
        const char16_t* text;
        int langd;
        int grupp; // index in m_grupper, -1 before the first group
    };
    static QString text(const char16_t* p, qsizetype n)
    {
        return QString::fromRawData(reinterpret_cast<const QChar*>(p), n);
    }
    QString grupp(int i) const
    {
        if (i < 0)
            return QString();
        const QStringView g = m_grupper[size_t(i)];
        return text(g.utf16(), g.size());
    }

    std::vector<Post, Storsidsminne<Post>> m_poster;
    std::vector<QStringView> m_grupper;
    std::vector<QVector<TUtskriftscell>> m_celler; // only up to the last line that has cells
    std::shared_ptr<TUtskriftstext> m_text;
    std::vector<std::shared_ptr<TUtskriftstext>> m_andrasText; // of the lists added with laggTillAlla
    int m_aktuell = -1;
};
