/*
 * Replaces the global operator new and delete so that each request passes through Allouer and each
 * release through Liberer. Allouer writes the requested size in front of the block and Liberer
 * reads it back, which keeps the count of held bytes exact without trusting a size given to
 * delete. The guard classes only change the two limits that Allouer tests before it takes memory.
 */
#include "tests/common/AllocationsEssai.h"

#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <new>

namespace {

// Each block is led by its size, in a header that keeps the default alignment.
constexpr std::size_t Entete = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

std::size_t g_tenus = 0;
std::size_t g_pic = 0;
std::size_t g_refusAuDela = SIZE_MAX;
std::size_t g_plafond = SIZE_MAX;

void* Allouer(std::size_t n)
{
    // The room left is found by subtraction, so no sum can overflow. With a ceiling of 100 and 120
    // bytes already held, std::min makes the room 0 and a request of 1 byte is refused.
    if (n >= g_refusAuDela || n > SIZE_MAX - Entete || n > g_plafond - std::min(g_plafond, g_tenus))
        throw std::bad_alloc();
    void* bloc = _aligned_malloc(n + Entete, Entete);
    if (!bloc)
        throw std::bad_alloc();
    *static_cast<std::size_t*>(bloc) = n;
    g_tenus += n;
    if (g_tenus > g_pic)
        g_pic = g_tenus;
    return static_cast<char*>(bloc) + Entete;
}

void Liberer(void* p)
{
    if (!p)
        return;
    void* bloc = static_cast<char*>(p) - Entete;
    // The header is not counted on either side, so the total falls by the n that Allouer added.
    g_tenus -= *static_cast<std::size_t*>(bloc);
    _aligned_free(bloc);
}

}  // namespace

void* operator new(std::size_t n) { return Allouer(n); }
void* operator new[](std::size_t n) { return Allouer(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept
{
    try {
        return Allouer(n);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p) noexcept { Liberer(p); }
void operator delete[](void* p) noexcept { Liberer(p); }
void operator delete(void* p, std::size_t) noexcept { Liberer(p); }
void operator delete[](void* p, std::size_t) noexcept { Liberer(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Liberer(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Liberer(p); }

namespace allocations_essai {

std::size_t OctetsTenus() { return g_tenus; }
std::size_t Pic() { return g_pic; }
void RemettrePic() { g_pic = g_tenus; }

// The former limit comes back at destruction, so nested guards must end in reverse order; the
// inner limit replaces the outer one, even when it is larger.
RefusAuDela::RefusAuDela(std::size_t octets) : m_ancien(g_refusAuDela) { g_refusAuDela = octets; }
RefusAuDela::~RefusAuDela() { g_refusAuDela = m_ancien; }

PlafondTenus::PlafondTenus(std::size_t octets) : m_ancien(g_plafond) { g_plafond = octets; }
PlafondTenus::~PlafondTenus() { g_plafond = m_ancien; }

}  // namespace allocations_essai
