// A set of n bits numbered 1 to n, least significant bit of the first byte first.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <vector>

class CEnsembleBits {
public:
    explicit CEnsembleBits(int32_t nbBits);
    virtual ~CEnsembleBits() = default;

    // n as int32, then the bits, then a flush.
    virtual bool EcrireAvecTaille(std::ostream& flux);
    // The bits alone: ceil(n / 8) bytes.
    virtual bool EcrireBits(std::ostream& flux);
    // Reads n and the bits that follow it. A negative count, or one whose bytes the
    // stream does not hold, fails the stream and leaves an empty set.
    virtual bool LireAvecTaille(std::istream& flux);
    // Reads ceil(n / 8) bytes into the set as it is.
    virtual bool LireBits(std::istream& flux);

    // False, and nothing changes, outside 1 ... n.
    bool ActiverBit(int32_t i);
    void Effacer();

    int32_t RetourneNombreBits() const { return m_nbBits; }
    const std::vector<uint8_t>& RetourneOctets() const { return m_octets; }

    // Bytes that hold n bits: ceil(n / 8).
    static int32_t OctetsPour(int32_t nbBits);

private:
    void Allouer(int32_t nbBits);

    std::vector<uint8_t> m_octets;
    int32_t m_nbBits;
};
