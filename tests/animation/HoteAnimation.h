// A small host for the animation plug-ins: loads a ".scn", finds its exports by ordinal,
// drives it with real records and writes frames as BMP files.
#pragma once

#include "animation/engine/Enregistrements.h"
#include "tests/common/Dossier.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

class CHoteAnimation {
public:
    typedef int32_t(WINAPI* FnRetourneProchainFrame)(EtatAnimation*, FrameAnimation*);
    typedef int32_t(WINAPI* FnNombreAnimations)();
    typedef int32_t(WINAPI* FnInitAnimation)(int32_t, int32_t);
    typedef uint64_t(WINAPI* FnTailleAnimation)(int32_t);

    CHoteAnimation() = default;
    ~CHoteAnimation() { Decharger(); }
    CHoteAnimation(const CHoteAnimation&) = delete;
    CHoteAnimation& operator=(const CHoteAnimation&) = delete;

    bool Charger(const std::string& chemin);
    void Decharger();
    HMODULE Module() const { return m_module; }

    // The plug-in's entry routine, called directly (as the loader would) with a reason.
    BOOL AppelerEntree(DWORD raison);

    // Points the loaded plug-in's import of `fonction` from `dll` at `remplacement`; answers
    // the function it called before, or null when it imports no such function.
    void* RemplacerImport(const char* dll, const char* fonction, void* remplacement);

    FnRetourneProchainFrame RetourneProchainFrame = nullptr;
    FnNombreAnimations NombreAnimations = nullptr;
    FnInitAnimation InitAnimation = nullptr;
    FnTailleAnimation TailleAnimation = nullptr;

private:
    HMODULE m_module = nullptr;
};

// Bytes in use on the process heap (where global memory blocks and a plug-in's objects live),
// counted over its busy blocks.
size_t OctetsTasProcessus();

// Path of a file beside the running program.
std::string CheminProgramme(const std::string& nom);

// The pixels of an 8-bit packed DIB, top row first, width x height bytes.
struct PixelsImage {
    int largeur = 0, hauteur = 0;
    std::vector<uint8_t> pixels;
    std::vector<uint8_t> couleurs;  // the colour table, 4 bytes an entry
    uint8_t at(int x, int y) const { return pixels[size_t(y) * largeur + x]; }
};
PixelsImage LirePixels(HGLOBAL dib);

// Writes a packed DIB as a BMP file.
bool EcrireBMP(HGLOBAL dib, const std::string& chemin);

// Plays a sequence from step 0 until it ends (or `limite` frames) and writes each frame
// as <dossier>/<prefixe>NNN.bmp (CheminDans). Answers the number of frames written; `frames`, when
// given, receives the record of each frame written (its delay and sound), and `echec`, when given,
// whether the writing stopped on a frame that could not be written.
int EcrireSequence(CHoteAnimation& hote, int32_t sequence, const std::string& dossier, const std::string& prefixe,
                   int limite = 500, std::vector<FrameAnimation>* frames = nullptr, bool* echec = nullptr);
