// Drives modal dialogs from a test: steps run one per tick of a thread timer while the
// dialog's modal loop runs, so whatever a step posts is handled before the next step runs.
// Message boxes are answered through the class library's seam and recorded.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "classlib/BoiteMessage.h"

struct BoiteAffichee {
    HWND proprietaire;
    std::string texte;
    std::string legende;
    UINT type;
};

class PiloteDialogue {
public:
    PiloteDialogue()
    {
        s_actif = this;
        m_ancien = FixerRepondeurMessages([this](HWND p, const std::string& t, const std::string& l, UINT type) {
            m_boites.push_back({p, t, l, type});
            if (m_reponses.empty()) {
                ADD_FAILURE() << "message box without an answer: " << t;
                return (type & MB_TYPEMASK) == MB_YESNO ? IDNO : IDOK;
            }
            const int r = m_reponses.front();
            m_reponses.pop_front();
            return r;
        });
    }
    ~PiloteDialogue()
    {
        FixerRepondeurMessages(m_ancien);
        s_actif = nullptr;
    }

    // Next answer to a message box (IDYES, IDNO, IDOK).
    void Repondre(int reponse) { m_reponses.push_back(reponse); }
    void Etape(std::function<void()> etape) { m_etapes.push_back(std::move(etape)); }

    // Runs the action (a modal dialog) while the steps run; a dialog left open after the last
    // step is ended so that the test fails instead of hanging.
    template <typename F>
    auto Executer(F action)
    {
        m_tics = 0;
        const UINT_PTR minuterie = SetTimer(nullptr, 0, 10, &PiloteDialogue::Tic);
        struct Arret {
            UINT_PTR id;
            ~Arret() { KillTimer(nullptr, id); }
        } arret{minuterie};
        return action();
    }

    const std::vector<BoiteAffichee>& Boites() const { return m_boites; }
    bool EtapesFinies() const { return m_etapes.empty(); }

    // A dialog of this thread that holds a control with this id, or null.
    static HWND Dialogue(int idControle)
    {
        Recherche r{idControle, nullptr};
        EnumThreadWindows(GetCurrentThreadId(), &PiloteDialogue::Chercher, reinterpret_cast<LPARAM>(&r));
        return r.trouve;
    }

private:
    struct Recherche {
        int id;
        HWND trouve;
    };
    static BOOL CALLBACK Chercher(HWND h, LPARAM l)
    {
        auto* r = reinterpret_cast<Recherche*>(l);
        if (GetDlgItem(h, r->id)) {
            r->trouve = h;
            return FALSE;
        }
        return TRUE;
    }
    static BOOL CALLBACK Terminer(HWND h, LPARAM)
    {
        char classe[16] = "";
        GetClassNameA(h, classe, sizeof classe);
        if (std::string(classe) == "#32770")
            EndDialog(h, -2);
        return TRUE;
    }
    static void CALLBACK Tic(HWND, UINT, UINT_PTR, DWORD)
    {
        PiloteDialogue* p = s_actif;
        if (!p || p->m_dansEtape)
            return;
        if (!p->m_etapes.empty()) {
            auto etape = std::move(p->m_etapes.front());
            p->m_etapes.pop_front();
            p->m_dansEtape = true;
            etape();
            p->m_dansEtape = false;
            return;
        }
        if (++p->m_tics == 300) {
            ADD_FAILURE() << "a dialog stayed open after the last step";
            EnumThreadWindows(GetCurrentThreadId(), &PiloteDialogue::Terminer, 0);
            p->m_tics = 0;
        }
    }

    static inline PiloteDialogue* s_actif = nullptr;
    std::deque<std::function<void()>> m_etapes;
    std::deque<int> m_reponses;
    std::vector<BoiteAffichee> m_boites;
    RepondeurMessages m_ancien;
    int m_tics = 0;
    bool m_dansEtape = false;
};

// Keys and clicks as a teacher makes them: posted to the control, through the dialog's loop.
inline void Touche(HWND controle, UINT touche)
{
    SetFocus(controle);
    PostMessageA(controle, WM_KEYDOWN, touche, 1);
    PostMessageA(controle, WM_KEYUP, touche, 0xC0000001);
}

// The help request that F1 gives a dialog.
inline void EnvoyerF1(HWND dialogue)
{
    HELPINFO info{};
    info.cbSize = sizeof info;
    info.iContextType = HELPINFO_WINDOW;
    info.hItemHandle = GetFocus();
    SendMessageA(dialogue, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
}

inline void Cliquer(HWND dialogue, int id)
{
    PostMessageA(GetDlgItem(dialogue, id), BM_CLICK, 0, 0);
}

inline std::string TexteDe(HWND fenetre)
{
    char t[1024] = "";
    GetWindowTextA(fenetre, t, sizeof t);
    return t;
}

inline std::vector<std::string> Lignes(HWND liste)
{
    std::vector<std::string> lignes;
    const int n = static_cast<int>(SendMessageA(liste, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
        char t[1024] = "";
        SendMessageA(liste, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(t));
        lignes.push_back(t);
    }
    return lignes;
}

inline std::vector<int> Selection(HWND liste)
{
    std::vector<int> choisis;
    const int n = static_cast<int>(SendMessageA(liste, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i)
        if (SendMessageA(liste, LB_GETSEL, static_cast<WPARAM>(i), 0) > 0)
            choisis.push_back(i);
    return choisis;
}
