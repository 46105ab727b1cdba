/*
 * Reads one entry ahead of the caller: m_suivant holds the match to come and m_courant the one
 * being shown, which is how FindNextFile knows whether another follows.
 */
#include "classlib/FileFind.h"

CFileFind::CFileFind() : m_recherche(INVALID_HANDLE_VALUE), m_suivant(), m_courant(), m_aSuivant(false), m_aCourant(false)
{
}

CFileFind::~CFileFind()
{
    Close();
}

void CFileFind::Close()
{
    if (m_recherche != INVALID_HANDLE_VALUE)
        ::FindClose(m_recherche);
    m_recherche = INVALID_HANDLE_VALUE;
    m_aSuivant = false;
    m_aCourant = false;
}

bool CFileFind::FindFile(const std::string& motif)
{
    Close();
    m_recherche = ::FindFirstFileA(motif.c_str(), &m_suivant);
    m_aSuivant = m_recherche != INVALID_HANDLE_VALUE;
    return m_aSuivant;
}

bool CFileFind::FindNextFile()
{
    // With matches a and b, the calls answer true on a, false on b, then false again with b still
    // current.
    if (!m_aSuivant)
        return false;
    m_courant = m_suivant;
    m_aCourant = true;
    m_aSuivant = ::FindNextFileA(m_recherche, &m_suivant) != FALSE;
    return m_aSuivant;
}

std::string CFileFind::GetFileName() const
{
    return m_aCourant ? std::string(m_courant.cFileName) : std::string();
}
