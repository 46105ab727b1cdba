// The test program's own operator new and delete: they count the bytes that the program
// holds, keep the most it held, and can refuse large blocks as memory that runs out would.
#pragma once

#include <cstddef>

namespace allocations_essai {

// Bytes held through operator new right now.
std::size_t OctetsTenus();

// The most bytes held at once since the last call of RemettrePic.
std::size_t Pic();
void RemettrePic();

// The most bytes held at once while f runs, above what was held when it started.
template <typename F>
std::size_t PicPendant(F f)
{
    const std::size_t avant = OctetsTenus();
    RemettrePic();
    f();
    return Pic() - avant;
}

// While it lives, every request of at least `octets` bytes throws std::bad_alloc.
class RefusAuDela {
public:
    explicit RefusAuDela(std::size_t octets);
    ~RefusAuDela();
    RefusAuDela(const RefusAuDela&) = delete;
    RefusAuDela& operator=(const RefusAuDela&) = delete;

private:
    std::size_t m_ancien;
};

// While it lives, every request that would bring the bytes held above `octets` throws
// std::bad_alloc, as a program whose memory runs out part way through a task would see.
class PlafondTenus {
public:
    explicit PlafondTenus(std::size_t octets);
    ~PlafondTenus();
    PlafondTenus(const PlafondTenus&) = delete;
    PlafondTenus& operator=(const PlafondTenus&) = delete;

private:
    std::size_t m_ancien;
};

}  // namespace allocations_essai
