// Saves a set of small and large banks (EnregistrerBanque) into a folder, to compare the saved
// files byte for byte between two builds; the save's speed is measured by bench_vocabox.exe.
//
//   banques_fixtures.exe DIR   (DIR is made if missing; its parent must exist)
#include "editor/EnregistrementBanque.h"
#include "tests/common/Dossier.h"

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Pseudo-random numbers that depend on the seed alone, so two builds get the same words. The state
// wraps modulo 2^32, and the low 8 bits are dropped because in such a generator they repeat after
// short periods.
struct Alea {
    uint32_t etat;
    uint32_t Suivant()
    {
        etat = etat * 1664525u + 1013904223u;
        return etat >> 8;
    }
    // Answers 0 to n - 1; n must not be 0.
    uint32_t Jusqua(uint32_t n) { return Suivant() % n; }
};

// Joins 1 to 4 syllables per word, in Windows-1252 bytes. Any change to the table, or to the order
// or number of the draws, changes the words that follow and so the saved files; compare only
// builds that share this code.
std::vector<std::string> MotsFrancais(size_t nombre, uint32_t graine)
{
    static const char* const syllabes[] = {
        "ba", "be", "bi", "bo", "bu", "ca", "ce", "ci", "co", "cha", "che", "chou", "da", "de",
        "di", "do", "\xE9t\xE9", "fa", "fe", "fi", "fo", "ga", "gu", "gn", "la", "le", "li", "lo",
        "lu", "ma", "me", "mi", "mo", "na", "ne", "ni", "no", "pa", "pe", "pi", "po", "qu", "ra",
        "re", "ri", "ro", "sa", "se", "si", "so", "ta", "te", "ti", "to", "va", "ve", "vi", "vo",
        "\xE0", "\xE8re", "\xEAt", "\xE7on", "\xEEle", "\xF4t", "\xFBr", "\xEBl", "\xEFs", "\xF9",
        "ment", "tion", "eux", "oir", "aille", "x", "y", "z", "k", "w",
    };
    const uint32_t n = sizeof syllabes / sizeof syllabes[0];
    Alea a{graine};
    std::vector<std::string> mots;
    mots.reserve(nombre);
    for (size_t i = 0; i < nombre; ++i) {
        std::string m;
        const uint32_t s = 1 + a.Jusqua(4);
        for (uint32_t j = 0; j < s; ++j)
            m += syllabes[a.Jusqua(n)];
        // About one word in ten gets a capital: 'b' (98) becomes 'B' (66), and \xE9 becomes \xC9.
        // Other accented first letters stay as they are. m[0] exists because a word has at least
        // one syllable and no syllable is empty.
        if (a.Jusqua(10) == 0)
            m[0] = static_cast<char>(m[0] == '\xE9' ? '\xC9' : (m[0] >= 'a' && m[0] <= 'z' ? m[0] - 32 : m[0]));
        mots.push_back(m);
    }
    return mots;
}

// Words of 64 to 128 bytes over the bytes 0x01 ... 0xFF but LF and Ctrl-Z (253 bytes).
std::vector<std::string> MotsLongs(size_t nombre, uint32_t graine)
{
    std::string octets;
    for (int c = 1; c < 256; ++c)
        if (c != '\n' && c != 0x1A)
            octets.push_back(static_cast<char>(c));
    Alea a{graine};
    std::vector<std::string> mots;
    mots.reserve(nombre);
    for (size_t i = 0; i < nombre; ++i) {
        // Jusqua(65) gives 0 to 64, hence lengths of 64 to 128.
        std::string m(64 + a.Jusqua(65), ' ');
        for (char& c : m)
            c = octets[a.Jusqua(static_cast<uint32_t>(octets.size()))];
        mots.push_back(m);
    }
    return mots;
}

// Clears the bank's three files and their .tmp and .old companions, so that nothing left by an
// earlier run is taken for the result of this save. Files that do not exist are simply passed
// over.
void Effacer(const std::string& base)
{
    for (const char* e : {".dlm", ".dal", ".dim", ".dlm.tmp", ".dal.tmp", ".dim.tmp", ".dlm.old", ".dal.old", ".dim.old"})
        DeleteFileA((base + e).c_str());
}

// Saves the bank and writes beside it what the save answered; false when that cannot be written.
bool Fixture(const std::string& dossier, const std::string& nom, const std::vector<std::string>& mots)
{
    const std::string base = dossier + "\\" + nom;
    Effacer(base);
    const std::string echec = EnregistrerBanque(base, mots);
    FILE* p = std::fopen((base + ".resultat").c_str(), "wb");
    // The folder and its backslash are cut from the front of the message, so that runs into two
    // different folders give equal .resultat files. This counts on the message starting with the
    // path passed in base.
    const std::string texte = echec.empty() ? std::string("saved\n") : "failed: " + echec.substr(dossier.size() + 1) + "\n";
    bool ecrit = p != nullptr && std::fwrite(texte.data(), 1, texte.size(), p) == texte.size();
    // Buffered bytes may reach the disk only at the close, so a failed close counts as a failed
    // write.
    if (p != nullptr && std::fclose(p) != 0)
        ecrit = false;
    if (!ecrit)
        std::fprintf(stderr, "banques_fixtures: cannot write %s\n", CheminDans(dossier, nom + ".resultat").c_str());
    return ecrit;
}

// Returns 1 when the folder or a .resultat file cannot be made. A bank that EnregistrerBanque
// refuses is no error here: the refusal is recorded as that case's result and the run goes on.
int Fixtures(const std::string& dossier)
{
    const std::string pourquoi = CreerDossier(dossier);
    if (!pourquoi.empty()) {
        std::fprintf(stderr, "banques_fixtures: cannot create the output folder %s: %s\n", dossier.c_str(),
                     pourquoi.c_str());
        return 1;
    }
    // The first n letters from 'A': lettres(7) is "ABCDEFG", so the "G" beside it in the table is
    // a word made of the last letter alone.
    auto lettres = [](int n) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s.push_back(static_cast<char>('A' + i));
        return s;
    };
    // 255 different bytes, all but LF, which ends a line in the word list; NUL, CR and Ctrl-Z are
    // among them.
    std::string tousLesOctets;
    for (int c = 0; c < 256; ++c)
        if (c != '\n')
            tousLesOctets.push_back(static_cast<char>(c));
    std::string sansCtrlZ = tousLesOctets;
    sansCtrlZ.erase(sansCtrlZ.find('\x1A'), 1);
    // Alphabet sizes sit on both sides of whole bytes, as the index takes (n + 7) / 8 bytes per
    // word: 1 for 7 or 8 letters, 2 for 9 or 16, 3 for 17. Words holding NUL are built with an
    // explicit length, and literals such as "\x81" "a" are split because the hex escape would
    // otherwise take in the next letter.
    const struct { const char* nom; std::vector<std::string> mots; } cas[] = {
        {"bal_ete", {"Bal", "\xE9t\xE9"}},
        {"francais_2000", MotsFrancais(2000, 3)},
        {"longs_500", MotsLongs(500, 5)},
        {"alphabet_1", {"a", "aa", ""}},
        {"alphabet_7", {lettres(7), "A", "G"}},
        {"alphabet_8", {lettres(8), "H", "AB"}},
        {"alphabet_9", {lettres(9), "I"}},
        {"alphabet_16", {lettres(16), "P", "AP", ""}},
        {"alphabet_17", {lettres(17), "Q"}},
        {"alphabet_255", {tousLesOctets, "\x80", "\x7F", std::string(1, '\0')}},
        {"alphabet_254", {sansCtrlZ, "\x80", "\x7F", std::string(1, '\0'), "", "\r\r"}},
        {"octets_hauts", {"\xFF\xFE\x80", "\x81" "a", "z\xE9"}},
        {"nul", {std::string("a\0b", 3), std::string(1, '\0')}},
        {"cr_isole", {"a\rb", "c\r", "\r"}},
        {"ctrl_z", {"ab", "c\x1A" "d", "ef"}},
        {"lf_dans_un_mot", {"a\nb", "c"}},
        {"lignes_vides", {"", ""}},
        {"liste_vide", {}},
        {"doublons", {"mot", "mot", "Mot"}},
        {"tab_et_espace", {"a\tb", "c d"}},
    };
    for (const auto& c : cas)
        if (!Fixture(dossier, c.nom, c.mots))
            return 1;
    // Kept out of the table, which builds its word lists up front: these million-word lists are
    // made only once the small cases are written.
    if (!Fixture(dossier, "francais_1000000", MotsFrancais(1000000, 7)) ||
        !Fixture(dossier, "longs_1000000", MotsLongs(1000000, 11)))
        return 1;
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: banques_fixtures DIR\n");
        return 2;
    }
    return Fixtures(argv[1]);
}
