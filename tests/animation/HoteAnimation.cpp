/*
 * Loads an animation plug-in, resolves its exports into callable pointers, and turns the frames it
 * returns into pixels or BMP files for the tests. Charger must succeed before the function
 * pointers are used, and Decharger clears them together with the module. EcrireSequence drives the
 * plug-in with one state record, and passes each frame's memory block to EcrireBMP. AppelerEntree
 * and RemplacerImport work on the loaded module's own headers, read as 32-bit ones. The heap count
 * lets a test compare memory use before and after some work.
 */
#include "tests/animation/HoteAnimation.h"

#include <cstdio>
#include <cstring>

namespace {

// Answers null when the module has no such ordinal. The cast is unchecked: the type given must
// match the export's real signature and calling convention.
template <typename F>
F Ordinal(HMODULE module, int ordinal)
{
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, MAKEINTRESOURCEA(ordinal))));
}

}

bool CHoteAnimation::Charger(const std::string& chemin)
{
    // Releases a module loaded earlier, so that loading twice on one host does not leave the first
    // one referenced.
    Decharger();
    m_module = LoadLibraryA(chemin.c_str());
    if (m_module == nullptr)
        return false;
    RetourneProchainFrame = Ordinal<FnRetourneProchainFrame>(m_module, 2);
    NombreAnimations = Ordinal<FnNombreAnimations>(m_module, 3);
    InitAnimation = Ordinal<FnInitAnimation>(m_module, 4);
    TailleAnimation = Ordinal<FnTailleAnimation>(m_module, 5);
    // When an export is missing the answer is false but the module stays loaded, until Decharger
    // or the destructor releases it.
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

// Finds the entry routine from the mapped headers: module base plus the entry point's relative
// address. A module must be loaded, since the headers are read without a check.
BOOL CHoteAnimation::AppelerEntree(DWORD raison)
{
    const uint8_t* base = reinterpret_cast<const uint8_t*>(m_module);
    const IMAGE_DOS_HEADER* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const IMAGE_NT_HEADERS32* nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(base + dos->e_lfanew);
    typedef BOOL(WINAPI * Entree)(HINSTANCE, DWORD, LPVOID);
    Entree entree = reinterpret_cast<Entree>(const_cast<uint8_t*>(base) + nt->OptionalHeader.AddressOfEntryPoint);
    return entree(m_module, raison, nullptr);
}

void* CHoteAnimation::RemplacerImport(const char* dll, const char* fonction, void* remplacement)
{
    if (m_module == nullptr)
        return nullptr;
    uint8_t* base = reinterpret_cast<uint8_t*>(m_module);
    const IMAGE_NT_HEADERS32* nt =
        reinterpret_cast<const IMAGE_NT_HEADERS32*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (const IMAGE_IMPORT_DESCRIPTOR* d = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress);
         d->Name != 0; ++d) {
        // The loader overwrites the FirstThunk table with addresses, so function names can be
        // found only through OriginalFirstThunk; a descriptor without it is skipped. DLL names
        // compare without regard to case.
        if (lstrcmpiA(reinterpret_cast<const char*>(base + d->Name), dll) != 0 || d->OriginalFirstThunk == 0)
            continue;
        const IMAGE_THUNK_DATA32* noms = reinterpret_cast<const IMAGE_THUNK_DATA32*>(base + d->OriginalFirstThunk);
        IMAGE_THUNK_DATA32* adresses = reinterpret_cast<IMAGE_THUNK_DATA32*>(base + d->FirstThunk);
        // The two tables run in parallel: entry i of `noms` names the function whose address is
        // entry i of `adresses`. Imports by ordinal have no name and are passed over.
        for (; noms->u1.AddressOfData != 0; ++noms, ++adresses) {
            if (IMAGE_SNAP_BY_ORDINAL32(noms->u1.Ordinal))
                continue;
            const IMAGE_IMPORT_BY_NAME* n = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + noms->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char*>(n->Name), fonction) != 0)
                continue;
            DWORD protection = 0;
            // The address table may lie in a read-only page, so it is made writable for the one
            // store and then given back its former protection.
            VirtualProtect(&adresses->u1.Function, sizeof adresses->u1.Function, PAGE_READWRITE, &protection);
            void* avant = reinterpret_cast<void*>(adresses->u1.Function);
            adresses->u1.Function = DWORD(reinterpret_cast<uintptr_t>(remplacement));
            VirtualProtect(&adresses->u1.Function, sizeof adresses->u1.Function, protection, &protection);
            return avant;
        }
    }
    return nullptr;
}

size_t OctetsTasProcessus()
{
    HANDLE tas = GetProcessHeap();
    PROCESS_HEAP_ENTRY entree = {};
    size_t octets = 0;
    HeapLock(tas);
    // The zeroed entry starts the walk at the first block. The heap stays locked meanwhile, so
    // other threads cannot change it between two steps.
    while (HeapWalk(tas, &entree))
        if (entree.wFlags & PROCESS_HEAP_ENTRY_BUSY)
            octets += entree.cbData;
    HeapUnlock(tas);
    return octets;
}

std::string CheminProgramme(const std::string& nom)
{
    char chemin[MAX_PATH];
    GetModuleFileNameA(nullptr, chemin, MAX_PATH);
    std::string s = chemin;
    // Keeps the separator at the end of the folder. Without any separator, npos + 1 is 0 and the
    // name stands alone.
    return s.substr(0, s.find_last_of("\\/") + 1) + nom;
}

PixelsImage LirePixels(HGLOBAL dib)
{
    PixelsImage p;
    const uint8_t* b = dib ? static_cast<const uint8_t*>(GlobalLock(dib)) : nullptr;
    if (b == nullptr)
        return p;
    const BITMAPINFOHEADER* e = reinterpret_cast<const BITMAPINFOHEADER*>(b);
    // Other depths and top-down pictures (negative height) give a 0 x 0 result. The colours start
    // at 40 and the pixels at 40 + 1024 = 1064, as a packed DIB has no file header.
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
    // Rounds a row up to whole 32-bit words: 495 pixels at 8 bits give 3991 / 32 = 124 words, 496
    // bytes.
    const DWORD pas = ((DWORD(e->biWidth) * e->biBitCount + 31) / 32) * 4;
    const DWORD taille = 40 + couleurs * 4 + pas * DWORD(e->biHeight > 0 ? e->biHeight : -e->biHeight);
    BITMAPFILEHEADER f = {};
    f.bfType = 0x4D42;
    f.bfSize = sizeof f + taille;
    f.bfOffBits = sizeof f + 40 + couleurs * 4;
    BITMAPINFOHEADER entete = *e;
    // The file's copy of the header gets the size of the pixels alone, whatever the block's own
    // field holds; the block itself is not changed.
    entete.biSizeImage = pas * DWORD(e->biHeight > 0 ? e->biHeight : -e->biHeight);
    bool ok = false;
    if (FILE* sortie = std::fopen(chemin.c_str(), "wb")) {
        ok = std::fwrite(&f, sizeof f, 1, sortie) == 1 && std::fwrite(&entete, 40, 1, sortie) == 1 &&
             std::fwrite(b + 40, taille - 40, 1, sortie) == 1;
        // fclose comes first in the expression so that the file is closed even after a failed
        // write, and an error on the final flush also counts.
        ok = std::fclose(sortie) == 0 && ok;
    }
    GlobalUnlock(dib);
    return ok;
}

int EcrireSequence(CHoteAnimation& hote, int32_t sequence, const std::string& dossier, const std::string& prefixe,
                   int limite, std::vector<FrameAnimation>* frames, bool* echec)
{
    EtatAnimation etat = {};
    etat.sequence = sequence;
    int n = 0;
    if (echec != nullptr)
        *echec = false;
    while (n < limite) {
        FrameAnimation frame = {};
        hote.RetourneProchainFrame(&etat, &frame);
        char nom[32];
        std::snprintf(nom, sizeof nom, "%03d.bmp", n);
        if (!EcrireBMP(frame.image.hDib, CheminDans(dossier, prefixe + nom))) {
            if (echec != nullptr)
                *echec = true;
            break;
        }
        ++n;
        if (frames != nullptr)
            frames->push_back(frame);
        // The plug-in has moved the state by now: another sequence, or a return to step 0, means
        // the frame just written was the last. `limite` ends a sequence that does neither.
        if (etat.sequence != sequence || etat.etape == 0)
            break;
    }
    return n;
}
