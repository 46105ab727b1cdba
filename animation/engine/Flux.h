// Input byte streams with a position and a state (good, failed, bad).
#pragma once

#include <windows.h>

#include <stdint.h>

class CFluxEntree {
public:
    virtual ~CFluxEntree() {}

    // Reads up to n bytes; a short read leaves the stream failed. Answers the bytes read.
    int32_t Lire(void* destination, int32_t n);
    // The current position, or -1 when the stream is not good.
    int32_t RetournePosition();
    // Moves to an absolute position; only a good stream moves.
    bool FixerPosition(int32_t position);

    bool Bon() const { return m_etat == 0; }
    bool Echoue() const { return (m_etat & EtatEchec) != 0; }
    bool Mauvais() const { return (m_etat & EtatMauvais) != 0; }
    void MarquerMauvais() { m_etat |= EtatMauvais; }

protected:
    virtual int32_t LireOctets(void* destination, int32_t n) = 0;
    virtual int32_t Position() = 0;
    virtual bool Aller(int32_t position) = 0;

private:
    enum { EtatEchec = 1, EtatMauvais = 2 };
    int m_etat = 0;
};

// Read-only stream over a block of memory that the caller keeps alive.
class CFluxMemoire : public CFluxEntree {
public:
    CFluxMemoire(const void* octets, int32_t taille);

protected:
    int32_t LireOctets(void* destination, int32_t n) override;
    int32_t Position() override { return m_position; }
    bool Aller(int32_t position) override;

private:
    const uint8_t* m_octets;
    int32_t m_taille;
    int32_t m_position = 0;
};

// Stream over a file opened for reading in binary mode.
class CFluxFichier : public CFluxEntree {
public:
    explicit CFluxFichier(const char* chemin);
    ~CFluxFichier() override;
    CFluxFichier(const CFluxFichier&) = delete;
    CFluxFichier& operator=(const CFluxFichier&) = delete;

    bool EstOuvert() const { return m_fichier != INVALID_HANDLE_VALUE; }

protected:
    int32_t LireOctets(void* destination, int32_t n) override;
    int32_t Position() override;
    bool Aller(int32_t position) override;

private:
    HANDLE m_fichier;
};
