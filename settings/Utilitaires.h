// Byte-string helpers shared by the settings store and the editor.
// Strings are counted byte strings in code page 1252; every function works byte by byte.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>

// Removes parent references ("\..") and "\." from a path.
std::string NormaliserChemin(const std::string& chemin);

// Replaces every byte that is not an ASCII letter, digit or space.
void RemplacerNonAlphanumeriques(std::string& texte, char remplacement);

// Reverses the bytes of the text in place.
void InverserChaine(std::string& texte);

// Upper-cases a to z in place (other bytes unchanged); returns the text.
std::string& MettreEnMajuscules(std::string& texte);

// Upper-cased copy of the text.
std::string EnMajuscules(const std::string& texte);

// Keyed scrambler of the password file and its inverse; a key of zero or below changes nothing.
std::string BrouillerChaine(const std::string& texte, int32_t cle);
std::string DebrouillerChaine(const std::string& texte, int32_t cle);

// A string in a binary stream: unsigned 32-bit byte count (little-endian), then the bytes.
void EcrireChaineBinaire(std::ostream& flux, const std::string& texte);
std::string LireChaineBinaire(std::istream& flux);

// Longest string that LireChaineBinaire accepts; a larger count fails the stream.
constexpr uint32_t LongueurMaxChaineBinaire = 16u * 1024u * 1024u;
// Strings up to this length are sized before their bytes are read, and a stream that cuts
// one short leaves it padded with NUL bytes. A longer string grows only as its bytes
// arrive, and one that the stream cuts short reads as empty, so that a damaged count
// costs no more memory than the stream holds.
constexpr uint32_t LongueurChaineDimensionnee = 64u * 1024u;

// Folds the accented letters of code page 1252 to plain letters, up to the first NUL.
void RetirerAccents(std::string& texte);

// A 32-bit integer in a binary stream, least significant byte first.
void EcrireEntier32(std::ostream& flux, int32_t valeur);
// Bytes the stream cannot deliver stay 0.
int32_t LireEntier32(std::istream& flux);

// Bytes left in a good stream whose length can be known (files, string streams); -1 when
// it cannot be known. The position and state of the stream are kept.
std::streamoff OctetsRestants(std::istream& flux);

// A stream reports no error: none of its end-of-file, failure and bad states is set.
inline bool FluxSansErreur(const std::ios& flux) { return flux.good(); }
