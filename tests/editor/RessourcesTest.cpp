// The dialog templates, icon and string table that vocabox carries, read back from the
// resources of the test program (which links the same resource scripts).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/Ressources.h"

namespace {

// Holds a control as read by Lire and also an expected one written in a test's table. The tables
// fill it by position, so the field order must match theirs.
struct Controle {
    int id;
    WORD classe;  // 0x80 button, 0x81 edit, 0x82 static, 0x83 list box
    std::string texte;
    short x, y, cx, cy;
    // In an expected control these are the bits that must be set, not the whole style; 0 asks for
    // none.
    DWORD style;
};

// What Lire extracts from one template. The font size and name stay 0 and empty when the template
// has no DS_SETFONT.
struct Modele {
    DWORD style;
    short cx, cy;
    std::string legende;
    WORD taillePolice;
    std::string police;
    std::vector<Controle> controles;
};

// Reads the zero-terminated wide string at p and leaves p just after its terminator, so that
// successive calls walk through the template's consecutive fields.
std::string En1252(const WCHAR*& p)
{
    std::wstring w;
    while (*p)
        w += *p++;
    // The terminator is skipped for an empty string too, which therefore takes one word.
    ++p;
    // WideCharToMultiByte fails on a length of 0, so an empty string never reaches it.
    if (w.empty())
        return "";
    std::string s(w.size() * 2, '\0');
    const int n = WideCharToMultiByte(1252, 0, w.data(), static_cast<int>(w.size()), &s[0],
                                      static_cast<int>(s.size()), nullptr, nullptr);
    s.resize(static_cast<size_t>(n));
    return s;
}

// Skips or reads a name-or-ordinal field; the ordinal, or 0 for a string.
WORD NomOuOrdinal(const WCHAR*& p, std::string* texte = nullptr)
{
    // 0xFFFF announces an ordinal in the next word, two words in all. Anything else is a string,
    // and a first word of 0 is simply the empty one.
    if (*p == 0xFFFF) {
        const WORD o = p[1];
        p += 2;
        return o;
    }
    // Read even when the caller wants no text, because the reading is what moves p to the next
    // field.
    const std::string s = En1252(p);
    if (texte)
        *texte = s;
    return 0;
}

// Walks the template in memory order: fixed header, menu, class, caption, font, then the controls.
// Each field starts where the previous one ended, so none can be skipped without being read.
Modele Lire(int id)
{
    Modele m{};
    HRSRC r = FindResourceA(nullptr, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(5));  // RT_DIALOG
    EXPECT_NE(r, nullptr) << id;
    // EXPECT_NE does not stop the function; the empty model returned here then fails the caller's
    // comparisons.
    if (!r)
        return m;
    auto* t = static_cast<const DLGTEMPLATE*>(LockResource(LoadResource(nullptr, r)));
    m.style = t->style;
    m.cx = t->cx;
    m.cy = t->cy;
    auto* p = reinterpret_cast<const WCHAR*>(t + 1);
    NomOuOrdinal(p);  // menu
    NomOuOrdinal(p);  // class
    m.legende = En1252(p);
    // The size and font name are present only with this style; reading them without it would take
    // the first control's data for a font.
    if (t->style & DS_SETFONT) {
        m.taillePolice = *p++;
        m.police = En1252(p);
    }
    for (int i = 0; i < t->cdit; ++i) {
        auto adresse = reinterpret_cast<ULONG_PTR>(p);
        // Each control starts on a 4-byte boundary, while the strings before it end on any even
        // address: 0x1012 becomes 0x1014, and 0x1014 stays.
        adresse = (adresse + 3) & ~static_cast<ULONG_PTR>(3);
        auto* it = reinterpret_cast<const DLGITEMTEMPLATE*>(adresse);
        Controle c{};
        // The id is an unsigned word; through short, 0xFFFF becomes the -1 that the tables use,
        // and ids such as 1009 are unchanged.
        c.id = static_cast<short>(it->id);
        c.x = it->x;
        c.y = it->y;
        c.cx = it->cx;
        c.cy = it->cy;
        c.style = it->style;
        p = reinterpret_cast<const WCHAR*>(it + 1);
        c.classe = NomOuOrdinal(p);
        NomOuOrdinal(p, &c.texte);
        const WORD extra = *p++;
        // The count is in bytes, hence the step through a BYTE pointer rather than a WCHAR one.
        p = reinterpret_cast<const WCHAR*>(reinterpret_cast<const BYTE*>(p) + extra);
        m.controles.push_back(c);
    }
    return m;
}

// Serves both as the expected frame and, with WS_VISIBLE, as the mask of the style bits that
// VerifierModele compares.
const DWORD StyleCadre = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

// Compares controls index by index, so the tables must follow the template's own order.
void VerifierModele(int id, DWORD style, short cx, short cy, const std::string& legende,
                    const std::vector<Controle>& attendus)
{
    const Modele m = Lire(id);
    EXPECT_EQ(m.style & (StyleCadre | WS_VISIBLE), style) << id;
    EXPECT_EQ(m.cx, cx);
    EXPECT_EQ(m.cy, cy);
    EXPECT_EQ(m.legende, legende);
    EXPECT_EQ(m.taillePolice, 8);
    EXPECT_EQ(m.police, "MS Sans Serif");
    // Must stop here on a mismatch, since the loop indexes both lists with one counter.
    ASSERT_EQ(m.controles.size(), attendus.size()) << id;
    for (size_t i = 0; i < attendus.size(); ++i) {
        const Controle& a = attendus[i];
        const Controle& c = m.controles[i];
        SCOPED_TRACE("template " + std::to_string(id) + ", control " + std::to_string(i));
        EXPECT_EQ(c.id, a.id);
        EXPECT_EQ(c.classe, a.classe);
        EXPECT_EQ(c.texte, a.texte);
        EXPECT_EQ(c.x, a.x);
        EXPECT_EQ(c.y, a.y);
        EXPECT_EQ(c.cx, a.cx);
        EXPECT_EQ(c.cy, a.cy);
        // Passes when the control has further bits; a style that must be absent needs a check of
        // its own.
        EXPECT_EQ(c.style & a.style, a.style);
        EXPECT_TRUE(c.style & WS_VISIBLE);
        if (a.classe == 0x80) {  // the kind of button is exact
            // The low four bits are a number, not flags. BS_PUSHBUTTON is 0, so the subset test
            // above would accept a BS_DEFPUSHBUTTON (1) in its place.
            EXPECT_EQ(c.style & 0xF, a.style & 0xF);
        }
    }
}

TEST(Ressources, DialoguePrincipal129)
{
    // Literals are split after a hex escape when the next letter is itself a hex digit: unsplit,
    // \xE9 followed by "es" would be read as \xE9e.
    VerifierModele(IDD_BANQUES_COURS, StyleCadre | WS_VISIBLE, 280, 102, "Dactylune - Banque de mots",
                   {
                       {-1, 0x82, "Liste des banque de mots associ\xE9" "es \xE0 un cours :", 6, 7, 169, 8, 0},
                       {1009, 0x83, "", 3, 17, 217, 82, LBS_SORT | LBS_NOTIFY | WS_VSCROLL | WS_BORDER},
                       {1007, 0x80, "&Modifier", 225, 18, 50, 14, BS_DEFPUSHBUTTON},
                       {IDOK, 0x80, "&Quitter", 225, 38, 50, 14, BS_PUSHBUTTON},
                   });
    const Modele m = Lire(IDD_BANQUES_COURS);
    // The ASSERT inside VerifierModele leaves only that function, so the size is checked again
    // before indexing.
    ASSERT_EQ(m.controles.size(), 4u);
    EXPECT_EQ(m.controles[1].style & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL), 0u);  // single selection
}

TEST(Ressources, DialogueBanque131)
{
    VerifierModele(IDD_BANQUE_MOTS, StyleCadre, 259, 186, "Dactylune - Banque de mots",
                   {
                       {-1, 0x82, "Banque de mots : ", 10, 5, 59, 11, 0},
                       {1017, 0x82, "Static", 69, 5, 177, 8, 0},
                       {-1, 0x82, "Liste des mots de la banque :", 9, 18, 95, 8, 0},
                       {1000, 0x83, "", 10, 29, 116, 151,
                        LBS_SORT | LBS_EXTENDEDSEL | LBS_WANTKEYBOARDINPUT | LBS_NOTIFY | WS_VSCROLL | WS_BORDER},
                       {-1, 0x80, "\xC9" "diter", 129, 28, 124, 92, BS_GROUPBOX},
                       {1001, 0x81, "", 137, 41, 107, 14, ES_AUTOHSCROLL | WS_BORDER},
                       {1004, 0x80, "Ins\xE9rer le mot dans la liste", 141, 59, 100, 14, BS_PUSHBUTTON},
                       {1002, 0x80, "\xC9" "diter le mot s\xE9lectionn\xE9", 141, 79, 100, 14, BS_PUSHBUTTON},
                       {1003, 0x80, "Supprimer la s\xE9lection", 141, 99, 100, 14, BS_PUSHBUTTON},
                       {1005, 0x80, "R\xE9" "cup\xE9rer la liste originale", 142, 145, 100, 14, BS_PUSHBUTTON},
                       {1006, 0x80, "Fermer", 142, 166, 45, 14, BS_PUSHBUTTON},
                       {1010, 0x80, "Aide", 195, 166, 45, 14, BS_PUSHBUTTON},
                   });
    // Enter and Escape reach a dialog as IDOK and IDCANCEL; no control here may carry either id,
    // the close button being 1006.
    for (const Controle& c : Lire(IDD_BANQUE_MOTS).controles) {
        EXPECT_NE(c.id, IDOK);
        EXPECT_NE(c.id, IDCANCEL);
    }
}

TEST(Ressources, DialogueMotDePasse132)
{
    VerifierModele(IDD_MOT_DE_PASSE, StyleCadre, 149, 57, "Mot de passe",
                   {
                       {-1, 0x82, "Veuillez entrer le mot de passe :", 7, 7, 102, 8, 0},
                       {1018, 0x81, "", 7, 16, 135, 12, ES_PASSWORD | ES_AUTOHSCROLL | WS_BORDER},
                       {IDOK, 0x80, "&Acc\xE9" "der", 35, 36, 49, 14, BS_DEFPUSHBUTTON},
                       {IDCANCEL, 0x80, "A&nnuler", 93, 36, 49, 14, BS_PUSHBUTTON},
                   });
}

TEST(Ressources, IconeEtChaines)
{
    EXPECT_NE(LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_VOCABOX)), nullptr);
    const struct {
        UINT id;
        const char* texte;
    } chaines[] = {
        {128, "Voulez-vous supprimer le mot s\xE9lectionn\xE9 ?"},
        {131, "D\xE9sirez-vous enregistrer vos modifications ?"},
        {136, "Mot de passe invalide."},
        {137, "\xC9" "diteur de banque de mots"},
    };
    for (const auto& c : chaines) {
        // Starts empty, so an id absent from the string table shows up as a text mismatch.
        char t[1024] = "";
        // LoadStringA converts to the ANSI code page in force, unlike En1252, so the accented
        // bytes expected above presume 1252.
        LoadStringA(GetModuleHandleA(nullptr), c.id, t, sizeof t);
        EXPECT_EQ(std::string(t), c.texte) << c.id;
    }
}

}  // namespace
