// The management password: in memory, in its file, and the management store that guards vocabox.
#pragma once

#include <cstdint>
#include <string>

class CMotDePasse {
public:
    CMotDePasse() = default;
    virtual ~CMotDePasse() = default;

    virtual std::string RetourneMotDePasse() const { return m_motDePasse; }
    // The program must ask for the password before it opens: one is set.
    virtual bool Exige() const { return !m_motDePasse.empty(); }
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
    // Reads the file; only when it is absent (no such file or folder) takes the empty password
    // and writes the file. A file that is there but does not open or read whole (held by another
    // program without read sharing, access denied, a folder of that name, its count more than
    // its bytes, a read error) is left as it is and keeps the gate shut: the password is asked
    // for and nothing matches. A hold that ends within about a second is waited for.
    CMotDePasseFichier(const std::string& nomFichier, int32_t cle);
    ~CMotDePasseFichier() override = default;

    bool Verifier(const std::string& saisie) const override;
    bool Exige() const override;
    // The file is there but did not open or read whole.
    bool FichierAbime() const { return m_fichierAbime; }

    // Writes the file and leaves it read-only, hidden and archive.
    void Sauvegarder() override;
    virtual std::string RetourneChemin() const;

protected:
    std::string m_nomFichier;
    int32_t m_cle;
    bool m_fichierAbime = false;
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
