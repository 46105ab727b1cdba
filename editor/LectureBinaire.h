// Field reads of the course records: a field whose bytes the stream cannot
// deliver keeps its value.
#pragma once

#include <cstdint>
#include <istream>

inline void LireChampEntier32(std::istream& flux, int32_t& champ)
{
    unsigned char o[4];
    flux.read(reinterpret_cast<char*>(o), 4);
    if (flux.gcount() == 4)
        champ = static_cast<int32_t>(o[0] | (o[1] << 8) | (o[2] << 16) | (static_cast<uint32_t>(o[3]) << 24));
}

inline void LireChampOctet(std::istream& flux, uint8_t& champ)
{
    char c;
    if (flux.get(c))
        champ = static_cast<uint8_t>(c);
}
