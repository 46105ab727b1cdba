// Test fixtures: a fresh temporary directory, and whole-file reads and writes.
#pragma once

#include <windows.h>

#include <fstream>
#include <iterator>
#include <string>

// Gives a test its own new folder under the system's temporary path and removes it with all its
// content when the object dies. The name joins the process id and a counter, and a name already
// taken makes CreateDirectoryA fail, so the loop moves to the next number. The object cannot be
// copied, since two owners would both delete the same folder. The free functions below it read,
// write and look for files by full path.
class RepertoireTemporaire {
public:
    RepertoireTemporaire()
    {
        char base[MAX_PATH];
        GetTempPathA(MAX_PATH, base);
        static unsigned compteur = 0;
        for (;;) {
            m_chemin = std::string(base) + "dlt" + std::to_string(GetCurrentProcessId()) + "_" +
                       std::to_string(++compteur);
            if (CreateDirectoryA(m_chemin.c_str(), nullptr))
                break;
        }
    }
    ~RepertoireTemporaire() { Supprimer(m_chemin); }
    RepertoireTemporaire(const RepertoireTemporaire&) = delete;
    RepertoireTemporaire& operator=(const RepertoireTemporaire&) = delete;

    const std::string& Chemin() const { return m_chemin; }
    std::string Fichier(const std::string& nom) const { return m_chemin + "\\" + nom; }

private:
    static void Supprimer(const std::string& dossier)
    {
        WIN32_FIND_DATAA d;
        HANDLE h = FindFirstFileA((dossier + "\\*").c_str(), &d);
        if (h != INVALID_HANDLE_VALUE) {
            do {
                const std::string nom = d.cFileName;
                // In a do-while, continue still evaluates FindNextFileA, so the walk goes on;
                // following ".." would empty the parent folder.
                if (nom == "." || nom == "..")
                    continue;
                const std::string chemin = dossier + "\\" + nom;
                // DeleteFileA refuses a read-only file, and one file left behind would keep
                // RemoveDirectoryA from working.
                SetFileAttributesA(chemin.c_str(), FILE_ATTRIBUTE_NORMAL);
                if (d.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                    Supprimer(chemin);
                else
                    DeleteFileA(chemin.c_str());
            } while (FindNextFileA(h, &d));
            // An open search keeps the folder in use, so it is closed before the removal.
            FindClose(h);
        }
        RemoveDirectoryA(dossier.c_str());
    }
    std::string m_chemin;
};

inline std::string LireFichierEntier(const std::string& chemin)
{
    // A file that does not open gives an empty text, as an empty file does.
    std::ifstream f(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

inline void EcrireFichierEntier(const std::string& chemin, const std::string& octets)
{
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
}

inline bool FichierExiste(const std::string& chemin)
{
    // Also true for a folder.
    return GetFileAttributesA(chemin.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Bytes written as a string literal may hold NUL: B("\x00\x01", 2).
inline std::string B(const char* octets, size_t n) { return std::string(octets, n); }
