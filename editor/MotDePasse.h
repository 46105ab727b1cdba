// The management password: in memory, in its file, and the management store that guards vocabox.
#pragma once

#include <cstdint>
#include <string>

class CMotDePasse {
public:
    CMotDePasse() = default;
    virtual ~CMotDePasse() = default;

    virtual std::string RetourneMotDePasse() const { return m_motDePasse; }
    // The letters a to z count as their capitals; every other byte must match exactly.
    virtual bool Verifier(const std::string& saisie) const;
    // Replaces the password in memory; does not save.
    virtual bool FixerMotDePasse(const std::string& motDePasse);
    virtual void Sauvegarder() = 0;

protected:
    std::string m_motDePasse;
};

// A password kept scrambled in the file <RepUsagers>\<base name>.DRS.
class CMotDePasseFichier : public CMotDePasse {
public:
    // Reads the file; when it cannot be opened, takes the empty password and writes the file.
    CMotDePasseFichier(const std::string& nomFichier, int32_t cle);
    ~CMotDePasseFichier() override = default;

    // Writes the file and leaves it read-only, hidden and archive.
    void Sauvegarder() override;
    virtual std::string RetourneChemin() const;

protected:
    std::string m_nomFichier;
    int32_t m_cle;
};

// The management key, a build setting (VOCABOX_CLE_GESTION): the tutor reads the same file with it.
#ifndef VOCABOX_CLE_GESTION
#error "VOCABOX_CLE_GESTION must be defined by the build"
#endif
constexpr int32_t CleGestion = VOCABOX_CLE_GESTION;
static_assert(CleGestion > 0, "the management key is a positive 32-bit integer");

class CMotDePasseGestion : public CMotDePasseFichier {
public:
    CMotDePasseGestion() : CMotDePasseFichier("GESTION", CleGestion) {}
    ~CMotDePasseGestion() override = default;
};
