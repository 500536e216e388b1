#pragma once

#include <QCollatorSortKey>
#include <QString>
#include <string>
#include <string_view>
#include <unordered_map>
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
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, int, Hash, std::equal_to<>> m_nummer;
    std::vector<Post> m_poster;
    bool m_oordnad = false;
};
