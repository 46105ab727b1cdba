// Every label and button text of the three dialogs shows whole in its control, with the font that
// the templates name as Wine draws it in the test prefix. A prefix without the classic bitmap
// "MS Sans Serif" draws a wider font and cuts "Veuillez entrer le mot de passe :" short.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/Ressources.h"

namespace {

struct TexteTrop {
    std::string texte;
    int largeurTexte, largeurControle;
};

struct Mesure {
    std::string police;
    std::vector<TexteTrop> tropLongs;
    int controlesMesures = 0;
};

BOOL CALLBACK Mesurer(HWND controle, LPARAM l)
{
    auto* m = reinterpret_cast<Mesure*>(l);
    char classe[32] = "", texte[256] = "";
    GetClassNameA(controle, classe, sizeof classe);
    GetWindowTextA(controle, texte, sizeof texte);
    const std::string c = classe;
    const LONG style = GetWindowLongA(controle, GWL_STYLE);
    const bool bouton = c == "Button" && (style & BS_TYPEMASK) <= BS_DEFPUSHBUTTON;
    if ((c != "Static" && !bouton) || texte[0] == '\0')
        return TRUE;
    RECT client;
    GetClientRect(controle, &client);
    HDC dc = GetDC(controle);
    HGDIOBJ ancienne = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(controle, WM_GETFONT, 0, 0)));
    RECT r = {0, 0, 0, 0};
    DrawTextA(dc, texte, -1, &r, DT_CALCRECT | DT_SINGLELINE);
    SelectObject(dc, ancienne);
    ReleaseDC(controle, dc);
    ++m->controlesMesures;
    if (r.right > client.right)
        m->tropLongs.push_back({texte, int(r.right), int(client.right)});
    return TRUE;
}

INT_PTR CALLBACK ProcedureMesure(HWND dialogue, UINT message, WPARAM, LPARAM l)
{
    if (message != WM_INITDIALOG)
        return FALSE;
    auto* m = reinterpret_cast<Mesure*>(l);
    HDC dc = GetDC(dialogue);
    HGDIOBJ ancienne = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(dialogue, WM_GETFONT, 0, 0)));
    char nom[LF_FACESIZE] = "";
    GetTextFaceA(dc, sizeof nom, nom);
    m->police = nom;
    SelectObject(dc, ancienne);
    ReleaseDC(dialogue, dc);
    EnumChildWindows(dialogue, &Mesurer, l);
    EndDialog(dialogue, 1);
    return TRUE;
}

TEST(TextesDialogues, ChaqueTexteTientDansSonControle)
{
    const struct {
        int gabarit;
        int controles;  // labels and push buttons with a text
    } gabarits[] = {{IDD_BANQUES_COURS, 3}, {IDD_BANQUE_MOTS, 9}, {IDD_MOT_DE_PASSE, 3}};
    for (const auto& g : gabarits) {
        SCOPED_TRACE("dialog " + std::to_string(g.gabarit));
        Mesure m;
        ASSERT_EQ(DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(g.gabarit), nullptr, &ProcedureMesure,
                                  reinterpret_cast<LPARAM>(&m)),
                  1);
        EXPECT_EQ(m.police, "MS Sans Serif");
        EXPECT_EQ(m.controlesMesures, g.controles);
        for (const TexteTrop& t : m.tropLongs)
            ADD_FAILURE() << '"' << t.texte << "\" is " << t.largeurTexte << " px wide in a control of "
                          << t.largeurControle << " px";
    }
}

}  // namespace
