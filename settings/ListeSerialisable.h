// An ordered list that knows its binary form: an int32 count followed by its items.
#pragma once

#include <cstdint>
#include <fstream>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "settings/Utilitaires.h"

template <typename T>
class CListeSerialisable {
public:
    CListeSerialisable() = default;
    virtual ~CListeSerialisable() = default;

    // One item's form in a stream; each answers whether the stream reports no error.
    virtual bool EcrireItem(std::ostream& flux, const T& item) = 0;
    virtual bool LireItem(std::istream& flux, T& item) = 0;

    virtual bool Ecrire(std::ostream& flux)
    {
        EcrireEntier32(flux, static_cast<int32_t>(m_items.size()));
        if (!flux.fail())
            flux.flush();
        for (const T& item : m_items)
            EcrireItem(flux, item);
        return FluxSansErreur(flux);
    }

    // Success is judged by the stream alone: an item whose reader answers false
    // while the stream stays good is kept, and reading goes on.
    virtual bool Lire(std::istream& flux)
    {
        m_items.clear();
        const int32_t n = LireEntier32(flux);
        bool ok = FluxSansErreur(flux);
        for (int32_t i = 0; i < n && ok; ++i) {
            T item = T();  // "", 0 or a newly constructed element
            LireItem(flux, item);
            m_items.push_back(item);
            ok = FluxSansErreur(flux);
        }
        return ok;
    }

    virtual bool Sauvegarder(std::string chemin)
    {
        std::ofstream fichier(chemin, std::ios::out | std::ios::binary | std::ios::trunc);
        return Ecrire(fichier);
    }

    virtual bool Charger(std::string chemin)
    {
        std::ifstream fichier(chemin, std::ios::in | std::ios::binary);
        return Lire(fichier);
    }

    std::vector<T> m_items;
};
