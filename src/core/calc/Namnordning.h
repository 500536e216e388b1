#pragma once

#include <QCollatorSortKey>
#include <QString>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The food names of opened calculations in the pick lists' alphabetical order, kept between openings:
// each distinct name is decoded and given the collator's sort key once, and sorting a list of them
// compares whole numbers. Names whose keys are equal share a place, so a stable sort keeps them in the
// order they came.
class Namnordning {
public:
    // The number of a name given in the document's encoding (Windows-1252); made on first sight.
    int nummer(std::string_view namn);
    const QString& text(int nummer) const { return m_poster[std::size_t(nummer)].text; }
    // The alphabetical place of a name; valid after ordna() until the next new name.
    int plats(int nummer) const { return m_poster[std::size_t(nummer)].plats; }
    int antal() const { return int(m_poster.size()); }

    // Gives every name its place; costs nothing when no name has come since the last time.
    void ordna();
    // Forgets every name once they are many (numbers handed out before are then void).
    void begransa(int hogst = 100000);

private:
    struct Post {
        QString text;
        QCollatorSortKey nyckel;
        int plats = 0;
    };
    // Open addressing over the names (asked once per row of an opened calculation): a slot holds a
    // name's hash and number, and the names' bytes lie one after another, so a lookup touches little
    // memory. A power of two long, at most half full.
    struct Plats {
        std::uint32_t hash = 0;
        std::int32_t nummer = -1; // -1: free
    };
    std::string_view namnbytes(int nummer) const
    {
        const std::uint32_t start = m_start[std::size_t(nummer)];
        return std::string_view(m_bytes).substr(start, m_start[std::size_t(nummer) + 1] - start);
    }
    void vaxa();

    std::vector<Plats> m_platser;
    std::string m_bytes;                  // every name's bytes in number order
    std::vector<std::uint32_t> m_start{0}; // where name n starts in m_bytes; one more than names
    std::vector<Post> m_poster;
    bool m_oordnad = false;
};
