/*
 * Routes message boxes and help requests through two replaceable function objects, falling back to
 * the Windows call while none is installed.
 */
#include "classlib/BoiteMessage.h"

#include <utility>

namespace {
RepondeurMessages& Repondeur()
{
    // Built on first use, so a call made during the construction of other static objects still
    // finds a valid, empty function.
    static RepondeurMessages repondeur;
    return repondeur;
}
DemandeurAide& Demandeur()
{
    static DemandeurAide demandeur;
    return demandeur;
}
}  // namespace

RepondeurMessages FixerRepondeurMessages(RepondeurMessages repondeur)
{
    // The previous responder is moved out to the caller, who can reinstall it later.
    return std::exchange(Repondeur(), std::move(repondeur));
}

int AfficherBoiteMessage(HWND proprietaire, const std::string& texte, const std::string& legende, UINT type)
{
    if (Repondeur())
        return Repondeur()(proprietaire, texte, legende, type);
    return MessageBoxA(proprietaire, texte.c_str(), legende.c_str(), type);
}

DemandeurAide FixerDemandeurAide(DemandeurAide demandeur)
{
    return std::exchange(Demandeur(), std::move(demandeur));
}

BOOL DemanderAide(HWND fenetre, const std::string& fichier, UINT commande, ULONG_PTR donnee)
{
    if (Demandeur())
        return Demandeur()(fenetre, fichier, commande, donnee);
    return WinHelpA(fenetre, fichier.c_str(), commande, donnee);
}
