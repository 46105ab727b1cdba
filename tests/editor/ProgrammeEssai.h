// The real program vocabox.exe, started as its own process beside the test program's build
// folder and driven from outside as a teacher drives it: its windows are found, read and clicked
// through the messages that the platform carries between processes.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "editor/Ressources.h"

namespace essai_programme {

inline std::string CheminVocabox()
{
    char moi[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, moi, MAX_PATH);
    std::string dossier(moi);
    dossier.erase(dossier.find_last_of('\\'));  // tests\editor
    dossier.erase(dossier.find_last_of('\\'));  // tests
    dossier.erase(dossier.find_last_of('\\'));  // the build folder
    return dossier + "\\editor\\vocabox.exe";
}

// The text of a window of another process, asked in wide characters, in code page 1252.
inline std::string TexteDAilleurs(HWND fenetre)
{
    wchar_t t[2048] = L"";
    SendMessageW(fenetre, WM_GETTEXT, sizeof t / sizeof t[0], reinterpret_cast<LPARAM>(t));
    char a[4096] = "";
    WideCharToMultiByte(1252, 0, t, -1, a, sizeof a, nullptr, nullptr);
    return a;
}

inline void FixerTexteDAilleurs(HWND fenetre, const std::string& texte)
{
    wchar_t t[2048] = L"";
    MultiByteToWideChar(1252, 0, texte.c_str(), -1, t, sizeof t / sizeof t[0]);
    SendMessageW(fenetre, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(t));
}

inline std::vector<std::string> LignesDAilleurs(HWND liste)
{
    std::vector<std::string> lignes;
    const int n = static_cast<int>(SendMessageW(liste, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
        wchar_t t[1024] = L"";
        SendMessageW(liste, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(t));
        char a[2048] = "";
        WideCharToMultiByte(1252, 0, t, -1, a, sizeof a, nullptr, nullptr);
        lignes.push_back(a);
    }
    return lignes;
}

inline void CliquerDAilleurs(HWND fenetre, int id)
{
    PostMessageA(GetDlgItem(fenetre, id), BM_CLICK, 0, 0);
}

// Which window of the program a test waits for.
enum class Fenetre { MotDePasse, Principal, Banque, Message };

class ProgrammeVocabox {
public:
    ProgrammeVocabox()
    {
        std::string ligne = "\"" + CheminVocabox() + "\"";
        STARTUPINFOA demarrage{};
        demarrage.cb = sizeof demarrage;
        m_lance = CreateProcessA(nullptr, &ligne[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &demarrage,
                                 &m_processus) != 0;
        EXPECT_TRUE(m_lance) << ligne;
    }
    ~ProgrammeVocabox()
    {
        if (!m_lance)
            return;
        if (WaitForSingleObject(m_processus.hProcess, 0) != WAIT_OBJECT_0) {
            TerminateProcess(m_processus.hProcess, 1);
            WaitForSingleObject(m_processus.hProcess, 10000);
        }
        CloseHandle(m_processus.hThread);
        CloseHandle(m_processus.hProcess);
    }
    ProgrammeVocabox(const ProgrammeVocabox&) = delete;
    ProgrammeVocabox& operator=(const ProgrammeVocabox&) = delete;

    // The visible window of that kind, waited for at most 60 s; null when the program ended
    // first or the time ran out.
    HWND Attendre(Fenetre quoi) { return Attendre({quoi}); }

    // The first visible window of one of these kinds, waited for in the same way; `vue` is set
    // to the kind found.
    HWND Attendre(std::initializer_list<Fenetre> quoi, Fenetre* vue = nullptr)
    {
        for (int essai = 0; m_lance && essai < 600; ++essai) {
            for (Fenetre f : quoi) {
                if (HWND h = Trouver(f)) {
                    if (vue)
                        *vue = f;
                    return h;
                }
            }
            if (WaitForSingleObject(m_processus.hProcess, 100) == WAIT_OBJECT_0)
                return nullptr;
        }
        return nullptr;
    }

    // The visible window of that kind now, or null.
    HWND Trouver(Fenetre quoi) const
    {
        Recherche r{m_processus.dwProcessId, quoi, nullptr};
        if (m_lance)
            EnumWindows(&Chercher, reinterpret_cast<LPARAM>(&r));
        return r.trouvee;
    }

    // The program's exit code once it has ended (at most 60 s), or -1.
    long Fin()
    {
        if (!m_lance || WaitForSingleObject(m_processus.hProcess, 60000) != WAIT_OBJECT_0)
            return -1;
        DWORD code = 1;
        GetExitCodeProcess(m_processus.hProcess, &code);
        return static_cast<long>(code);
    }

private:
    struct Recherche {
        DWORD processus;
        Fenetre quoi;
        HWND trouvee;
    };
    static BOOL CALLBACK Chercher(HWND h, LPARAM l)
    {
        auto* r = reinterpret_cast<Recherche*>(l);
        DWORD pid = 0;
        GetWindowThreadProcessId(h, &pid);
        if (pid != r->processus || !IsWindowVisible(h))
            return TRUE;
        const bool motDePasse = GetDlgItem(h, IDC_MOT_DE_PASSE) != nullptr;
        const bool principal = GetDlgItem(h, IDC_LISTE_BANQUES) != nullptr;
        const bool banque = GetDlgItem(h, IDC_LISTE_MOTS) != nullptr;
        bool trouvee = false;
        switch (r->quoi) {
        case Fenetre::MotDePasse: trouvee = motDePasse; break;
        case Fenetre::Principal: trouvee = principal; break;
        case Fenetre::Banque: trouvee = banque; break;
        case Fenetre::Message:
            // A message box: its text in the static 0xFFFF, and none of the dialogs' controls.
            trouvee = !motDePasse && !principal && !banque && GetDlgItem(h, 0xFFFF) != nullptr;
            break;
        }
        if (!trouvee)
            return TRUE;
        r->trouvee = h;
        return FALSE;
    }

    bool m_lance = false;
    PROCESS_INFORMATION m_processus{};
};

// The text of a message box of the program.
inline std::string TexteMessage(HWND boite)
{
    return TexteDAilleurs(GetDlgItem(boite, 0xFFFF));
}

}  // namespace essai_programme
