#include "editor/MotDePasse.h"

#include <windows.h>

#include <algorithm>
#include <fstream>
#include <istream>
#include <new>
#include <streambuf>

#include "editor/FichierTenu.h"
#include "settings/ParametresRegistre.h"
#include "settings/Utilitaires.h"

bool CMotDePasse::Verifier(const std::string& saisie) const
{
    return EnMajuscules(m_motDePasse) == EnMajuscules(saisie);
}

bool CMotDePasse::FixerMotDePasse(const std::string& motDePasse)
{
    m_motDePasse = motDePasse;
    return true;
}

namespace {

enum class EtatFichier {
    Lu,         // every byte up to what one ChaineBinaire can hold
    Absent,     // no such file (or no such folder on its path)
    Tenu,       // another program holds it without sharing reading, or has locked it
    Illisible,  // there, but it does not open or read (a folder of that name, access denied, ...)
};

// The file's bytes, as far as a ChaineBinaire can reach (its count and its longest text): the
// reader looks at nothing further.
EtatFichier LireOctets(const std::string& chemin, std::string& octets)
{
    octets.clear();
    // Shared as any reader shares it, so that a program writing it does not keep it from us.
    HANDLE fichier = CreateFileA(chemin.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (fichier == INVALID_HANDLE_VALUE) {
        const DWORD erreur = GetLastError();
        if (erreur == ERROR_FILE_NOT_FOUND || erreur == ERROR_PATH_NOT_FOUND)
            return EtatFichier::Absent;
        return ErreurFichierTenu(erreur) ? EtatFichier::Tenu : EtatFichier::Illisible;
    }
    EtatFichier etat = EtatFichier::Lu;
    const size_t maximum = 4 + LongueurMaxChaineBinaire;
    char bloc[4096];
    try {
        while (octets.size() < maximum) {
            DWORD lus = 0;
            const DWORD voulus = static_cast<DWORD>(std::min(sizeof bloc, maximum - octets.size()));
            if (!ReadFile(fichier, bloc, voulus, &lus, nullptr)) {
                etat = ErreurFichierTenu(GetLastError()) ? EtatFichier::Tenu : EtatFichier::Illisible;
                break;
            }
            if (lus == 0)
                break;
            octets.append(bloc, lus);
        }
    } catch (const std::bad_alloc&) {
        etat = EtatFichier::Illisible;
    }
    CloseHandle(fichier);
    return etat;
}

// A hold that ends within about a second (a backup or a scan passing over the file) is waited for.
const int EssaisFichierTenu = 5;
const DWORD AttenteFichierTenu = 250;  // ms between two tries

// A read-only view of bytes as a stream, without a copy.
class FluxOctets : public std::streambuf {
public:
    explicit FluxOctets(std::string& octets) { setg(&octets[0], &octets[0], &octets[0] + octets.size()); }
};

}  // namespace

CMotDePasseFichier::CMotDePasseFichier(const std::string& nomFichier, int32_t cle)
    : m_nomFichier(nomFichier), m_cle(cle)
{
    const std::string chemin = RetourneChemin();
    std::string octets;
    EtatFichier etat = LireOctets(chemin, octets);
    for (int essai = 1; etat == EtatFichier::Tenu && essai < EssaisFichierTenu; ++essai) {
        Sleep(AttenteFichierTenu);
        etat = LireOctets(chemin, octets);
    }
    if (etat == EtatFichier::Absent) {
        // Only a file that is not there means that no password is set.
        FixerMotDePasse("");
        Sauvegarder();
        return;
    }
    // A file that is there but cannot be read is taken as damaged: nothing is written over it.
    m_fichierAbime = etat != EtatFichier::Lu;
    // A file without a byte holds no count at all: no password, as the empty file.
    if (!m_fichierAbime && !octets.empty()) {
        FluxOctets tampon(octets);
        std::istream flux(&tampon);
        const std::string brouille = LireChaineBinaire(flux);
        // The count and every byte it names, or the file is damaged.
        m_fichierAbime = flux.fail();
        if (!m_fichierAbime)
            FixerMotDePasse(DebrouillerChaine(brouille, m_cle));
    }
}

bool CMotDePasseFichier::Verifier(const std::string& saisie) const
{
    return !m_fichierAbime && CMotDePasse::Verifier(saisie);
}

bool CMotDePasseFichier::Exige() const
{
    return m_fichierAbime || CMotDePasse::Exige();
}

void CMotDePasseFichier::Sauvegarder()
{
    const std::string chemin = RetourneChemin();
    SetFileAttributesA(chemin.c_str(), FILE_ATTRIBUTE_NORMAL);
    {
        std::ofstream fichier(chemin, std::ios::out | std::ios::binary | std::ios::trunc);
        EcrireChaineBinaire(fichier, BrouillerChaine(m_motDePasse, m_cle));
    }
    SetFileAttributesA(chemin.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE);
}

std::string CMotDePasseFichier::RetourneChemin() const
{
    CParametresRegistre parametres("");
    return parametres.RetourneRepUsagers() + "\\" + m_nomFichier + ".DRS";
}
