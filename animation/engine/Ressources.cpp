/*
 * Serves pictures by decoding the "DIB" resources of a module through a memory stream, and sounds
 * as records that name the module and id without loading the sound.
 */
#include "animation/engine/Ressources.h"

#include "animation/engine/ChargeurImage.h"
#include "animation/engine/Flux.h"

ImageDIB CRessourcesModule::ChargerImage(int32_t id)
{
    ImageDIB image;
    InitialiserImage(&image);
    HMODULE module = RetourneModule();
    HRSRC ressource = FindResourceA(module, MAKEINTRESOURCEA(id), "DIB");
    // Each early return gives the record as InitialiserImage left it.
    if (ressource == nullptr)
        return image;
    const DWORD taille = SizeofResource(module, ressource);
    HGLOBAL chargee = LoadResource(module, ressource);
    if (chargee == nullptr)
        return image;
    const void* octets = LockResource(chargee);
    if (octets == nullptr)
        return image;
    CChargeurImageFormats chargeur;
    // The stream reads the resource in place; Windows keeps that memory while the module is
    // loaded, so nothing is freed here.
    CFluxMemoire flux(octets, int32_t(taille));
    chargeur.ChargerFlux(flux, &image);
    return image;
}

SonAnimation CRessourcesModule::RetourneSon(int32_t id)
{
    SonAnimation son;
    son.typeSon = SonRessourceWAVE;
    son.idRessource = id;
    son.nomSon[0] = '\0';
    son.hModule = RetourneModule();
    return son;
}

bool CRessourcesModule::RetourneIndicateur()
{
    return false;
}

HMODULE CRessourcesModule::RetourneModule()
{
    // GetModuleHandleA(nullptr) is the executable of the process, so resources held in a DLL need
    // FixerModule first.
    return m_hModule != nullptr ? m_hModule : GetModuleHandleA(nullptr);
}

HMODULE CRessourcesModule::FixerModule(HMODULE module)
{
    m_hModule = module;
    return module;
}
