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

}  // namespace

std::vector<size_t> OrdreListeTriee(const std::vector<std::string>& lignes, LCID locale)
{
    const size_t n = lignes.size();
    // The lines as the list box holds them: up to a NUL, in the characters of the ANSI code page.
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
        return CompareStringW(locale, NORM_IGNORECASE, texte(a), -1, texte(b), -1);
    };

    std::vector<size_t> trie(n);
    for (size_t i = 0; i < n; ++i)
        trie[i] = i;
    // A merge sort: it stays within the list whatever the comparison answers.
    std::stable_sort(trie.begin(), trie.end(), [&](size_t a, size_t b) { return comparer(a, b) == CSTR_LESS_THAN; });

    // Groups of lines that compare equal, in order; a group is mixed when its lines are not all
    // the same characters, and only then does the place of each line within it matter.
    std::vector<size_t> groupe(n), debutGroupe;
    std::vector<char> mixte;
    for (size_t k = 0; k < n; ++k) {
        if (k == 0 || comparer(trie[k - 1], trie[k]) != CSTR_EQUAL) {
            debutGroupe.push_back(k);
            mixte.push_back(0);
        } else if (!mixte.back() && std::wcscmp(texte(trie[debutGroupe.back()]), texte(trie[k])) != 0) {
            mixte.back() = 1;
        }
        groupe[trie[k]] = debutGroupe.size() - 1;
    }
    const size_t groupes = debutGroupe.size();
    debutGroupe.push_back(n);
    if (std::find(mixte.begin(), mixte.end(), 1) == mixte.end())
        return trie;

    // The lines added in the order given: for a line of a mixed group, its place among the equal
    // lines already listed.
    std::vector<size_t> place(n, 0), dansGroupe(groupes, 0);
    CompteurGroupes compteur(groupes);
    for (size_t i = 0; i < n; ++i) {
        const size_t g = groupe[i];
        if (mixte[g])
            place[i] = PlaceParmiEgales(i, compteur.Avant(g), dansGroupe[g]);
        compteur.Ajouter(g);
        ++dansGroupe[g];
    }
    // Each mixed group: its lines in the order given, then, from the last added back to the
    // first, each takes the free place it was put at.
    std::vector<size_t> ordre(trie);
    std::vector<size_t> membres;
    for (size_t g = 0; g < groupes; ++g) {
        if (!mixte[g])
            continue;
        const size_t debut = debutGroupe[g], taille = debutGroupe[g + 1] - debut;
        membres.assign(trie.begin() + static_cast<std::ptrdiff_t>(debut),
                       trie.begin() + static_cast<std::ptrdiff_t>(debut + taille));
        std::sort(membres.begin(), membres.end());
        PlacesLibres libres(taille);
        for (size_t j = taille; j-- > 0;)
            ordre[debut + libres.Prendre(place[membres[j]])] = membres[j];
    }
    return ordre;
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
