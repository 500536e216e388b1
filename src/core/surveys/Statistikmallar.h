#pragma once

#include "base/FastText.h"
#include "fooddata/NvIndex.h"

#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The foods of a statistics run as its rows need them, shared by the workers that read the files. The
// food tables belong to one thread (their database connection does): a code no worker has seen is put
// to that thread, which answers it between the files it writes, and every later row of the code is
// answered from memory. The answers stay for later runs while the tables do not change.
class Statistikmallar {
public:
    struct Mat {
        std::string nyckel; // the code as the files hold it
        bool finns = false; // false: no table holds it, the row stays empty
        FastText<81> kod;   // the food's code and name as its row shows them
        FastText<80> namn;
        float naring[ANTAL_NV] = {};
        QByteArray kodCell, namnCell; // the same as cells of statistik.skv
    };
    // Answers a code on the owning thread: fills mat (all but nyckel).
    using Svarare = std::function<void(const QString& kod, Mat& mat)>;

    // A worker's own memory of the answers it has had in a run: most rows are answered without a lock.
    // A code of up to 15 bytes (every code the tables give) is packed with its length into two machine
    // words and found in an open-addressing index of the foods' places: no string is hashed per row.
    class Lokal {
    public:
        explicit Lokal(Statistikmallar& mallar) : m_mallar(mallar) {}
        // The food of a code; waits while the owning thread answers a new code. nullptr when the run
        // is being stopped.
        const Mat* hitta(std::string_view kod)
        {
            if (kod.size() <= KORT) {
                const Nyckel n = packa(kod);
                for (std::size_t i = n.spridning() & m_mask; m_index[i].mat; i = (i + 1) & m_mask) {
                    if (m_index[i].nyckel == n)
                        return m_index[i].mat;
                }
            }
            return fraga(kod);
        }

    private:
        static constexpr std::size_t KORT = 15;
        struct Nyckel {
            std::uint64_t a = 0, b = 0; // bytes 0-7, bytes 8-14 and the length in the top byte
            bool operator==(const Nyckel&) const = default;
            std::size_t spridning() const
            {
                return std::size_t(((a ^ (b * 0x9E3779B97F4A7C15ull)) * 0xFF51AFD7ED558CCDull) >> 32);
            }
        };
        struct Plats {
            Nyckel nyckel;
            const Mat* mat = nullptr; // nullptr: free
        };
        static Nyckel packa(std::string_view kod)
        {
            unsigned char b[16] = {};
            std::memcpy(b, kod.data(), kod.size());
            b[15] = static_cast<unsigned char>(kod.size());
            Nyckel n;
            std::memcpy(&n.a, b, 8);
            std::memcpy(&n.b, b + 8, 8);
            return n;
        }
        const Mat* fraga(std::string_view kod);
        void laggTill(std::string_view kod, const Mat* mat);

        Statistikmallar& m_mallar;
        std::vector<Plats> m_index = std::vector<Plats>(1024); // a power of two long, at most half full
        std::size_t m_mask = 1023;
        std::size_t m_antal = 0;
        std::unordered_map<std::string_view, const Mat*> m_langa; // longer codes (only text rows have them)
    };

    // Drops every answer (the tables changed). Only while no worker runs.
    void rensa();
    // Whether a worker waits for an answer; under the run's lock.
    bool fragasOm() const { return !m_fragor.empty(); }
    // On the owning thread: answers the codes waiting; false when none waited.
    bool besvara(const Svarare& svarare);
    // Wakes whoever waits on the run's condition (the owning thread) when a code is asked.
    void koppla(std::mutex* las, std::condition_variable* vakna);
    // Makes the waiting workers give up (the run stops).
    void avbryt();
    void aterstall() { m_avbruten = false; }

private:
    const Mat* hittaDelad(std::string_view kod);

    std::deque<Mat> m_mat; // stable addresses
    std::unordered_map<std::string_view, const Mat*> m_index;
    std::vector<std::string> m_fragor;
    bool m_avbruten = false;
    std::mutex* m_las = nullptr;
    std::condition_variable* m_vakna = nullptr;
    std::condition_variable m_besvarad;
};
