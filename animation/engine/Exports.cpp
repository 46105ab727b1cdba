// Entry routine and the four exports of a plug-in.
#include "animation/engine/Animation.h"

#include <new>

CAnimation* g_pAnimation = nullptr;

extern "C" BOOL WINAPI DllMain(HINSTANCE hinstDLL, DWORD raison, LPVOID)
{
    if (raison == DLL_PROCESS_ATTACH) {
        g_pAnimation = new (std::nothrow) CAnimationDLL(hinstDLL);
    } else if (raison == DLL_PROCESS_DETACH) {
        if (g_pAnimation != nullptr)
            delete g_pAnimation;
        g_pAnimation = nullptr;
    }
    return TRUE;
}

extern "C" int32_t WINAPI RetourneProchainFrame(EtatAnimation* etat, FrameAnimation* frame)
{
    // A host that passes no state or no frame record gets the fixed answer and nothing is touched.
    if (g_pAnimation != nullptr && etat != nullptr && frame != nullptr)
        g_pAnimation->ProchainFrame(etat, frame);
    return 1;
}

extern "C" int32_t WINAPI NombreAnimations()
{
    return g_pAnimation != nullptr ? g_pAnimation->RetourneNombreAnimations() : 0;
}

extern "C" int32_t WINAPI InitAnimation(int32_t valeurHote, int32_t index)
{
    if (g_pAnimation != nullptr)
        g_pAnimation->InitialiserAnimation(valeurHote, index & 0xFFFF);
    return 1;
}

extern "C" uint64_t WINAPI TailleAnimation(int32_t index)
{
    if (g_pAnimation == nullptr)
        return 0;
    const Dimensions d = g_pAnimation->RetourneTaille(index & 0xFFFF);
    return uint64_t(uint32_t(d.largeur)) | uint64_t(uint32_t(d.hauteur)) << 32;
}
