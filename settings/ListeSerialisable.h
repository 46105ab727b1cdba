// An ordered list that knows its binary form: an int32 count followed by its items.
#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <istream>
#include <new>
#include <ostream>
#include <string>
#include <vector>

#include "settings/Utilitaires.h"

// Items that a list reads before it looks at what its count claims.
constexpr int32_t ItemsSansControle = 64;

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
    // while the stream stays good is kept, and reading goes on. A count that the bytes
    // left in the stream cannot honour (every item takes at least one) lets the list take
    // no more memory than those bytes, plus a few items, before the read fails; storage
    // grows only as items are read, and storage that cannot be had fails the read.
    virtual bool Lire(std::istream& flux)
    {
        m_items.clear();
        const int32_t n = LireEntier32(flux);
        bool ok = FluxSansErreur(flux);
        try {
            std::size_t limite = SIZE_MAX;
            if (ok && n > ItemsSansControle) {
                const std::streamoff reste = OctetsRestants(flux);
                if (reste >= 0 && n > reste)
                    limite = static_cast<std::size_t>(reste) / sizeof(T) + ItemsSansControle;
            }
            for (int32_t i = 0; i < n && ok; ++i) {
                if (m_items.size() >= limite) {
                    flux.setstate(std::ios::failbit);
                    ok = false;
                    break;
                }
                T item = T();  // "", 0 or a newly constructed element
                LireItem(flux, item);
                m_items.push_back(item);
                ok = FluxSansErreur(flux);
            }
        } catch (const std::bad_alloc&) {
            flux.setstate(std::ios::failbit);
            ok = false;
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
        try {
            std::ifstream fichier(chemin, std::ios::in | std::ios::binary);
            return Lire(fichier);
        } catch (const std::bad_alloc&) {
            return false;
        }
    }

    std::vector<T> m_items;
};
