#include "editor/EnsembleBits.h"

#include <algorithm>

#include "settings/Utilitaires.h"

int32_t CEnsembleBits::OctetsPour(int32_t nbBits)
{
    if (nbBits <= 0)
        return 0;
    return nbBits / 8 + (nbBits % 8 ? 1 : 0);
}

CEnsembleBits::CEnsembleBits(int32_t nbBits)
{
    Allouer(nbBits < 0 ? 0 : nbBits);
}

void CEnsembleBits::Allouer(int32_t nbBits)
{
    m_nbBits = nbBits;
    // Always at least one byte, even for an empty set.
    m_octets.assign(static_cast<size_t>(std::max<int32_t>(1, OctetsPour(nbBits))), 0);
}

bool CEnsembleBits::ActiverBit(int32_t i)
{
    if (i < 1 || i > m_nbBits)
        return false;
    m_octets[static_cast<size_t>((i - 1) / 8)] |= static_cast<uint8_t>(1u << ((i - 1) % 8));
    return true;
}

void CEnsembleBits::Effacer()
{
    std::fill(m_octets.begin(), m_octets.end(), 0);
}

bool CEnsembleBits::EcrireAvecTaille(std::ostream& flux)
{
    EcrireEntier32(flux, m_nbBits);
    EcrireBits(flux);
    flux.flush();
    return FluxSansErreur(flux);
}

bool CEnsembleBits::EcrireBits(std::ostream& flux)
{
    const int32_t k = OctetsPour(m_nbBits);
    if (k > 0)
        flux.write(reinterpret_cast<const char*>(m_octets.data()), k);
    return FluxSansErreur(flux);
}

bool CEnsembleBits::LireAvecTaille(std::istream& flux)
{
    const int32_t n = LireEntier32(flux);
    if (!FluxSansErreur(flux)) {
        Allouer(0);
        return false;
    }
    if (n < 0) {
        flux.setstate(std::ios::failbit);
        Allouer(0);
        return false;
    }
    // Read in pieces so that a damaged count allocates no more than the stream holds.
    const size_t k = static_cast<size_t>(OctetsPour(n));
    std::vector<uint8_t> octets;
    const size_t morceau = 64 * 1024;
    while (octets.size() < k) {
        const size_t avant = octets.size();
        const size_t t = std::min(morceau, k - avant);
        octets.resize(avant + t);
        flux.read(reinterpret_cast<char*>(octets.data() + avant), static_cast<std::streamsize>(t));
        if (static_cast<size_t>(flux.gcount()) != t) {
            Allouer(0);
            return false;
        }
    }
    if (octets.empty())
        octets.push_back(0);
    m_octets.swap(octets);
    m_nbBits = n;
    return FluxSansErreur(flux);
}

bool CEnsembleBits::LireBits(std::istream& flux)
{
    const int32_t k = OctetsPour(m_nbBits);
    if (k > 0)
        flux.read(reinterpret_cast<char*>(m_octets.data()), k);
    return FluxSansErreur(flux);
}
