#include "tests/animation/HoteAnimation.h"

#include <cstdio>
#include <cstring>

namespace {

template <typename F>
F Ordinal(HMODULE module, int ordinal)
{
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, MAKEINTRESOURCEA(ordinal))));
}

}

bool CHoteAnimation::Charger(const std::string& chemin)
{
    Decharger();
    m_module = LoadLibraryA(chemin.c_str());
    if (m_module == nullptr)
        return false;
    RetourneProchainFrame = Ordinal<FnRetourneProchainFrame>(m_module, 2);
    NombreAnimations = Ordinal<FnNombreAnimations>(m_module, 3);
    InitAnimation = Ordinal<FnInitAnimation>(m_module, 4);
    TailleAnimation = Ordinal<FnTailleAnimation>(m_module, 5);
    return RetourneProchainFrame && NombreAnimations && InitAnimation && TailleAnimation;
}

void CHoteAnimation::Decharger()
{
    if (m_module != nullptr)
        FreeLibrary(m_module);
    m_module = nullptr;
    RetourneProchainFrame = nullptr;
    NombreAnimations = nullptr;
    InitAnimation = nullptr;
    TailleAnimation = nullptr;
}

BOOL CHoteAnimation::AppelerEntree(DWORD raison)
{
    const uint8_t* base = reinterpret_cast<const uint8_t*>(m_module);
    const IMAGE_DOS_HEADER* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const IMAGE_NT_HEADERS32* nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(base + dos->e_lfanew);
    typedef BOOL(WINAPI * Entree)(HINSTANCE, DWORD, LPVOID);
    Entree entree = reinterpret_cast<Entree>(const_cast<uint8_t*>(base) + nt->OptionalHeader.AddressOfEntryPoint);
    return entree(m_module, raison, nullptr);
}

std::string CheminProgramme(const std::string& nom)
{
    char chemin[MAX_PATH];
    GetModuleFileNameA(nullptr, chemin, MAX_PATH);
    std::string s = chemin;
    return s.substr(0, s.find_last_of("\\/") + 1) + nom;
}

PixelsImage LirePixels(HGLOBAL dib)
{
    PixelsImage p;
    const uint8_t* b = dib ? static_cast<const uint8_t*>(GlobalLock(dib)) : nullptr;
    if (b == nullptr)
        return p;
    const BITMAPINFOHEADER* e = reinterpret_cast<const BITMAPINFOHEADER*>(b);
    if (e->biBitCount == 8 && e->biWidth > 0 && e->biHeight > 0) {
        p.largeur = e->biWidth;
        p.hauteur = e->biHeight;
        const int pas = (p.largeur + 3) & ~3;
        p.couleurs.assign(b + 40, b + 40 + 1024);
        p.pixels.resize(size_t(p.largeur) * p.hauteur);
        for (int y = 0; y < p.hauteur; ++y)
            std::memcpy(&p.pixels[size_t(y) * p.largeur], b + 1064 + size_t(p.hauteur - 1 - y) * pas, size_t(p.largeur));
    }
    GlobalUnlock(dib);
    return p;
}

bool EcrireBMP(HGLOBAL dib, const std::string& chemin)
{
    const uint8_t* b = dib ? static_cast<const uint8_t*>(GlobalLock(dib)) : nullptr;
    if (b == nullptr)
        return false;
    const BITMAPINFOHEADER* e = reinterpret_cast<const BITMAPINFOHEADER*>(b);
    const DWORD couleurs = e->biClrUsed ? e->biClrUsed : (e->biBitCount <= 8 ? 1u << e->biBitCount : 0);
    const DWORD pas = ((DWORD(e->biWidth) * e->biBitCount + 31) / 32) * 4;
    const DWORD taille = 40 + couleurs * 4 + pas * DWORD(e->biHeight > 0 ? e->biHeight : -e->biHeight);
    BITMAPFILEHEADER f = {};
    f.bfType = 0x4D42;
    f.bfSize = sizeof f + taille;
    f.bfOffBits = sizeof f + 40 + couleurs * 4;
    BITMAPINFOHEADER entete = *e;
    entete.biSizeImage = pas * DWORD(e->biHeight > 0 ? e->biHeight : -e->biHeight);
    bool ok = false;
    if (FILE* sortie = std::fopen(chemin.c_str(), "wb")) {
        ok = std::fwrite(&f, sizeof f, 1, sortie) == 1 && std::fwrite(&entete, 40, 1, sortie) == 1 &&
             std::fwrite(b + 40, taille - 40, 1, sortie) == 1;
        ok = std::fclose(sortie) == 0 && ok;
    }
    GlobalUnlock(dib);
    return ok;
}

int EcrireSequence(CHoteAnimation& hote, int32_t sequence, const std::string& dossier, const std::string& prefixe,
                   int limite, std::vector<FrameAnimation>* frames)
{
    EtatAnimation etat = {};
    etat.sequence = sequence;
    int n = 0;
    while (n < limite) {
        FrameAnimation frame = {};
        hote.RetourneProchainFrame(&etat, &frame);
        char nom[32];
        std::snprintf(nom, sizeof nom, "%03d.bmp", n);
        if (!EcrireBMP(frame.image.hDib, dossier + "\\" + prefixe + nom))
            break;
        ++n;
        if (frames != nullptr)
            frames->push_back(frame);
        if (etat.sequence != sequence || etat.etape == 0)
            break;
    }
    return n;
}
