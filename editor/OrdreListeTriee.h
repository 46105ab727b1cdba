// The order in which a sorted list box holds lines that are added to it one by one, found
// without the list box: a sorted list takes each added line in with a search and a move of the
// lines after it, which makes a long list in no order take time in the square of its length.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

// The indexes of the lines in the order that a sorted list box of strings with this locale gives
// them when they are added with LB_ADDSTRING in the order given (index 0 first). Each line counts
// up to its first NUL, as the list box keeps it. The list box compares the lines as
// CompareStringW does on the locale without regard to case, and puts a line that compares equal
// to the line its binary search looks at just before that line: among lines that compare equal
// but differ in their characters, the order is found by doing that search again on the numbers
// of lines before and within their group at each addition.
// The lines are sorted by sort keys made once each (LCMapStringW, the comparison's flags),
// compared as bytes: lines of equal keys are one group. The comparison itself then checks each
// line against the next whose key differs; should it not put them in the order of their keys
// (call them equal, or the other way round), the lines are sorted again by the comparison alone.
std::vector<size_t> OrdreListeTriee(const std::vector<std::string>& lignes, LCID locale);

// The same, with the keys made with these flags of LCMapStringW in place of the comparison's
// own: keys that part lines the comparison calls equal, or order lines otherwise, still give
// the comparison's order.
std::vector<size_t> OrdreListeTrieeParCles(const std::vector<std::string>& lignes, LCID locale, DWORD drapeauxCles);

// Whether each line that a list box is given comes back from it with the same bytes: the
// process's ANSI code page turns every byte into one character and back into that byte.
bool TextesListeFideles();
