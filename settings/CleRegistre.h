// One registry key path below "SOFTWARE", opened in both hives, with typed values.
// Reads look at the current user's key first and at the machine's key second.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

class CCleRegistre {
public:
    // Stores the path with every slash turned into a backslash.
    CCleRegistre(std::string chemin, bool parUtilisateur);
    virtual ~CCleRegistre();

    virtual void EcrireChaine(std::string nom, std::string texte) = 0;
    virtual void EcrireEntier(std::string nom, int32_t valeur) = 0;
    virtual void EcrireBooleen(std::string nom, bool valeur) = 0;
    // "" when absent, -1 when absent, true when absent.
    virtual std::string LireChaine(std::string nom) const = 0;
    virtual int32_t LireEntier(std::string nom) const = 0;
    virtual bool LireBooleen(std::string nom) const = 0;
    virtual bool CleMachineOuverte() const = 0;
    virtual bool CleUtilisateurOuverte() const = 0;
    virtual bool ValeurExiste(std::string nom) const = 0;
    virtual bool ValeurExistePourUtilisateur(std::string nom) const = 0;
    virtual bool SupprimerSousCle(std::string sousCle) = 0;
    virtual bool EstParUtilisateur() const;

    CCleRegistre(const CCleRegistre&) = delete;
    CCleRegistre& operator=(const CCleRegistre&) = delete;

protected:
    std::string m_chemin;
    bool m_parUtilisateur;
};

// The key over the Win32 registry: HKEY_LOCAL_MACHINE and HKEY_CURRENT_USER, each
// opened or created at construction and held until destruction. A side whose key was deleted
// meanwhile is opened again by its path when it is next used.
class CCleRegistreWin32 : public CCleRegistre {
public:
    // A per-user key opens the machine side read-only and writes to the user side.
    CCleRegistreWin32(std::string chemin, bool parUtilisateur);
    ~CCleRegistreWin32() override;

    void EcrireChaine(std::string nom, std::string texte) override;
    void EcrireEntier(std::string nom, int32_t valeur) override;
    void EcrireBooleen(std::string nom, bool valeur) override;
    std::string LireChaine(std::string nom) const override;
    int32_t LireEntier(std::string nom) const override;
    bool LireBooleen(std::string nom) const override;
    bool CleMachineOuverte() const override;
    bool CleUtilisateurOuverte() const override;
    bool ValeurExiste(std::string nom) const override;
    bool ValeurExistePourUtilisateur(std::string nom) const override;
    bool SupprimerSousCle(std::string sousCle) override;
    virtual bool EcritureParUtilisateur() const;

private:
    void OuvrirCote(bool machine) const;
    void FermerCote(bool machine) const;
    // Runs the operation on one side's handle, once more after opening the side again when its
    // key was deleted; ERROR_INVALID_HANDLE when the side is not open.
    template <class Operation>
    LONG SurCote(bool machine, Operation operation) const;

    mutable HKEY m_hCleMachine;
    mutable bool m_cleMachineOuverte;
    mutable HKEY m_hCleUtilisateur;
    mutable bool m_cleUtilisateurOuverte;
    bool m_ecritureParUtilisateur;
};
