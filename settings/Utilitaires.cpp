#include "settings/Utilitaires.h"

#include <algorithm>
#include <cstring>
#include <new>

std::string NormaliserChemin(const std::string& chemin)
{
    std::string w = chemin;
    for (;;) {
        const std::string::size_type pos = w.find("\\..");
        if (pos == std::string::npos || pos == 0)
            break;
        const std::string::size_type barre = w.rfind('\\', pos - 1);
        if (barre == std::string::npos)
            break;
        w.erase(barre, pos + 3 - barre);
    }
    for (;;) {
        const std::string::size_type pos = w.find("\\.");
        if (pos == std::string::npos)
            break;
        w.erase(pos, 2);
    }
    return w;
}

void RemplacerNonAlphanumeriques(std::string& texte, char remplacement)
{
    for (char& c : texte) {
        const unsigned char u = static_cast<unsigned char>(c);
        const bool garde = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') ||
                           (u >= '0' && u <= '9') || u == ' ';
        if (!garde)
            c = remplacement;
    }
}

void InverserChaine(std::string& texte)
{
    if (texte.size() < 2)
        return;
    for (std::string::size_type i = 0, j = texte.size() - 1; i < j; ++i, --j) {
        const char t = texte[i];
        texte[i] = texte[j];
        texte[j] = t;
    }
}

std::string& MettreEnMajuscules(std::string& texte)
{
    // The program runs in the "C" locale: only a to z change.
    for (char& c : texte)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return texte;
}

std::string EnMajuscules(const std::string& texte)
{
    std::string copie = texte;
    return MettreEnMajuscules(copie);
}

std::string BrouillerChaine(const std::string& texte, int32_t cle)
{
    std::string w = texte;
    if (cle <= 0)
        return w;
    for (std::string::size_type i = 0; i < w.size(); ++i) {
        const uint32_t v = static_cast<unsigned char>(w[i]) + static_cast<uint32_t>(cle) + static_cast<uint32_t>(i) + 1u;
        w[i] = static_cast<char>(v & 0xFFu);
    }
    InverserChaine(w);
    return w;
}

std::string DebrouillerChaine(const std::string& texte, int32_t cle)
{
    std::string w = texte;
    if (cle <= 0)
        return w;
    InverserChaine(w);
    for (std::string::size_type i = 0; i < w.size(); ++i) {
        const uint32_t v = static_cast<unsigned char>(w[i]) - static_cast<uint32_t>(cle) - static_cast<uint32_t>(i) - 1u;
        w[i] = static_cast<char>(v & 0xFFu);
    }
    return w;
}

void EcrireEntier32(std::ostream& flux, int32_t valeur)
{
    const uint32_t u = static_cast<uint32_t>(valeur);
    const char octets[4] = {static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF),
                            static_cast<char>((u >> 16) & 0xFF), static_cast<char>((u >> 24) & 0xFF)};
    flux.write(octets, 4);
}

int32_t LireEntier32(std::istream& flux)
{
    unsigned char octets[4] = {0, 0, 0, 0};
    flux.read(reinterpret_cast<char*>(octets), 4);
    const uint32_t u = octets[0] | (octets[1] << 8) | (octets[2] << 16) | (static_cast<uint32_t>(octets[3]) << 24);
    return static_cast<int32_t>(u);
}

void EcrireChaineBinaire(std::ostream& flux, const std::string& texte)
{
    EcrireEntier32(flux, static_cast<int32_t>(static_cast<uint32_t>(texte.size())));
    if (!texte.empty())
        flux.write(texte.data(), static_cast<std::streamsize>(texte.size()));
}

std::string LireChaineBinaire(std::istream& flux)
{
    const uint32_t n = static_cast<uint32_t>(LireEntier32(flux));
    if (n == 0)
        return std::string();
    if (n > LongueurMaxChaineBinaire) {
        // A damaged count: no string of the system comes near it.
        flux.setstate(std::ios::failbit);
        return std::string();
    }
    try {
        if (n <= LongueurChaineDimensionnee) {
            std::string s(n, '\0');
            flux.read(&s[0], static_cast<std::streamsize>(n));
            return s;
        }
        std::string s;
        while (s.size() < n) {
            const std::string::size_type lu = s.size();
            const std::string::size_type bloc = std::min<std::string::size_type>(n - lu, LongueurChaineDimensionnee);
            s.resize(lu + bloc);
            flux.read(&s[lu], static_cast<std::streamsize>(bloc));
            if (flux.gcount() != static_cast<std::streamsize>(bloc))
                return std::string();
        }
        return s;
    } catch (const std::bad_alloc&) {
        flux.setstate(std::ios::failbit);
        return std::string();
    }
}

std::streamoff OctetsRestants(std::istream& flux)
{
    if (!flux.good())
        return -1;
    const std::streampos ici = flux.tellg();
    if (ici == std::streampos(-1))
        return -1;
    flux.seekg(0, std::ios::end);
    const std::streampos fin = flux.fail() ? std::streampos(-1) : flux.tellg();
    flux.clear();
    flux.seekg(ici);
    if (fin == std::streampos(-1) || fin < ici)
        return -1;
    return static_cast<std::streamoff>(fin - ici);
}

namespace {
const char kAccentues[] =
    "\xE9\xE8\xEA\xEB\xE0\xE2\xE1\xE4\xE3\xE5\xE7\xF4\xF3\xF2\xF5\xF6\xEE\xEF\xEC\xED\xFB\xF9\xFA\xFC\xF1\xFD\xFF"
    "\xC9\xC8\xCA\xCB\xC0\xC2\xC1\xC4\xC3\xC5\xC7\xD4\xD3\xD2\xD5\xD6\xCE\xCF\xCC\xCD\xDB\xD9\xDA\xDC\xD1\xDD\x9F";
const char kSimples[] = "eeeeaaaaaacoooooiiiiuuuunyyEEEEAAAAAACOOOOOIIIIUUUUNYY";
static_assert(sizeof(kAccentues) == 55 && sizeof(kSimples) == 55, "two rows of 54 letters");
}

void RetirerAccents(std::string& texte)
{
    for (char& c : texte) {
        if (c == '\0')
            break;
        if (static_cast<unsigned char>(c) <= 0x9E)
            continue;
        const void* trouve = std::memchr(kAccentues, c, 54);
        if (trouve)
            c = kSimples[static_cast<const char*>(trouve) - kAccentues];
    }
}
