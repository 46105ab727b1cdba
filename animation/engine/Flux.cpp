/*
 * Wraps reads from memory or from a file in a state that sticks: Lire and FixerPosition test it,
 * pass the work to the derived LireOctets or Aller, and record a failure. Nothing clears the
 * state, so after one short read the stream gives 0 bytes, position -1 and refuses to move. A
 * caller that means to rewind must do so while the stream is still good.
 */
#include "animation/engine/Flux.h"

#include <string.h>

int32_t CFluxEntree::Lire(void* destination, int32_t n)
{
    if (!Bon() || n < 0) {
        m_etat |= EtatEchec;
        return 0;
    }
    const int32_t lus = LireOctets(destination, n);
    // The bytes that did arrive are still delivered: asking for 40 with 20 left returns 20, then
    // fails the stream.
    if (lus < n)
        m_etat |= EtatEchec;
    return lus;
}

int32_t CFluxEntree::RetournePosition()
{
    return Bon() ? Position() : -1;
}

bool CFluxEntree::FixerPosition(int32_t position)
{
    if (!Bon())
        return false;
    if (!Aller(position)) {
        m_etat |= EtatEchec;
        return false;
    }
    return true;
}

CFluxMemoire::CFluxMemoire(const void* octets, int32_t taille)
    : m_octets(static_cast<const uint8_t*>(octets)), m_taille(octets != nullptr && taille > 0 ? taille : 0)
{
}

int32_t CFluxMemoire::LireOctets(void* destination, int32_t n)
{
    const int32_t reste = m_taille - m_position;
    // m_position stays within 0 and m_taille, so reste is not negative.
    const int32_t lus = n < reste ? n : reste;
    if (lus > 0)
        memcpy(destination, m_octets + m_position, size_t(lus));
    m_position += lus;
    return lus;
}

bool CFluxMemoire::Aller(int32_t position)
{
    // The end itself is a valid position; only a read from there fails.
    if (position < 0 || position > m_taille)
        return false;
    m_position = position;
    return true;
}

CFluxFichier::CFluxFichier(const char* chemin)
    : m_fichier(chemin != nullptr && chemin[0] != '\0'
                    ? CreateFileA(chemin, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr)
                    : INVALID_HANDLE_VALUE)
{
}

CFluxFichier::~CFluxFichier()
{
    if (m_fichier != INVALID_HANDLE_VALUE)
        CloseHandle(m_fichier);
}

int32_t CFluxFichier::LireOctets(void* destination, int32_t n)
{
    uint8_t* d = static_cast<uint8_t*>(destination);
    int32_t total = 0;
    // ReadFile may return fewer bytes than asked, so it is repeated until n is reached, an error
    // occurs or 0 bytes mark the end.
    while (total < n && m_fichier != INVALID_HANDLE_VALUE) {
        DWORD lus = 0;
        if (!ReadFile(m_fichier, d + total, DWORD(n - total), &lus, nullptr) || lus == 0)
            break;
        total += int32_t(lus);
    }
    return total;
}

int32_t CFluxFichier::Position()
{
    if (m_fichier == INVALID_HANDLE_VALUE)
        return -1;
    return int32_t(SetFilePointer(m_fichier, 0, nullptr, FILE_CURRENT));
}

bool CFluxFichier::Aller(int32_t position)
{
    if (m_fichier == INVALID_HANDLE_VALUE || position < 0)
        return false;
    return SetFilePointer(m_fichier, position, nullptr, FILE_BEGIN) != INVALID_SET_FILE_POINTER;
}
