#include "Statistikmallar.h"

void Statistikmallar::koppla(std::mutex* las, std::condition_variable* vakna)
{
    m_las = las;
    m_vakna = vakna;
}

void Statistikmallar::rensa()
{
    m_index.clear();
    m_mat.clear();
}

const Statistikmallar::Mat* Statistikmallar::hittaDelad(std::string_view kod)
{
    const auto it = m_index.find(kod);
    return it == m_index.end() ? nullptr : it->second;
}

const Statistikmallar::Mat* Statistikmallar::Lokal::fraga(std::string_view kod)
{
    Statistikmallar& m = m_mallar;
    if (kod.size() > KORT) {
        if (const auto it = m_langa.find(kod); it != m_langa.end())
            return it->second;
    }
    std::unique_lock las(*m.m_las);
    const Mat* mat = m.hittaDelad(kod);
    if (!mat) {
        m.m_fragor.emplace_back(kod);
        m.m_vakna->notify_all();
        m.m_besvarad.wait(las, [&] { return m.m_avbruten || (mat = m.hittaDelad(kod)) != nullptr; });
        if (!mat)
            return nullptr;
    }
    las.unlock();
    laggTill(mat->nyckel, mat);
    return mat;
}

void Statistikmallar::Lokal::laggTill(std::string_view kod, const Mat* mat)
{
    if (kod.size() > KORT) {
        m_langa.emplace(kod, mat);
        return;
    }
    if (2 * (m_antal + 1) > m_index.size()) {
        std::vector<Plats> gamla(m_index.size() * 2);
        gamla.swap(m_index);
        m_mask = m_index.size() - 1;
        for (const Plats& p : gamla) {
            if (!p.mat)
                continue;
            std::size_t i = p.nyckel.spridning() & m_mask;
            while (m_index[i].mat)
                i = (i + 1) & m_mask;
            m_index[i] = p;
        }
    }
    const Nyckel n = packa(kod);
    std::size_t i = n.spridning() & m_mask;
    while (m_index[i].mat)
        i = (i + 1) & m_mask;
    m_index[i] = {n, mat};
    ++m_antal;
}

bool Statistikmallar::besvara(const Svarare& svarare)
{
    std::vector<std::string> fragor;
    {
        std::lock_guard las(*m_las);
        fragor.swap(m_fragor);
    }
    if (fragor.empty())
        return false;
    std::vector<Mat> svar;
    for (const std::string& kod : fragor) {
        Mat mat;
        mat.nyckel = kod;
        svarare(win1252::avkoda(kod.data(), int(kod.size())), mat);
        svar.push_back(std::move(mat));
    }
    {
        std::lock_guard las(*m_las);
        for (Mat& mat : svar) {
            if (hittaDelad(mat.nyckel))
                continue; // asked by two workers at once
            m_mat.push_back(std::move(mat));
            m_index.emplace(m_mat.back().nyckel, &m_mat.back());
        }
    }
    m_besvarad.notify_all();
    return true;
}

void Statistikmallar::avbryt()
{
    {
        std::lock_guard las(*m_las);
        m_avbruten = true;
    }
    m_besvarad.notify_all();
}
