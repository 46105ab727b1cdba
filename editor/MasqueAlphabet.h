// The letter mask of one word against the alphabet of a bank.
#pragma once

#include <istream>
#include <memory>
#include <ostream>
#include <string>

#include "editor/EnsembleBits.h"
#include "editor/IndexLettres.h"

class CMasqueAlphabet {
public:
    // Keeps each letter once, at its first place; one bit per letter kept.
    explicit CMasqueAlphabet(const std::string& alphabet);
    virtual ~CMasqueAlphabet() = default;
    CMasqueAlphabet(const CMasqueAlphabet&) = delete;
    CMasqueAlphabet& operator=(const CMasqueAlphabet&) = delete;

    // The alphabet as ChaineBinaire, then the bits with their count.
    virtual bool Ecrire(std::ostream& flux);
    // The bits alone: one mask of the ".dim" file.
    virtual bool EcrireBits(std::ostream& flux);
    // Reads the alphabet and the bits with their count; the index stays as it was.
    virtual bool Lire(std::istream& flux);
    virtual bool LireBits(std::istream& flux);

    // False, and nothing changes, for a letter outside the alphabet.
    bool CocherLettre(char c);
    // Every letter of the word; true only when each one was found.
    bool CocherMot(const std::string& mot);
    void Reinitialiser();

    const std::string& RetourneAlphabet() const { return m_alphabet; }
    const CEnsembleBits& RetourneBits() const { return *m_pBits; }

private:
    std::unique_ptr<CEnsembleBits> m_pBits;
    CIndexLettres m_index;
    std::string m_alphabet;
};
