// Message boxes and help requests of the class library go through one seam each,
// so that a test can answer them without a person.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

// Answers a message box: returns the button id (IDOK, IDYES, IDNO ...).
using RepondeurMessages =
    std::function<int(HWND proprietaire, const std::string& texte, const std::string& legende, UINT type)>;

// Installs the responder; an empty one restores MessageBoxA. Returns the previous one.
RepondeurMessages FixerRepondeurMessages(RepondeurMessages repondeur);

// Shows the box through the responder in place, else MessageBoxA.
int AfficherBoiteMessage(HWND proprietaire, const std::string& texte, const std::string& legende, UINT type);

// Opens a help topic: same arguments as WinHelpA.
using DemandeurAide =
    std::function<BOOL(HWND fenetre, const std::string& fichier, UINT commande, ULONG_PTR donnee)>;

// Installs the help seam; an empty one restores WinHelpA. Returns the previous one.
DemandeurAide FixerDemandeurAide(DemandeurAide demandeur);

BOOL DemanderAide(HWND fenetre, const std::string& fichier, UINT commande, ULONG_PTR donnee);
