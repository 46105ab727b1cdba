/*
 * Maps models to files and finds them with directory searches. The directory is asked of the
 * settings at each call, so a changed setting takes effect at once. Nombre, CheminA and Chemins
 * share one search convention: FindFile starts, FindNextFile steps to a match, and its false
 * result marks the last match rather than the end after it.
 */
#include "editor/DepotModelesFichiers.h"

#include <windows.h>

#include <cstdio>

#include "classlib/FileFind.h"
#include "settings/ParametresRegistre.h"

const char ExtensionModeles[] = "dms";

std::string CDepotModelesFichiers::Repertoire() const
{
    return m_pParametres->RetourneRepModeles();
}

std::string CDepotModelesFichiers::Motif()
{
    return Repertoire() + "\\*." + Extension();
}

std::string CDepotModelesFichiers::Extension()
{
    return ExtensionModeles;
}

int32_t CDepotModelesFichiers::Nombre()
{
    if (!RepertoireExiste())
        return 0;
    CFileFind recherche;
    if (!recherche.FindFile(Motif()))
        return 0;
    // FindNextFile is true while another match follows: three files give true, true, false, so
    // starting at 1 yields 3.
    int32_t n = 1;
    while (recherche.FindNextFile())
        ++n;
    return n;
}

bool CDepotModelesFichiers::RepertoireExiste()
{
    CFileFind recherche;
    // An empty folder below a drive root still counts as existing, because its "." entry matches.
    return recherche.FindFile(Repertoire() + "\\*.*");
}

bool CDepotModelesFichiers::Existe(CModeleCours& modele)
{
    CFileFind recherche;
    return recherche.FindFile(CheminDe(modele));
}

std::string CDepotModelesFichiers::CheminDe(CModeleCours& modele)
{
    return Repertoire() + "\\" + modele.RetourneNomFichier() + "." + Extension();
}

bool CDepotModelesFichiers::SupprimerFichier(const std::string& chemin)
{
    return std::remove(chemin.c_str()) == 0;
}

bool CDepotModelesFichiers::CreerRepertoire()
{
    if (RepertoireExiste())
        return true;
    return CreateDirectoryA(Repertoire().c_str(), nullptr) != FALSE;
}

std::vector<std::string> CDepotModelesFichiers::Chemins()
{
    std::vector<std::string> chemins;
    if (!RepertoireExiste())
        return chemins;
    const std::string repertoire = Repertoire();
    CFileFind recherche;
    if (!recherche.FindFile(repertoire + "\\*." + Extension()))
        return chemins;
    bool suivant;
    do {
        suivant = recherche.FindNextFile();
        // Added before the result is tested, since false comes with the last match still current.
        chemins.push_back(repertoire + "\\" + recherche.GetFileName());
    } while (suivant);
    return chemins;
}

std::string CDepotModelesFichiers::CheminA(int32_t index)
{
    if (index < 1 || index > Nombre())
        return std::string();
    CFileFind recherche;
    if (!recherche.FindFile(Motif()))
        return std::string();
    // Index 1 takes one step, which makes the first match current.
    for (int32_t i = 0; i < index; ++i)
        recherche.FindNextFile();
    return Repertoire() + "\\" + recherche.GetFileName();
}
