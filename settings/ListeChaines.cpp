#include "settings/ListeChaines.h"

#include <fstream>

bool CListeChaines::EcrireItem(std::ostream& flux, const std::string& item)
{
    EcrireChaineBinaire(flux, item);
    return FluxSansErreur(flux);
}

bool CListeChaines::LireItem(std::istream& flux, std::string& item)
{
    item = LireChaineBinaire(flux);
    return FluxSansErreur(flux);
}

bool CListeChaines::SauvegarderTexte(std::string chemin)
{
    std::ofstream fichier(chemin, std::ios::out | std::ios::trunc);
    for (std::vector<std::string>::size_type i = 0; i < m_items.size(); ++i) {
        if (i > 0)
            fichier << std::endl;
        fichier.write(m_items[i].data(), static_cast<std::streamsize>(m_items[i].size()));
    }
    return FluxSansErreur(fichier);
}

bool CListeChaines::ChargerTexte(std::string chemin)
{
    m_items.clear();
    std::ifstream fichier(chemin, std::ios::in);
    if (!fichier.is_open())
        return false;
    while (fichier.good()) {
        m_items.emplace_back();
        std::getline(fichier, m_items.back());
    }
    return true;
}
