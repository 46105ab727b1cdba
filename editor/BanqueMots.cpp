/*
 * Writes and reads the files of a word bank: the word list, its alphabet, and an index with one
 * letter mask per word. The alphabet comes from a table of the bytes present, filled by
 * ExtraireAlphabetFichier or by a caller. The index relies on position, both for letters within a
 * mask and for masks within the file, so it must be written from the same alphabet and word order
 * as the other two files. Large files go through blocks of TailleBloc bytes.
 */
#include "editor/BanqueMots.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "editor/MasqueAlphabet.h"
#include "settings/Utilitaires.h"

const char FichierListeMots[] = ".dlm";
const char FichierAlphabet[] = ".dal";
const char FichierIndexMasques[] = ".dim";

namespace {

// Bytes read or written at a time.
const size_t TailleBloc = 256 * 1024;

// Closes a file being written: false when a write or the last flush failed (full disk).
bool Fermer(std::ofstream& fichier)
{
    fichier.close();
    return !fichier.fail();
}

}  // namespace

std::string ExtraireAlphabetFichier(const std::string& chemin)
{
    // Text mode: CR LF comes as LF, and Ctrl-Z ends the text.
    std::ifstream fichier(chemin, std::ios::in);
    if (!fichier.is_open())
        return std::string();
    bool presente[256] = {};
    std::vector<char> bloc(TailleBloc);
    for (;;) {
        fichier.read(bloc.data(), static_cast<std::streamsize>(bloc.size()));
        // The last read usually falls short and sets the stream's failure state, but its bytes
        // still count; the loop ends when a read brings nothing.
        const std::streamsize lus = fichier.gcount();
        if (lus <= 0)
            break;
        for (std::streamsize i = 0; i < lus; ++i)
            presente[static_cast<unsigned char>(bloc[static_cast<size_t>(i)])] = true;
    }
    return AlphabetDesOctets(presente);
}

std::string AlphabetDesOctets(const bool (&presents)[256])
{
    std::string alphabet;
    // Counting from -128 gives the signed order: 0xE9 is -23 and so comes before 'a', which is 97.
    for (int c = -128; c < 128; ++c)
        if (c != '\n' && presents[static_cast<unsigned char>(c)])
            alphabet.push_back(static_cast<char>(c));
    return alphabet;
}

bool EcrireFichierListeMots(const std::string& chemin, const std::vector<std::string>& mots)
{
    // Written in blocks, in binary: every LF, the one after each word too, becomes CR LF as
    // text mode would make it.
    std::ofstream fichier(chemin, std::ios::out | std::ios::binary | std::ios::trunc);
    if (!fichier.is_open())
        return false;
    std::string bloc;
    bloc.reserve(TailleBloc);
    for (const std::string& mot : mots) {
        const char* p = mot.data();
        const char* const fin = p + mot.size();
        for (;;) {
            // A word holding an LF is split over two lines: "a\nb" is written as a, CR LF, b, CR
            // LF, and reads back as two words. An empty word finds no LF and gives a bare CR LF.
            const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(fin - p)));
            bloc.append(p, lf ? lf : fin);
            bloc.append("\r\n", 2);
            if (!lf)
                break;
            p = lf + 1;
        }
        // Tested between words, so a block can exceed TailleBloc by the end of its last word.
        if (bloc.size() >= TailleBloc) {
            fichier.write(bloc.data(), static_cast<std::streamsize>(bloc.size()));
            bloc.clear();
        }
    }
    fichier.write(bloc.data(), static_cast<std::streamsize>(bloc.size()));
    return Fermer(fichier);
}

bool LireFichierListeMots(const std::string& chemin, std::vector<std::string>& mots)
{
    // Emptied before the file is opened, so a failure leaves no words from an earlier call.
    mots.clear();
    std::ifstream fichier(chemin, std::ios::in);
    if (!fichier.is_open())
        return false;
    std::string ligne;
    while (std::getline(fichier, ligne)) {
        // Only one CR is removed; any others before it stay part of the word.
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.pop_back();
        mots.push_back(ligne);
    }
    return true;
}

bool EcrireFichierAlphabet(const std::string& chemin, const std::string& alphabet)
{
    std::ofstream fichier(chemin, std::ios::out | std::ios::binary | std::ios::trunc);
    if (!fichier.is_open())
        return false;
    EcrireChaineBinaire(fichier, alphabet);
    return Fermer(fichier);
}

bool EcrireFichierIndexMasques(const std::string& chemin, const std::string& alphabet,
                               const std::vector<std::string>& mots)
{
    std::ofstream fichier(chemin, std::ios::out | std::ios::binary | std::ios::trunc);
    if (!fichier.is_open())
        return false;
    // The mask's letters are those the mask keeps, each once; a byte's bit is found in a table.
    // A letter missing from the alphabet simply leaves no bit.
    const CMasqueAlphabet masque(alphabet);
    const std::string& lettres = masque.RetourneAlphabet();
    const size_t k = static_cast<size_t>(CEnsembleBits::OctetsPour(masque.RetourneBits().RetourneNombreBits()));
    // Without letters a mask has no bytes: the file stays empty, which counts as success, and the
    // division by k below is never reached.
    if (k == 0)
        return Fermer(fichier);
    int32_t position[256];
    // -1 marks a byte that has no letter in the mask.
    std::fill(position, position + 256, -1);
    for (size_t i = 0; i < lettres.size(); ++i)
        position[static_cast<unsigned char>(lettres[i])] = static_cast<int32_t>(i);

    // At least one word per block, otherwise a mask longer than TailleBloc would give 0 and the
    // loop would not advance. With masks of 4 bytes a block holds 65536 words.
    const size_t motsParBloc = std::max<size_t>(1, TailleBloc / k);
    std::vector<uint8_t> bloc;
    for (size_t debut = 0; debut < mots.size(); debut += motsParBloc) {
        const size_t n = std::min(motsParBloc, mots.size() - debut);
        // The buffer is reused and bits are only ever added, so it must be zeroed for each block.
        bloc.assign(n * k, 0);
        for (size_t j = 0; j < n; ++j) {
            uint8_t* const m = bloc.data() + j * k;
            for (const char c : mots[debut + j]) {
                const int32_t p = position[static_cast<unsigned char>(c)];
                // The low bit of each byte comes first: position 10 sets bit 2 (value 4) of byte
                // 1. A repeated letter sets the same bit again.
                if (p >= 0)
                    m[p >> 3] = static_cast<uint8_t>(m[p >> 3] | (1u << (p & 7)));
            }
        }
        fichier.write(reinterpret_cast<const char*>(bloc.data()), static_cast<std::streamsize>(bloc.size()));
    }
    return Fermer(fichier);
}
