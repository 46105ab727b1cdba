// Letters in the order of the alphabet of a bank: bytes compared as signed values,
// so 0x80 to 0xFF come before 0x00 to 0x7F.
#pragma once

#include <cstdint>
#include <map>

struct OrdreLettres {
    bool operator()(char a, char b) const
    {
        return static_cast<signed char>(a) < static_cast<signed char>(b);
    }
};

class CIndexLettres {
public:
    virtual ~CIndexLettres() = default;

    // Letter -> position.
    std::map<char, int32_t, OrdreLettres> m_table;
};
