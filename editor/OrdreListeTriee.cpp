#include "editor/OrdreListeTriee.h"

#include <algorithm>
#include <cstring>

namespace {

// Counts by group, with the sum of the counts of the groups before one.
class CompteurGroupes {
public:
    explicit CompteurGroupes(size_t n) : m_arbre(n + 1, 0) {}
    void Ajouter(size_t groupe)
    {
        for (size_t i = groupe + 1; i < m_arbre.size(); i += i & (0 - i))
            ++m_arbre[i];
    }
    // Sum of the counts of the groups before this one.
    size_t Avant(size_t groupe) const
    {
        size_t s = 0;
        for (size_t i = groupe; i > 0; i -= i & (0 - i))
            s += m_arbre[i];
        return s;
    }

private:
    std::vector<size_t> m_arbre;
};

// Free places of a row, each taken once: the k-th free place counted from 0.
class PlacesLibres {
public:
    explicit PlacesLibres(size_t n) : m_arbre(n + 1, 0)
    {
        for (size_t i = 1; i <= n; ++i) {
            ++m_arbre[i];
            const size_t parent = i + (i & (0 - i));
            if (parent <= n)
                m_arbre[parent] += m_arbre[i];
        }
        m_pas = 1;
        while (m_pas * 2 <= n)
            m_pas *= 2;
    }
    size_t Prendre(size_t k)
    {
        size_t position = 0;
        for (size_t pas = m_pas; pas > 0; pas /= 2) {
            if (position + pas < m_arbre.size() && m_arbre[position + pas] <= k) {
                position += pas;
                k -= m_arbre[position];
            }
        }
        for (size_t i = position + 1; i < m_arbre.size(); i += i & (0 - i))
            --m_arbre[i];
        return position;
    }

private:
    std::vector<size_t> m_arbre;
    size_t m_pas;
};

// Where the list box's binary search puts a line among n lines of which `avant` sort before it
// and `egales` compare equal to it: the search goes past the lines before or after, and stops at
// the first equal line it looks at. Answers the place within the equal lines.
size_t PlaceParmiEgales(size_t n, size_t avant, size_t egales)
{
    long long bas = 0, haut = static_cast<long long>(n) - 1;
    const long long debut = static_cast<long long>(avant), fin = debut + static_cast<long long>(egales);
    while (bas <= haut) {
        const long long milieu = (bas + haut) / 2;
        if (milieu < debut)
            bas = milieu + 1;
        else if (milieu >= fin)
            haut = milieu - 1;
        else
            return static_cast<size_t>(milieu - debut);
    }
    return 0;
}

// How the list box compares its lines (CompareStringW's flags).
const DWORD DrapeauxComparaison = NORM_IGNORECASE;

// A line as the list box holds it: up to its NUL, in the characters of the ANSI code page, with
// a NUL after them.
void EnCaracteres(const std::string& ligne, std::vector<wchar_t>& texte)
{
    const int octets = static_cast<int>(std::strlen(ligne.c_str()));
    // A byte never gives more than one character.
    texte.resize(static_cast<size_t>(octets) + 1);
    const int n = octets ? MultiByteToWideChar(CP_ACP, 0, ligne.c_str(), octets, texte.data(), octets) : 0;
    texte[static_cast<size_t>(n)] = L'\0';
}

// The lines in the list box's order, in groups of lines that compare equal; a group is mixed
// when its lines are not all the same characters.
struct Groupes {
    std::vector<size_t> trie;
    std::vector<size_t> debut;  // first place of each group in trie
    std::vector<char> mixte;
};

// Sorted by the comparison itself, called at every step of the sort.
void TrierParComparaison(const std::vector<std::string>& lignes, LCID locale, Groupes& g)
{
    const size_t n = lignes.size();
    std::vector<size_t> debuts(n + 1);
    size_t total = 0;
    for (size_t i = 0; i < n; ++i) {
        debuts[i] = total;
        const int octets = static_cast<int>(std::strlen(lignes[i].c_str()));
        total += static_cast<size_t>(octets ? MultiByteToWideChar(CP_ACP, 0, lignes[i].c_str(), octets, nullptr, 0) : 0) + 1;
    }
    debuts[n] = total;
    std::vector<wchar_t> textes(total, L'\0');
    for (size_t i = 0; i < n; ++i) {
        const int octets = static_cast<int>(std::strlen(lignes[i].c_str()));
        if (octets)
            MultiByteToWideChar(CP_ACP, 0, lignes[i].c_str(), octets, &textes[debuts[i]],
                                static_cast<int>(debuts[i + 1] - debuts[i] - 1));
    }
    auto texte = [&](size_t i) { return &textes[debuts[i]]; };
    auto comparer = [&](size_t a, size_t b) {
        return CompareStringW(locale, DrapeauxComparaison, texte(a), -1, texte(b), -1);
    };

    g.trie.resize(n);
    for (size_t i = 0; i < n; ++i)
        g.trie[i] = i;
    // A merge sort: it stays within the list whatever the comparison answers.
    std::stable_sort(g.trie.begin(), g.trie.end(), [&](size_t a, size_t b) { return comparer(a, b) == CSTR_LESS_THAN; });
    for (size_t k = 0; k < n; ++k) {
        if (k == 0 || comparer(g.trie[k - 1], g.trie[k]) != CSTR_EQUAL) {
            g.debut.push_back(k);
            g.mixte.push_back(0);
        } else if (!g.mixte.back() && std::wcscmp(texte(g.trie[g.debut.back()]), texte(g.trie[k])) != 0) {
            g.mixte.back() = 1;
        }
    }
}

// Sorted by sort keys made once per line (LCMapStringW with these flags), compared as bytes,
// lines of equal keys in the order given. The comparison then looks at each line and the next
// whose keys differ: false, with nothing sorted, when a key cannot be made or the comparison
// does not put the two lines in the order of their keys.
bool TrierParCles(const std::vector<std::string>& lignes, LCID locale, DWORD drapeaux, Groupes& g)
{
    const size_t n = lignes.size();
    // The keys lie in blocks that are never moved once filled, so that no block is copied as
    // the keys grow: each line's key by its start and length.
    const size_t TailleBloc = 1 << 20;
    std::vector<std::vector<unsigned char>> blocs;
    std::vector<const unsigned char*> debuts(n);
    std::vector<size_t> longueurs(n);
    {
        std::vector<wchar_t> texte;
        std::vector<unsigned char> cle(256);
        for (size_t i = 0; i < n; ++i) {
            EnCaracteres(lignes[i], texte);
            int taille = LCMapStringW(locale, LCMAP_SORTKEY | drapeaux, texte.data(), -1,
                                      reinterpret_cast<LPWSTR>(cle.data()), static_cast<int>(cle.size()));
            if (taille == 0 && GetLastError() == ERROR_INSUFFICIENT_BUFFER) {
                taille = LCMapStringW(locale, LCMAP_SORTKEY | drapeaux, texte.data(), -1, nullptr, 0);
                if (taille > 0) {
                    cle.resize(static_cast<size_t>(taille));
                    taille = LCMapStringW(locale, LCMAP_SORTKEY | drapeaux, texte.data(), -1,
                                          reinterpret_cast<LPWSTR>(cle.data()), taille);
                }
            }
            if (taille <= 0)
                return false;
            const size_t octets = static_cast<size_t>(taille);
            if (blocs.empty() || blocs.back().capacity() - blocs.back().size() < octets) {
                blocs.emplace_back();
                blocs.back().reserve(std::max(TailleBloc, octets));
            }
            std::vector<unsigned char>& bloc = blocs.back();
            debuts[i] = bloc.data() + bloc.size();
            longueurs[i] = octets;
            bloc.insert(bloc.end(), cle.data(), cle.data() + octets);
        }
    }
    auto comparerCles = [&](size_t a, size_t b) {
        const size_t la = longueurs[a], lb = longueurs[b];
        const int c = std::memcmp(debuts[a], debuts[b], std::min(la, lb));
        return c != 0 ? c : la < lb ? -1 : la > lb ? 1 : 0;
    };
    std::vector<size_t> trie(n);
    for (size_t i = 0; i < n; ++i)
        trie[i] = i;
    std::sort(trie.begin(), trie.end(), [&](size_t a, size_t b) {
        const int c = comparerCles(a, b);
        return c != 0 ? c < 0 : a < b;
    });

    // Each line against the one before it. Equal keys are the same weights at every level that
    // the comparison weighs: the same group. Lines whose keys differ are compared, and must
    // compare in the order of their keys (keys could tell apart what the comparison does not).
    std::vector<size_t> debut;
    std::vector<char> mixte;
    // texteA holds the characters of line enA, which is mostly the line before.
    std::vector<wchar_t> texteA, texteB;
    size_t enA = n;
    for (size_t k = 0; k < n; ++k) {
        if (k == 0) {
            debut.push_back(0);
            mixte.push_back(0);
            continue;
        }
        const size_t a = trie[k - 1], b = trie[k];
        const int selonCles = comparerCles(a, b);
        if (selonCles == 0 && (mixte.back() || std::strcmp(lignes[a].c_str(), lignes[b].c_str()) == 0))
            continue;
        if (enA != a)
            EnCaracteres(lignes[a], texteA);
        EnCaracteres(lignes[b], texteB);
        texteA.swap(texteB);
        enA = b;
        // From here texteB is line a, texteA line b.
        if (selonCles == 0) {
            if (std::wcscmp(texteB.data(), texteA.data()) != 0)
                mixte.back() = 1;
            continue;
        }
        if (CompareStringW(locale, DrapeauxComparaison, texteB.data(), -1, texteA.data(), -1) != CSTR_LESS_THAN)
            return false;
        debut.push_back(k);
        mixte.push_back(0);
    }
    g.trie.swap(trie);
    g.debut.swap(debut);
    g.mixte.swap(mixte);
    return true;
}

// The order of the lines: each group of lines that compare equal at its sorted place, and
// within a mixed group each line where the list box's search put it when it was added.
std::vector<size_t> Placer(Groupes& g)
{
    const std::vector<size_t>& trie = g.trie;
    const size_t n = trie.size();
    if (std::find(g.mixte.begin(), g.mixte.end(), 1) == g.mixte.end())
        return std::move(g.trie);
    const size_t groupes = g.debut.size();
    std::vector<size_t>& debutGroupe = g.debut;
    debutGroupe.push_back(n);
    std::vector<size_t> groupe(n);
    for (size_t j = 0; j < groupes; ++j)
        for (size_t k = debutGroupe[j]; k < debutGroupe[j + 1]; ++k)
            groupe[trie[k]] = j;

    // The lines added in the order given: for a line of a mixed group, its place among the equal
    // lines already listed.
    std::vector<size_t> place(n, 0), dansGroupe(groupes, 0);
    CompteurGroupes compteur(groupes);
    for (size_t i = 0; i < n; ++i) {
        const size_t j = groupe[i];
        if (g.mixte[j])
            place[i] = PlaceParmiEgales(i, compteur.Avant(j), dansGroupe[j]);
        compteur.Ajouter(j);
        ++dansGroupe[j];
    }
    // Each mixed group: its lines in the order given, then, from the last added back to the
    // first, each takes the free place it was put at.
    std::vector<size_t> ordre(trie);
    std::vector<size_t> membres;
    for (size_t j = 0; j < groupes; ++j) {
        if (!g.mixte[j])
            continue;
        const size_t debut = debutGroupe[j], taille = debutGroupe[j + 1] - debut;
        membres.assign(trie.begin() + static_cast<std::ptrdiff_t>(debut),
                       trie.begin() + static_cast<std::ptrdiff_t>(debut + taille));
        std::sort(membres.begin(), membres.end());
        PlacesLibres libres(taille);
        for (size_t m = taille; m-- > 0;)
            ordre[debut + libres.Prendre(place[membres[m]])] = membres[m];
    }
    return ordre;
}

}  // namespace

std::vector<size_t> OrdreListeTrieeParCles(const std::vector<std::string>& lignes, LCID locale, DWORD drapeauxCles)
{
    Groupes g;
    if (!TrierParCles(lignes, locale, drapeauxCles, g)) {
        g = Groupes();
        TrierParComparaison(lignes, locale, g);
    }
    return Placer(g);
}

std::vector<size_t> OrdreListeTriee(const std::vector<std::string>& lignes, LCID locale)
{
    return OrdreListeTrieeParCles(lignes, locale, DrapeauxComparaison);
}

bool TextesListeFideles()
{
    static const bool fideles = [] {
        for (int o = 1; o < 256; ++o) {
            const char octet = static_cast<char>(o);
            wchar_t caractere[2];
            if (MultiByteToWideChar(CP_ACP, 0, &octet, 1, caractere, 2) != 1)
                return false;
            char retour[4];
            BOOL remplace = FALSE;
            if (WideCharToMultiByte(CP_ACP, 0, caractere, 1, retour, sizeof retour, nullptr, &remplace) != 1 ||
                remplace || retour[0] != octet)
                return false;
        }
        return true;
    }();
    return fideles;
}
