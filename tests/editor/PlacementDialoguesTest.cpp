// Where the dialogs open: centred over their owner, or over the screen's work area when they have
// none, kept inside the work area; a dialog that places itself while it opens stays there.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "classlib/Dialog.h"
#include "editor/DlgBanquesCours.h"
#include "editor/DlgMotDePasse.h"
#include "editor/Ressources.h"
#include "tests/editor/InstallationEssai.h"
#include "tests/editor/PiloteDialogue.h"

namespace {

using essai_editeur::InstallationEssai;
using essai_editeur::ListeDlm;

RECT Rectangle(HWND fenetre)
{
    RECT r{};
    GetWindowRect(fenetre, &r);
    return r;
}

RECT ZoneDeTravail()
{
    RECT r{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &r, 0);
    return r;
}

std::string Texte(const RECT& r)
{
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")-(" + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + ")";
}

// The centres of the two rectangles, within a pixel (odd sizes are halved down).
void VerifierCentre(const RECT& r, const RECT& sur)
{
    EXPECT_NEAR(r.left + r.right, sur.left + sur.right, 2) << Texte(r) << " over " << Texte(sur);
    EXPECT_NEAR(r.top + r.bottom, sur.top + sur.bottom, 2) << Texte(r) << " over " << Texte(sur);
}

TEST(PlacementDialogues, MotDePasseSansProprietaireAuCentreDeLEcran)
{
    PiloteDialogue pilote;
    pilote.Etape([] {
        HWND d = PiloteDialogue::Dialogue(IDC_MOT_DE_PASSE);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(GetWindow(d, GW_OWNER), nullptr);
        // The null driver's screen too is far larger than the dialog.
        const RECT r = Rectangle(d), zone = ZoneDeTravail();
        ASSERT_LT(2 * (r.right - r.left), zone.right - zone.left) << Texte(zone);
        ASSERT_LT(2 * (r.bottom - r.top), zone.bottom - zone.top) << Texte(zone);
        VerifierCentre(r, zone);
        Cliquer(d, IDCANCEL);
    });
    CDlgMotDePasse dialogue(nullptr);
    EXPECT_EQ(pilote.Executer([&] { return dialogue.DoModal(); }), IDCANCEL);
    EXPECT_TRUE(pilote.EtapesFinies());
}

// The main dialog, and the word-bank dialog that it owns, opened by a double click on a line.
class PlacementBanques : public InstallationEssai {
protected:
    void SetUp() override
    {
        InstallationEssai::SetUp();
        Modele("a.dms", "Anglais", "anglais");
        EcrireFichierEntier(Banque("anglais") + ".dlm", ListeDlm({"cat"}));
    }

    // Runs the main dialog; `avant` is given the main dialog before the word-bank dialog opens,
    // `verifier` both dialogs once it has opened.
    void Ouvrir(std::function<void(HWND)> avant, std::function<void(HWND, HWND)> verifier)
    {
        HWND principal = nullptr;
        m_pilote.Etape([&] {
            principal = PiloteDialogue::Dialogue(IDC_LISTE_BANQUES);
            ASSERT_NE(principal, nullptr);
            avant(principal);
            HWND liste = GetDlgItem(principal, IDC_LISTE_BANQUES);
            RECT r;
            SendMessageA(liste, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&r));
            const LPARAM point = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
            PostMessageA(liste, WM_LBUTTONDOWN, MK_LBUTTON, point);
            PostMessageA(liste, WM_LBUTTONUP, 0, point);
            PostMessageA(liste, WM_LBUTTONDBLCLK, MK_LBUTTON, point);
            PostMessageA(liste, WM_LBUTTONUP, 0, point);
        });
        m_pilote.Etape([&] {
            HWND banque = PiloteDialogue::Dialogue(IDC_LISTE_MOTS);
            ASSERT_NE(banque, nullptr) << "the word-bank dialog did not open";
            verifier(principal, banque);
            Cliquer(banque, IDC_FERMER);
        });
        m_pilote.Etape([&] { Cliquer(principal, IDOK); });
        CDlgBanquesCours dialogue(nullptr);
        m_pilote.Executer([&] { return dialogue.DoModal(); });
        EXPECT_TRUE(m_pilote.EtapesFinies());
    }

    PiloteDialogue m_pilote;
};

TEST_F(PlacementBanques, PrincipalAuCentreDeLEcranEtBanqueAuCentreDuPrincipal)
{
    RECT principalAvant{};
    Ouvrir([&](HWND principal) { principalAvant = Rectangle(principal); },
           [&](HWND principal, HWND banque) {
               EXPECT_EQ(GetWindow(principal, GW_OWNER), nullptr);
               VerifierCentre(principalAvant, ZoneDeTravail());
               EXPECT_EQ(GetWindow(banque, GW_OWNER), principal);
               VerifierCentre(Rectangle(banque), Rectangle(principal));
           });
}

// An owner near an edge of the screen: the word-bank dialog is moved back inside the work area,
// against that edge; a minimised owner gives the centre of the screen.
TEST_F(PlacementBanques, BanqueGardeeDansLaZoneDeTravail)
{
    const RECT zone = ZoneDeTravail();
    enum Bord { Aucun, HautGauche, BasDroite };
    const struct {
        const char* cas;
        int x, y;  // where the main dialog is put; INT_MIN: minimised
        Bord bord;
    } cas[] = {
        {"beyond the top-left corner", zone.left - 150, zone.top - 100, HautGauche},
        {"near the bottom-right corner", zone.right - 120, zone.bottom - 60, BasDroite},
        {"minimised", INT_MIN, INT_MIN, Aucun},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        Ouvrir(
            [&](HWND principal) {
                if (c.x == INT_MIN)
                    ShowWindow(principal, SW_MINIMIZE);
                else
                    SetWindowPos(principal, nullptr, c.x, c.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
            },
            [&](HWND, HWND banque) {
                const RECT r = Rectangle(banque);
                if (c.bord == Aucun)
                    VerifierCentre(r, zone);
                if (c.bord == HautGauche) {
                    EXPECT_EQ(r.left, zone.left) << Texte(r);
                    EXPECT_EQ(r.top, zone.top) << Texte(r);
                }
                if (c.bord == BasDroite) {
                    EXPECT_EQ(r.right, zone.right) << Texte(r);
                    EXPECT_EQ(r.bottom, zone.bottom) << Texte(r);
                }
            });
    }
}

// A dialog that moves itself in its OnInitDialog.
class DlgPlaceLuiMeme : public CDialog {
public:
    DlgPlaceLuiMeme(CWnd* parent, POINT place) : CDialog(IDD_MOT_DE_PASSE, parent), m_place(place) {}

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        SetWindowPos(m_hWnd, nullptr, m_place.x, m_place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        return TRUE;
    }

private:
    POINT m_place;
};

TEST(PlacementDialogues, DialoguePlaceParSonInitialisationResteOuIlEstMis)
{
    // A visible owner of its own, well away from where the dialog puts itself.
    HWND proprietaire = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 500, 400, 300, 200, nullptr,
                                        nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(proprietaire, nullptr);
    CWnd fenetreProprietaire;
    fenetreProprietaire.Attach(proprietaire);
    for (CWnd* parent : {static_cast<CWnd*>(nullptr), &fenetreProprietaire}) {
        SCOPED_TRACE(parent ? "with an owner" : "without an owner");
        PiloteDialogue pilote;
        pilote.Etape([] {
            HWND d = PiloteDialogue::Dialogue(IDC_MOT_DE_PASSE);
            ASSERT_NE(d, nullptr);
            const RECT r = Rectangle(d);
            EXPECT_EQ(r.left, 37) << Texte(r);
            EXPECT_EQ(r.top, 45) << Texte(r);
            Cliquer(d, IDCANCEL);
        });
        DlgPlaceLuiMeme dialogue(parent, POINT{37, 45});
        EXPECT_EQ(pilote.Executer([&] { return dialogue.DoModal(); }), IDCANCEL);
        EXPECT_TRUE(pilote.EtapesFinies());
    }
    fenetreProprietaire.Detach();
    DestroyWindow(proprietaire);
}

}  // namespace
