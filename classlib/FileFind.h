// Search for files matching a pattern, over FindFirstFileA / FindNextFileA.
// FindFile starts the search; each FindNextFile makes the next match current and
// answers whether another one follows it, so it answers false when it steps onto
// the last match.
#pragma once

#include <windows.h>

#include <string>

class CFileFind {
public:
    CFileFind();
    virtual ~CFileFind();
    CFileFind(const CFileFind&) = delete;
    CFileFind& operator=(const CFileFind&) = delete;

    // True when at least one entry matches; no entry is current yet.
    virtual bool FindFile(const std::string& motif);
    // windows.h maps this name to FindNextFileA, here as everywhere else.
    virtual bool FindNextFile();
    // Name of the current entry, without directory; "" when there is none.
    virtual std::string GetFileName() const;
    virtual void Close();

private:
    HANDLE m_recherche;
    WIN32_FIND_DATAA m_suivant;
    WIN32_FIND_DATAA m_courant;
    bool m_aSuivant;
    bool m_aCourant;
};
