// The little a plug-in needs in place of a C runtime: heap allocation and block moves.
#include <windows.h>

#include <new>
#include <stddef.h>

namespace std {
const nothrow_t nothrow{};
}

void* operator new(size_t taille)
{
    // An empty request still gets a byte of its own.
    return HeapAlloc(GetProcessHeap(), 0, taille ? taille : 1);
}

void* operator new(size_t taille, const std::nothrow_t&) noexcept
{
    return HeapAlloc(GetProcessHeap(), 0, taille ? taille : 1);
}

void operator delete(void* p) noexcept
{
    // Blocks must return to the process heap that new took them from.
    if (p != nullptr)
        HeapFree(GetProcessHeap(), 0, p);
}

void operator delete(void* p, size_t) noexcept
{
    operator delete(p);
}

// The C++ ABI puts this symbol in the table slots of pure virtual methods, so abstract classes
// need it to link.
extern "C" void __cxa_pure_virtual()
{
}

extern "C" void* memcpy(void* destination, const void* source, size_t n)
{
    void* d = destination;
    // The instruction advances its registers, hence the copy d and the untouched destination to
    // return.
    __asm__ volatile("rep movsb" : "+D"(d), "+S"(source), "+c"(n) : : "memory");
    return destination;
}

extern "C" void* memmove(void* destination, const void* source, size_t n)
{
    unsigned char* d = static_cast<unsigned char*>(destination);
    const unsigned char* s = static_cast<const unsigned char*>(source);
    // Forward copying suits these cases. With s = 0, d = 2, n = 5 it would overwrite bytes 2 to 4
    // before reading them. n = 0 also leaves here, so n - 1 below cannot wrap.
    if (d <= s || d >= s + n)
        return memcpy(destination, source, n);
    d += n - 1;
    s += n - 1;
    // cld restores the direction flag, which other code expects clear.
    __asm__ volatile("std\n\trep movsb\n\tcld" : "+D"(d), "+S"(s), "+c"(n) : : "memory");
    return destination;
}

extern "C" void* memset(void* destination, int valeur, size_t n)
{
    void* d = destination;
    __asm__ volatile("rep stosb" : "+D"(d), "+c"(n) : "a"(valeur) : "memory");
    return destination;
}
