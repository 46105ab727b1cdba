// The words that the word-bank dialog shows, kept beside its list box so that the list is
// neither searched nor fetched back line by line: the lines in the list's order (what is saved)
// and how many lines hold each text (the duplicate test of an insertion). The dialog makes each
// change to its list box and tells this list what it did.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

class CListeMots {
public:
    // Replaces the lines by the words, in the order in which a sorted list box of this locale
    // holds them once they are added one by one; a line holds its word up to a NUL, as the list
    // box keeps it. False when memory runs out: the list is then left empty.
    bool Remplir(const std::vector<std::string>& mots, LCID locale);
    // No line, the memory of the lines given back, in step.
    void Vider();

    // The list box took the line at this index (negative: it did not take it).
    void Inserer(int index, const std::string& ligne);
    // The list box's lines at these indexes, in rising order, were deleted, lignes[k] being the
    // text of index[k]; the list box now holds lignesRestantes lines.
    void Supprimer(const std::vector<int>& index, const std::vector<std::string>& lignes, int lignesRestantes);

    // Whether a line holds exactly these bytes (case counts).
    bool Contient(const std::string& ligne) const;
    // Whether the lines are kept in the list's order. Memory that ran out on the way, or a list
    // box that did otherwise than it was told, leaves only the counts kept: the list box's own
    // lines are then the list.
    bool EnOrdre() const { return m_enOrdre; }
    // The lines in the list's order, all of them only while EnOrdre.
    const std::vector<std::string>& Lignes() const { return m_lignes; }
    // The line at this index, when the lines are kept in order; false otherwise.
    bool Ligne(int index, std::string& ligne) const;
    // Whether the lines kept are those of a list box of n lines whose line i reads ligne(i): kept
    // in order, as many, the same first, middle and last lines (a cheap check, not every line).
    bool Suit(int n, const std::function<std::string(int)>& ligne) const;

private:
    void PerdreOrdre();

    std::unordered_map<std::string, int> m_comptes;
    std::vector<std::string> m_lignes;
    bool m_enOrdre = true;
};
