// Costs of vocabox at scale, each beside a floor measured in the same run: a program that does
// only the unavoidable work on the same fixture (made here with the project's own code).
//   main dialog filled with 1,000 (and, with --10000, 10,000) course models, and its list filled
//   again after a word-bank dialog closes;
//   banks of 100,000 and 200,000 words in random order opened, and a saved (sorted) one, and
//   two banks of 200,000 lines that all compare equal (case variants of one long word; one word
//   with soft hyphens here and there);
//   the dialog's own save of a 200,000-word bank (closed with "Oui");
//   one word inserted into a 1,000- and a 100,000-word bank, 1,000 and 10,000 selected words
//   deleted; 1,000,000 French words and 1,000,000 long words saved.
// The real dialogs run modally, driven by a thread timer as the tests drive them.
// Usage: bench_vocabox [--10000] [CASE ...]   CASE: liste1000 liste10000 ouvrir fermer inserer
//        supprimer enregistrer (all but liste10000 when none is named)
// The product's registry values of the current user are set for the run and put back after it.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "classlib/BoiteMessage.h"
#include "editor/DlgBanqueMots.h"
#include "editor/DlgBanquesCours.h"
#include "editor/EnregistrementBanque.h"
#include "editor/ModeleCours.h"
#include "editor/Ressources.h"
#include "tests/common/RepertoireTemporaire.h"

namespace {

const char CheminProduit[] = "SOFTWARE\\ABV\\Dactylune Cadet\\3.0";

// ---------------------------------------------------------------- time

double Maintenant()
{
    static LARGE_INTEGER f = [] {
        LARGE_INTEGER q;
        QueryPerformanceFrequency(&q);
        return q;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return double(t.QuadPart) / double(f.QuadPart);
}

double Mediane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// Median of up to `fois` runs of an action that answers its own duration in seconds; no new
// run starts once the runs have taken `budget` seconds.
double Mesurer(int fois, const std::function<double()>& action, double budget = 15)
{
    std::vector<double> t;
    double total = 0;
    for (int i = 0; i < fois && total < budget; ++i) {
        t.push_back(action());
        total += t.back();
    }
    return Mediane(t);
}

std::string Duree(double s)
{
    char t[32];
    if (s >= 1)
        std::snprintf(t, sizeof t, "%.2f s", s);
    else if (s >= 1e-3)
        std::snprintf(t, sizeof t, "%.2f ms", s * 1e3);
    else
        std::snprintf(t, sizeof t, "%.1f us", s * 1e6);
    return t;
}

void Ligne(const char* cas, double reel, double plancher)
{
    std::printf("%-44s %12s   floor %12s   ratio %6.1f\n", cas, Duree(reel).c_str(), Duree(plancher).c_str(),
                reel / plancher);
    std::fflush(stdout);
}

int g_erreurs = 0;

void Erreur(const std::string& texte)
{
    std::fprintf(stderr, "bench_vocabox: %s\n", texte.c_str());
    ++g_erreurs;
}

// ---------------------------------------------------------------- registry

// The values this run sets, put back as they were at the end.
class ValeursSauvees {
public:
    ValeursSauvees()
    {
        for (const char* nom : Noms) {
            Valeur v{nom, false, {}};
            HKEY cle;
            if (RegOpenKeyExA(HKEY_CURRENT_USER, CheminProduit, 0, KEY_READ, &cle) == ERROR_SUCCESS) {
                char t[4096];
                DWORD taille = sizeof t, type = 0;
                if (RegQueryValueExA(cle, nom, nullptr, &type, reinterpret_cast<BYTE*>(t), &taille) == ERROR_SUCCESS &&
                    type == REG_SZ) {
                    v.existe = true;
                    v.texte.assign(t, taille && t[taille - 1] == 0 ? taille - 1 : taille);
                }
                RegCloseKey(cle);
            }
            m_valeurs.push_back(v);
        }
        // No registry file is imported while the dialogs open.
        Effacer("CheminAccesFichierRegistres");
    }
    ~ValeursSauvees()
    {
        for (const Valeur& v : m_valeurs) {
            if (v.existe)
                Ecrire(v.nom, v.texte);
            else
                Effacer(v.nom);
        }
    }
    static void Ecrire(const char* nom, const std::string& texte)
    {
        HKEY cle;
        if (RegCreateKeyExA(HKEY_CURRENT_USER, CheminProduit, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &cle, nullptr) !=
            ERROR_SUCCESS)
            return;
        RegSetValueExA(cle, nom, 0, REG_SZ, reinterpret_cast<const BYTE*>(texte.c_str()),
                       static_cast<DWORD>(texte.size() + 1));
        RegCloseKey(cle);
    }
    static void Effacer(const char* nom)
    {
        HKEY cle;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, CheminProduit, 0, KEY_ALL_ACCESS, &cle) != ERROR_SUCCESS)
            return;
        RegDeleteValueA(cle, nom);
        RegCloseKey(cle);
    }

private:
    static constexpr const char* Noms[] = {"RepUsagers", "RepModeles",   "RepBanqueMots",
                                           "BanqueMots", "RepBase",      "NomFichierDL",
                                           "CheminAccesFichierRegistres"};
    struct Valeur {
        const char* nom;
        bool existe;
        std::string texte;
    };
    std::vector<Valeur> m_valeurs;
};

// ---------------------------------------------------------------- driving a modal dialog

// Steps run one per tick of a thread timer while the dialog's modal loop runs; message boxes
// are answered from a queue.
std::deque<std::function<void()>> g_etapes;
std::deque<int> g_reponses;
bool g_dansEtape = false;

void CALLBACK Tic(HWND, UINT, UINT_PTR, DWORD)
{
    if (g_dansEtape || g_etapes.empty())
        return;
    auto etape = std::move(g_etapes.front());
    g_etapes.pop_front();
    g_dansEtape = true;
    etape();
    g_dansEtape = false;
}

// Runs the modal dialog with the steps; answers the time from the call to the first step.
template <typename Dialogue>
double Executer(Dialogue& dialogue, std::vector<std::function<void()>> etapes)
{
    double debut = 0, premier = 0;
    g_etapes.clear();
    g_etapes.push_back([&] { premier = Maintenant(); });
    for (auto& e : etapes)
        g_etapes.push_back(std::move(e));
    const UINT_PTR minuterie = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &Tic);
    debut = Maintenant();
    dialogue.DoModal();
    KillTimer(nullptr, minuterie);
    if (!g_etapes.empty())
        Erreur("a dialog closed before its last step");
    g_etapes.clear();
    return premier - debut;
}

struct Recherche {
    int id;
    HWND h;
};

BOOL CALLBACK Chercher(HWND h, LPARAM l)
{
    auto* r = reinterpret_cast<Recherche*>(l);
    if (GetDlgItem(h, r->id)) {
        r->h = h;
        return FALSE;
    }
    return TRUE;
}

HWND DialogueDuFil(int idControle)
{
    Recherche r{idControle, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), &Chercher, reinterpret_cast<LPARAM>(&r));
    return r.h;
}

// A control's click, as its notification reaches the dialog.
void Commande(HWND dialogue, int id)
{
    SendMessageA(dialogue, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialogue, id)));
}

int Nombre(HWND liste)
{
    return static_cast<int>(SendMessageA(liste, LB_GETCOUNT, 0, 0));
}

// The floors' dialogs: the program's own templates, with a procedure that does nothing.
INT_PTR CALLBACK ProcedureVide(HWND, UINT message, WPARAM, LPARAM)
{
    return message == WM_INITDIALOG;
}

HWND CreerModele(int idModele)
{
    return CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(idModele), nullptr, &ProcedureVide, 0);
}

void Vider()
{
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&m);
        DispatchMessageA(&m);
    }
}

std::string LireTout(const std::string& chemin)
{
    std::string s;
    FILE* f = std::fopen(chemin.c_str(), "rb");
    if (!f)
        return s;
    std::fseek(f, 0, SEEK_END);
    const long n = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    s.resize(static_cast<size_t>(n > 0 ? n : 0));
    if (!s.empty() && std::fread(&s[0], 1, s.size(), f) != s.size())
        s.clear();
    std::fclose(f);
    return s;
}

bool MemesOctets(const std::string& a, const std::string& b)
{
    FILE* fa = std::fopen(a.c_str(), "rb");
    FILE* fb = std::fopen(b.c_str(), "rb");
    bool memes = fa && fb;
    std::vector<char> ta(1 << 20), tb(1 << 20);
    while (memes) {
        const size_t na = std::fread(ta.data(), 1, ta.size(), fa);
        const size_t nb = std::fread(tb.data(), 1, tb.size(), fb);
        if (na != nb || std::memcmp(ta.data(), tb.data(), na) != 0)
            memes = false;
        if (na == 0)
            break;
    }
    if (fa)
        std::fclose(fa);
    if (fb)
        std::fclose(fb);
    return memes;
}

// ---------------------------------------------------------------- words

// Distinct French-looking words: three consonant-vowel syllables (the number in base 150),
// then an ending picked from the number.
std::string MotFrancais(unsigned n)
{
    static const char consonnes[] = "bcdfglmnprstvzj";
    static const char voyelles[] = "aeiouy\xE9\xE8\xEA\xE0";
    static const char* const fins[] = {"", "s", "e", "er", "ent", "\xE9", "x", "on", "ille", "\xE7" "a"};
    std::string mot;
    unsigned v = n;
    for (int s = 0; s < 3; ++s) {
        const unsigned syllabe = v % 150;
        v /= 150;
        mot += consonnes[syllabe / 10];
        mot += voyelles[syllabe % 10];
    }
    mot += fins[(n * 7 + n / 13) % 10];
    return mot;
}

std::vector<std::string> MotsFrancais(unsigned nombre, unsigned decalage = 0)
{
    std::vector<std::string> mots;
    mots.reserve(nombre);
    for (unsigned i = 0; i < nombre; ++i)
        mots.push_back(MotFrancais(i + decalage));
    return mots;
}

// Words of 64 to 128 bytes over the 223 bytes 0x21 to 0xFF.
std::vector<std::string> MotsLongs(unsigned nombre)
{
    std::vector<std::string> mots;
    mots.reserve(nombre);
    unsigned graine = 12345;
    auto suivant = [&graine] {
        graine = graine * 1103515245u + 12345u;
        return graine >> 8;
    };
    for (unsigned i = 0; i < nombre; ++i) {
        std::string mot(64 + suivant() % 65, ' ');
        for (char& c : mot)
            c = static_cast<char>(0x21 + suivant() % 223);
        mots.push_back(std::move(mot));
    }
    return mots;
}

// ---------------------------------------------------------------- main dialog

struct Modeles {
    std::string dossier;
    std::map<std::string, std::string> ligneDuFichier;  // file name -> its line ("" when not listed)
};

// Models "Cours 00001" ...; they share 50 banks, and every tenth names a bank that does not exist.
Modeles FaireModeles(const std::string& dossier, const std::string& banques, int nombre)
{
    Modeles m{dossier, {}};
    CreateDirectoryA(dossier.c_str(), nullptr);
    for (int b = 0; b < 50; ++b) {
        char nom[16];
        std::snprintf(nom, sizeof nom, "banque%02d", b);
        const std::string base = banques + "\\" + nom;
        if (GetFileAttributesA((base + ".dlm").c_str()) == INVALID_FILE_ATTRIBUTES &&
            !EnregistrerBanque(base, MotsFrancais(20, unsigned(b) * 20)).empty())
            Erreur("cannot write the bank " + base);
    }
    for (int i = 1; i <= nombre; ++i) {
        char titre[32], banque[16];
        std::snprintf(titre, sizeof titre, "Cours %05d", i);
        if (i % 10 == 0)
            std::snprintf(banque, sizeof banque, "absente%02d", i % 50);
        else
            std::snprintf(banque, sizeof banque, "banque%02d", i % 50);
        CModeleCours modele;
        modele.FixerTitre(titre);
        modele.FixerNomBanqueMots(banque);
        const std::string fichier = modele.RetourneNomFichier() + ".dms";
        if (!modele.Sauvegarder(dossier + "\\" + fichier))
            Erreur("cannot write the model " + fichier);
        m.ligneDuFichier[fichier] = i % 10 == 0 ? "" : std::string(banque) + "[" + titre + "]";
    }
    return m;
}

// Floor: one pass over the folder, each model file read whole, its bank's word list looked up,
// its line (known from the fixture: no model parser) added to the program's own list with the
// redraw held, then the dialog shown and painted.
double PlancherListe(const Modeles& m, const std::string& banques, int& lignes)
{
    const double debut = Maintenant();
    HWND dlg = CreerModele(IDD_BANQUES_COURS);
    HWND liste = GetDlgItem(dlg, IDC_LISTE_BANQUES);
    SendMessageA(liste, WM_SETREDRAW, FALSE, 0);
    WIN32_FIND_DATAA d;
    HANDLE h = FindFirstFileA((m.dossier + "\\*.dms").c_str(), &d);
    size_t octets = 0;
    if (h != INVALID_HANDLE_VALUE) {
        do {
            octets += LireTout(m.dossier + "\\" + d.cFileName).size();
            const auto it = m.ligneDuFichier.find(d.cFileName);
            if (it == m.ligneDuFichier.end() || it->second.empty())
                continue;
            const std::string banque = it->second.substr(0, it->second.find('['));
            if (GetFileAttributesA((banques + "\\" + banque + ".dlm").c_str()) != INVALID_FILE_ATTRIBUTES)
                SendMessageA(liste, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(it->second.c_str()));
        } while (FindNextFileA(h, &d));
        FindClose(h);
    }
    SendMessageA(liste, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("dlbm1[Standard]"));
    SendMessageA(liste, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(liste, nullptr, TRUE);
    ShowWindow(dlg, SW_SHOW);
    UpdateWindow(dlg);
    const double fin = Maintenant();
    lignes = Nombre(liste);
    if (octets == 0)
        Erreur("the floor read no model");
    DestroyWindow(dlg);
    Vider();
    return fin - debut;
}

std::vector<std::string> LignesDe(HWND liste)
{
    std::vector<std::string> lignes;
    const int n = Nombre(liste);
    lignes.reserve(static_cast<size_t>(n > 0 ? n : 0));
    std::vector<char> t;
    for (int i = 0; i < n; ++i) {
        t.assign(static_cast<size_t>(SendMessageA(liste, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0)) + 1, '\0');
        const LRESULT lus = SendMessageA(liste, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(t.data()));
        lignes.emplace_back(t.data(), static_cast<size_t>(lus > 0 ? lus : 0));
    }
    return lignes;
}

// Floor of the refill: the program's dialog shown and painted with its list, then, timed, the
// same one pass over the models folder as the first fill's floor into the emptied list with the
// redraw held, the line selected again and the dialog painted.
double PlancherListeApres(const Modeles& m, const std::string& banques, int choisie, int& lignes)
{
    HWND dlg = CreerModele(IDD_BANQUES_COURS);
    HWND liste = GetDlgItem(dlg, IDC_LISTE_BANQUES);
    auto remplir = [&] {
        SendMessageA(liste, WM_SETREDRAW, FALSE, 0);
        SendMessageA(liste, LB_RESETCONTENT, 0, 0);
        WIN32_FIND_DATAA d;
        HANDLE h = FindFirstFileA((m.dossier + "\\*.dms").c_str(), &d);
        if (h != INVALID_HANDLE_VALUE) {
            do {
                LireTout(m.dossier + "\\" + d.cFileName);
                const auto it = m.ligneDuFichier.find(d.cFileName);
                if (it == m.ligneDuFichier.end() || it->second.empty())
                    continue;
                const std::string banque = it->second.substr(0, it->second.find('['));
                if (GetFileAttributesA((banques + "\\" + banque + ".dlm").c_str()) != INVALID_FILE_ATTRIBUTES)
                    SendMessageA(liste, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(it->second.c_str()));
            } while (FindNextFileA(h, &d));
            FindClose(h);
        }
        SendMessageA(liste, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("dlbm1[Standard]"));
        SendMessageA(liste, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(liste, nullptr, TRUE);
    };
    remplir();
    ShowWindow(dlg, SW_SHOW);
    UpdateWindow(dlg);
    Vider();
    const double debut = Maintenant();
    remplir();
    SendMessageA(liste, LB_SETCURSEL, static_cast<WPARAM>(choisie), 0);
    UpdateWindow(dlg);
    const double fin = Maintenant();
    lignes = Nombre(liste);
    DestroyWindow(dlg);
    Vider();
    return fin - debut;
}

// The main dialog, which notes when a click on "&Modifier" has been handled to the end (the
// word-bank dialog run, the list filled again and painted).
class CDlgBanquesCoursMesure : public CDlgBanquesCours {
public:
    double m_fin = 0;

protected:
    BOOL OnCmdMsg(UINT id, UINT code) override
    {
        const BOOL traite = CDlgBanquesCours::OnCmdMsg(id, code);
        if (id == IDC_MODIFIER && code == BN_CLICKED) {
            UpdateWindow(m_hWnd);
            m_fin = Maintenant();
        }
        return traite;
    }
};

void CasListe(const std::string& racine, const std::string& banques, int nombre)
{
    const Modeles m = FaireModeles(racine + "\\Modeles" + std::to_string(nombre), banques, nombre);
    ValeursSauvees::Ecrire("RepModeles", m.dossier);
    int lignesPlancher = 0, lignesReelles = -1;
    const double plancher = Mesurer(3, [&] { return PlancherListe(m, banques, lignesPlancher); });
    const double reel = Mesurer(3, [&] {
        CDlgBanquesCours dialogue(nullptr);
        return Executer(dialogue, {[&] {
                            const HWND dlg = DialogueDuFil(IDC_LISTE_BANQUES);
                            lignesReelles = Nombre(GetDlgItem(dlg, IDC_LISTE_BANQUES));
                            EndDialog(dlg, 0);
                        }});
    });
    if (lignesReelles != lignesPlancher)
        Erreur("the main dialog lists " + std::to_string(lignesReelles) + " lines, the floor " +
               std::to_string(lignesPlancher));
    const std::string cas = "main dialog filled, " + std::to_string(nombre) + " models";
    Ligne(cas.c_str(), reel, plancher);

    // The list filled again after a word-bank dialog closes: from the click on "Fermer" to the
    // main dialog painted with the line selected again.
    int choisie = -1, lignesPlancherApres = 0;
    std::vector<std::string> lignesApres;
    const double plancherApres = Mesurer(3, [&] { return PlancherListeApres(m, banques, 3, lignesPlancherApres); });
    const double apres = Mesurer(3, [&] {
        CDlgBanquesCoursMesure dialogue;
        double debut = 0;
        Executer(dialogue, {
                             [&] {
                                 const HWND dlg = DialogueDuFil(IDC_LISTE_BANQUES);
                                 SendMessageA(GetDlgItem(dlg, IDC_LISTE_BANQUES), LB_SETCURSEL, 3, 0);
                                 PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDC_MODIFIER, BN_CLICKED),
                                              reinterpret_cast<LPARAM>(GetDlgItem(dlg, IDC_MODIFIER)));
                             },
                             [&] {
                                 const HWND banque = DialogueDuFil(IDC_LISTE_MOTS);
                                 if (!banque)
                                     Erreur("the word-bank dialog did not open");
                                 debut = Maintenant();
                                 Commande(banque, IDC_FERMER);
                             },
                             [&] {
                                 const HWND dlg = DialogueDuFil(IDC_LISTE_BANQUES);
                                 const HWND liste = GetDlgItem(dlg, IDC_LISTE_BANQUES);
                                 lignesApres = LignesDe(liste);
                                 choisie = static_cast<int>(SendMessageA(liste, LB_GETCURSEL, 0, 0));
                                 EndDialog(dlg, 0);
                             },
                         });
        return dialogue.m_fin - debut;
    });
    if (static_cast<int>(lignesApres.size()) != lignesPlancher || lignesPlancherApres != lignesPlancher || choisie != 3)
        Erreur("after the bank closed the main dialog lists " + std::to_string(lignesApres.size()) +
               " lines with line " + std::to_string(choisie) + " selected");
    const std::string casApres = "main list refilled after a bank closes, " + std::to_string(nombre);
    Ligne(casApres.c_str(), apres, plancherApres);
    Ligne("  the same against the dialog's first fill", apres, reel);
}

// ---------------------------------------------------------------- word-bank dialog

const unsigned MotsBanque = 100000;

double PlancherEnregistrement(const std::string& base, const std::vector<std::string>& mots);
void SupprimerBanque(const std::string& base);
void ChoisirEparpilles(HWND liste, int n);

// Sort keys of lines, made once each as the list box's comparison weighs them (LCMapStringW,
// without regard to case, on the list box's locale), in one buffer.
struct ClesPlancher {
    std::vector<unsigned char> octets;
    std::vector<size_t> debuts;
    void Faire(const std::vector<const char*>& lignes, LCID locale)
    {
        octets.clear();
        debuts.assign(1, 0);
        std::vector<wchar_t> texte;
        std::vector<unsigned char> cle(4096);
        for (const char* ligne : lignes) {
            const int n = static_cast<int>(std::strlen(ligne));
            texte.resize(static_cast<size_t>(n) + 1);
            texte[static_cast<size_t>(n ? MultiByteToWideChar(CP_ACP, 0, ligne, n, texte.data(), n) : 0)] = L'\0';
            auto faire = [&] {
                return LCMapStringW(locale, LCMAP_SORTKEY | NORM_IGNORECASE, texte.data(), -1,
                                    reinterpret_cast<LPWSTR>(cle.data()), static_cast<int>(cle.size()));
            };
            int taille = faire();
            if (taille == 0) {
                cle.resize(static_cast<size_t>(LCMapStringW(locale, LCMAP_SORTKEY | NORM_IGNORECASE, texte.data(), -1, nullptr, 0)) + 1);
                taille = faire();
            }
            if (taille <= 0)
                Erreur("the floor could not make a sort key");
            octets.insert(octets.end(), cle.data(), cle.data() + (taille > 0 ? taille : 0));
            debuts.push_back(octets.size());
        }
    }
    int Comparer(size_t a, size_t b) const
    {
        const size_t la = debuts[a + 1] - debuts[a], lb = debuts[b + 1] - debuts[b];
        const int c = std::memcmp(octets.data() + debuts[a], octets.data() + debuts[b], std::min(la, lb));
        return c != 0 ? c : la < lb ? -1 : la > lb ? 1 : 0;
    }
};

// Floor of the opening: the word list read whole and split, a sort key made once per line,
// the lines sorted by their keys with std::sort, then appended to the program's own list with
// storage reserved and the redraw held, then the dialog shown and painted. Answers the list's
// lines (taken after the timing).
double PlancherOuverture(const std::string& dlm, std::vector<std::string>& lignes)
{
    const double debut = Maintenant();
    HWND dlg = CreerModele(IDD_BANQUE_MOTS);
    HWND liste = GetDlgItem(dlg, IDC_LISTE_MOTS);
    std::string texte = LireTout(dlm);
    if (!texte.empty() && texte.back() != '\n')
        texte += '\n';
    std::vector<const char*> mots;
    size_t i = 0;
    while (i < texte.size()) {
        size_t fin = texte.find('\n', i);
        if (fin == std::string::npos)
            fin = texte.size();
        size_t n = fin - i;
        if (n && texte[i + n - 1] == '\r')
            --n;
        texte[i + n] = '\0';
        mots.push_back(&texte[i]);
        i = fin + 1;
    }
    ClesPlancher cles;
    cles.Faire(mots, static_cast<LCID>(SendMessageA(liste, LB_GETLOCALE, 0, 0)));
    std::vector<size_t> ordre(mots.size());
    for (size_t k = 0; k < ordre.size(); ++k)
        ordre[k] = k;
    std::sort(ordre.begin(), ordre.end(), [&cles](size_t a, size_t b) { return cles.Comparer(a, b) < 0; });
    SendMessageA(liste, WM_SETREDRAW, FALSE, 0);
    SendMessageA(liste, LB_INITSTORAGE, mots.size(), texte.size());
    for (const size_t k : ordre)
        SendMessageA(liste, LB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(mots[k]));
    SendMessageA(liste, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(liste, nullptr, TRUE);
    ShowWindow(dlg, SW_SHOW);
    UpdateWindow(dlg);
    const double fin = Maintenant();
    lignes = LignesDe(liste);
    DestroyWindow(dlg);
    Vider();
    return fin - debut;
}

// Whether two lists hold the same lines in the same order of their keys: lines of equal keys
// may stand in another order in each (the floor does not place them as the list box does).
bool MemesGroupes(std::vector<std::string> a, std::vector<std::string> b)
{
    if (a.size() != b.size())
        return false;
    std::vector<const char*> pa, pb;
    for (size_t k = 0; k < a.size(); ++k) {
        pa.push_back(a[k].c_str());
        pb.push_back(b[k].c_str());
    }
    ClesPlancher ca, cb;
    ca.Faire(pa, GetUserDefaultLCID());
    cb.Faire(pb, GetUserDefaultLCID());
    for (size_t k = 0; k < a.size(); ++k) {
        const size_t la = ca.debuts[k + 1] - ca.debuts[k], lb = cb.debuts[k + 1] - cb.debuts[k];
        if (la != lb || std::memcmp(ca.octets.data() + ca.debuts[k], cb.octets.data() + cb.debuts[k], la) != 0)
            return false;
        if (k > 0 && ca.Comparer(k - 1, k) > 0)
            return false;
    }
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

// Distinct words in random order.
std::vector<std::string> MotsAuHasard(unsigned nombre)
{
    std::vector<std::string> mots = MotsFrancais(nombre);
    unsigned graine = 4321;
    for (size_t i = mots.size(); i > 1; --i) {
        graine = graine * 1103515245u + 12345u;
        std::swap(mots[i - 1], mots[(graine >> 8) % i]);
    }
    return mots;
}

// The bank opened a few times in the dialog, the floor as many; the lines of both compared
// (with `egales`, lines of equal keys in any order).
void MesurerOuverture(const std::string& nom, const std::string& dlm, const char* cas, bool egales = false)
{
    std::vector<double> reels, planchers;
    std::vector<std::string> lignesPlancher, lignesReelles;
    for (int o = 0; o < 3; ++o) {
        planchers.push_back(PlancherOuverture(dlm, lignesPlancher));
        CDlgBanqueMots dialogue(nullptr, nom);
        reels.push_back(Executer(dialogue, {[&] {
                                     const HWND dlg = DialogueDuFil(IDC_LISTE_MOTS);
                                     lignesReelles = LignesDe(GetDlgItem(dlg, IDC_LISTE_MOTS));
                                     Commande(dlg, IDC_FERMER);
                                 }}));
    }
    if (egales ? !MemesGroupes(lignesReelles, lignesPlancher) : lignesReelles != lignesPlancher)
        Erreur(std::string(cas) + ": the dialog's lines are not the floor's (" + std::to_string(lignesReelles.size()) +
               " and " + std::to_string(lignesPlancher.size()) + ")");
    Ligne(cas, Mediane(reels), Mediane(planchers));
}

void CasOuverture(const std::string& banques, bool ouvrir, bool fermer)
{
    for (const unsigned nombre : {100000u, 200000u}) {
        const std::string nom = "hasard" + std::to_string(nombre / 1000) + "k";
        if (!EnregistrerBanque(banques + "\\" + nom, MotsAuHasard(nombre)).empty()) {
            Erreur("cannot write the bank " + nom);
            return;
        }
        if (ouvrir) {
            const std::string cas = "open a " + std::to_string(nombre / 1000) + ",000-word bank (random order)";
            MesurerOuverture(nom, banques + "\\" + nom + ".dlm", cas.c_str());
        }
    }
    if (ouvrir) {
        // Lines that all compare equal: case variants of one long word, and one word with soft
        // hyphens (which the comparison passes over) here and there.
        const std::string mot = "anticonstitutionnellementinterminablementextraordinairement";
        std::vector<std::string> casse, tirets;
        unsigned graine = 99;
        auto hasard = [&graine](unsigned n) {
            graine = graine * 1103515245u + 12345u;
            return (graine >> 8) % n;
        };
        for (unsigned k = 0; k < 200000; ++k) {
            std::string v = mot;
            for (char& c : v)
                if (hasard(2))
                    c = static_cast<char>(c - 'a' + 'A');
            casse.push_back(v);
            std::string t = "tiret";
            for (unsigned j = hasard(40); j > 0; --j)
                t.insert(hasard(static_cast<unsigned>(t.size()) + 1), 1, '\xAD');
            tirets.push_back(t);
        }
        const struct {
            const char* nom;
            const std::vector<std::string>& mots;
            const char* cas;
        } egales[] = {
            {"casse200k", casse, "open 200,000 case variants of one 59-letter word"},
            {"tirets200k", tirets, "open 200,000 lines equal but for soft hyphens"},
        };
        for (const auto& e : egales) {
            if (!EnregistrerBanque(banques + "\\" + e.nom, e.mots).empty()) {
                Erreur(std::string("cannot write the bank ") + e.nom);
                continue;
            }
            MesurerOuverture(e.nom, banques + "\\" + e.nom + ".dlm", e.cas, true);
        }
    }
    if (!fermer)
        return;
    // The dialog's own save: a word inserted, then "Fermer" answered "Oui"; the floor computes
    // and writes the three files of the same lines.
    const std::string base = banques + "\\hasard200k", plancher = banques + "\\plancher200k",
                      seule = banques + "\\seule200k";
    std::vector<double> reels, planchers, seules;
    // The dialog is owned by a shown window, as the main dialog owns it.
    const HWND fenetreProprietaire = CreerModele(IDD_BANQUES_COURS);
    ShowWindow(fenetreProprietaire, SW_SHOW);
    CWnd proprietaire;
    proprietaire.Attach(fenetreProprietaire);
    // The last run answers "Non": the cost of closing the dialog, nothing saved.
    double nonEnregistre = 0;
    for (int o = 0; o < 4; ++o) {
        const bool enregistrer = o < 3;
        std::vector<std::string> lignes;
        double duree = 0;
        CDlgBanqueMots dialogue(&proprietaire, "hasard200k");
        Executer(dialogue, {
                               [&] {
                                   // A full list takes no word: one line deleted first.
                                   const HWND dlg = DialogueDuFil(IDC_LISTE_MOTS);
                                   ChoisirEparpilles(GetDlgItem(dlg, IDC_LISTE_MOTS), 1);
                                   g_reponses.push_back(IDYES);
                                   Commande(dlg, IDC_SUPPRIMER);
                                   SetWindowTextA(GetDlgItem(dlg, IDC_SAISIE_MOT), ("zq" + std::to_string(o)).c_str());
                                   Commande(dlg, IDC_INSERER);
                               },
                               [&] {
                                   const HWND dlg = DialogueDuFil(IDC_LISTE_MOTS);
                                   lignes = LignesDe(GetDlgItem(dlg, IDC_LISTE_MOTS));
                                   g_reponses.push_back(enregistrer ? IDYES : IDNO);
                                   const double t0 = Maintenant();
                                   Commande(dlg, IDC_FERMER);
                                   duree = Maintenant() - t0;
                               },
                           });
        g_reponses.clear();
        if (!enregistrer) {
            nonEnregistre = duree;
            break;
        }
        reels.push_back(duree);
        planchers.push_back(PlancherEnregistrement(plancher, lignes));
        const double t0 = Maintenant();
        if (!EnregistrerBanque(seule, lignes).empty())
            Erreur("cannot save " + seule);
        seules.push_back(Maintenant() - t0);
        for (const char* ext : {".dlm", ".dal", ".dim"})
            if (!MemesOctets(base + ext, plancher + ext))
                Erreur(std::string("the dialog's saved ") + ext + " differs from the floor's");
    }
    proprietaire.Detach();
    DestroyWindow(fenetreProprietaire);
    Vider();
    SupprimerBanque(plancher);
    SupprimerBanque(seule);
    Ligne("close with \"Oui\" a 200,000-word bank (save)", Mediane(reels), Mediane(planchers));
    Ligne("  the same lines saved by EnregistrerBanque alone", Mediane(seules), Mediane(planchers));
    Ligne("  the dialog closed with \"Non\" (nothing saved)", nonEnregistre, Mediane(planchers));
    if (ouvrir)
        MesurerOuverture("hasard200k", base + ".dlm", "open a saved (sorted) 200,000-word bank");
}

// Selects n lines spread over the list, nothing else.
void ChoisirEparpilles(HWND liste, int n)
{
    SendMessageA(liste, LB_SETSEL, FALSE, -1);
    const int total = Nombre(liste);
    for (int k = 0; k < n; ++k)
        SendMessageA(liste, LB_SETSEL, TRUE, static_cast<LPARAM>((long long)k * total / n));
}

// Words inserted into a bank of `nombre` words, then (for 100,000) selected words deleted.
void CasBanque(const std::string& banques, unsigned nombre, bool inserer, bool supprimer)
{
    const std::string nom = "mots" + std::to_string(nombre / 1000) + "k", base = banques + "\\" + nom;
    if (!EnregistrerBanque(base, MotsFrancais(nombre)).empty()) {
        Erreur("cannot write the bank " + base);
        return;
    }

    int lignesReelles = -1;
    std::vector<double> insertions, planchersInsertion, donnees, partListe, ajout, selection, peinture;
    double suppression[2] = {0, 0}, plancherSuppression[2] = {0, 0};
    const int aSupprimer[2] = {1000, 10000};
    {
        const bool derniere = true;
        std::vector<std::function<void()>> etapes;
        etapes.push_back([&, derniere] {
            const HWND dlg = DialogueDuFil(IDC_LISTE_MOTS);
            const HWND liste = GetDlgItem(dlg, IDC_LISTE_MOTS);
            const HWND saisie = GetDlgItem(dlg, IDC_SAISIE_MOT);
            lignesReelles = Nombre(liste);
            if (derniere && inserer) {
                // New words, alternately through the dialog and through the floor: the
                // same work on the entry field and the list (the text taken and the field
                // emptied, the focus to the list, the line added and selected), without the
                // duplicate test.
                for (unsigned k = 0; k < 15; ++k) {
                    const std::string mot = MotFrancais(MotsBanque + 2 * k) + "q";
                    double t0 = Maintenant();
                    SetWindowTextA(saisie, mot.c_str());
                    Commande(dlg, IDC_INSERER);
                    UpdateWindow(liste);
                    insertions.push_back(Maintenant() - t0);

                    const std::string autre = MotFrancais(MotsBanque + 2 * k + 1) + "q";
                    t0 = Maintenant();
                    SetWindowTextA(saisie, autre.c_str());
                    char texte[256];
                    GetWindowTextA(saisie, texte, sizeof texte);
                    SetWindowTextA(saisie, "");
                    SetFocus(liste);
                    const double t1 = Maintenant();
                    const LRESULT index = SendMessageA(liste, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(texte));
                    SendMessageA(liste, LB_SETSEL, TRUE, index);
                    UpdateWindow(liste);
                    planchersInsertion.push_back(Maintenant() - t0);
                    partListe.push_back(Maintenant() - t1);

                    // The list box's data work alone: the line added with the redraw held, and
                    // nothing painted.
                    const std::string troisieme = MotFrancais(MotsBanque + 2 * k) + "w";
                    SendMessageA(liste, WM_SETREDRAW, FALSE, 0);
                    t0 = Maintenant();
                    SendMessageA(liste, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(troisieme.c_str()));
                    donnees.push_back(Maintenant() - t0);
                    SendMessageA(liste, WM_SETREDRAW, TRUE, 0);
                    UpdateWindow(liste);

                    // The same with the redraw on: the line added, then selected, then the list
                    // painted, each timed on its own.
                    const std::string quatrieme = MotFrancais(MotsBanque + 2 * k + 1) + "w";
                    t0 = Maintenant();
                    const LRESULT ajoutee =
                        SendMessageA(liste, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(quatrieme.c_str()));
                    const double t2 = Maintenant();
                    SendMessageA(liste, LB_SETSEL, TRUE, ajoutee);
                    const double t3 = Maintenant();
                    UpdateWindow(liste);
                    const double t4 = Maintenant();
                    ajout.push_back(t2 - t0);
                    selection.push_back(t3 - t2);
                    peinture.push_back(t4 - t3);
                }
            }
            if (derniere && supprimer) {
                for (int s = 0; s < 2; ++s) {
                    // Floor: the same number of lines deleted with the redraw held.
                    ChoisirEparpilles(liste, aSupprimer[s]);
                    UpdateWindow(liste);
                    double t0 = Maintenant();
                    const int n = static_cast<int>(SendMessageA(liste, LB_GETSELCOUNT, 0, 0));
                    std::vector<int> choisis(static_cast<size_t>(n));
                    SendMessageA(liste, LB_GETSELITEMS, static_cast<WPARAM>(n), reinterpret_cast<LPARAM>(choisis.data()));
                    SendMessageA(liste, WM_SETREDRAW, FALSE, 0);
                    for (int k = n - 1; k >= 0; --k)
                        SendMessageA(liste, LB_DELETESTRING, static_cast<WPARAM>(choisis[static_cast<size_t>(k)]), 0);
                    SendMessageA(liste, WM_SETREDRAW, TRUE, 0);
                    InvalidateRect(liste, nullptr, TRUE);
                    UpdateWindow(liste);
                    plancherSuppression[s] = Maintenant() - t0;

                    ChoisirEparpilles(liste, aSupprimer[s]);
                    UpdateWindow(liste);
                    const int avant = Nombre(liste);
                    g_reponses.push_back(IDYES);
                    t0 = Maintenant();
                    Commande(dlg, IDC_SUPPRIMER);
                    UpdateWindow(liste);
                    suppression[s] = Maintenant() - t0;
                    if (Nombre(liste) != avant - aSupprimer[s])
                        Erreur("the dialog deleted " + std::to_string(avant - Nombre(liste)) + " lines, not " +
                               std::to_string(aSupprimer[s]));
                }
            }
            g_reponses.push_back(IDNO);  // not saved
            Commande(dlg, IDC_FERMER);
        });
        CDlgBanqueMots dialogue(nullptr, nom);
        Executer(dialogue, std::move(etapes));
        g_reponses.clear();
    }
    if (lignesReelles != int(nombre))
        Erreur("the bank opened with " + std::to_string(lignesReelles) + " lines");
    if (inserer) {
        const std::string cas = "insert one word, " + std::to_string(nombre) + "-word bank";
        Ligne(cas.c_str(), Mediane(insertions), Mediane(planchersInsertion));
        Ligne("  the floor's list part (added, selected, painted)", Mediane(partListe), Mediane(planchersInsertion));
        Ligne("  the list box's data work alone (redraw held)", Mediane(donnees), Mediane(planchersInsertion));
        Ligne("  redraw on: the line added", Mediane(ajout), Mediane(planchersInsertion));
        Ligne("  redraw on: the line selected", Mediane(selection), Mediane(planchersInsertion));
        Ligne("  redraw on: the list painted", Mediane(peinture), Mediane(planchersInsertion));
    }
    if (supprimer) {
        Ligne("delete 1,000 selected words (100,000)", suppression[0], plancherSuppression[0]);
        Ligne("delete 10,000 selected words (99,000)", suppression[1], plancherSuppression[1]);
    }
}

// ---------------------------------------------------------------- saving

// A file written from blocks of bytes, each handed to the system as it is filled.
class FichierPlancher {
public:
    explicit FichierPlancher(const std::string& chemin)
        : m_h(CreateFileA(chemin.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)),
          m_ok(m_h != INVALID_HANDLE_VALUE)
    {
    }
    ~FichierPlancher()
    {
        if (m_h != INVALID_HANDLE_VALUE)
            CloseHandle(m_h);
    }
    void Ecrire(const void* octets, size_t n)
    {
        DWORD ecrits = 0;
        if (m_ok && n > 0)
            m_ok = WriteFile(m_h, octets, static_cast<DWORD>(n), &ecrits, nullptr) && ecrits == n;
    }
    bool Fermer()
    {
        const bool ok = m_ok && m_h != INVALID_HANDLE_VALUE && CloseHandle(m_h);
        m_h = INVALID_HANDLE_VALUE;
        return ok;
    }

private:
    HANDLE m_h;
    bool m_ok;
};

// Floor: one pass over the words for the alphabet, then the list and the masks computed with
// plain tables into one reused block and written as each block fills; three files made.
double PlancherEnregistrement(const std::string& base, const std::vector<std::string>& mots)
{
    const double debut = Maintenant();
    const size_t Bloc = 256 * 1024;
    bool vu[256] = {};
    for (const std::string& mot : mots)
        for (unsigned char c : mot)
            vu[c] = true;
    vu['\n'] = false;
    // The alphabet in signed byte order, with each letter's position.
    std::string alphabet(4, '\0');
    int position[256] = {};
    for (int s = -128; s < 128; ++s) {
        const unsigned char c = static_cast<unsigned char>(s);
        if (vu[c]) {
            alphabet += static_cast<char>(c);
            position[c] = static_cast<int>(alphabet.size() - 4);
        }
    }
    const uint32_t n = static_cast<uint32_t>(alphabet.size() - 4);
    for (int k = 0; k < 4; ++k)
        alphabet[size_t(k)] = static_cast<char>((n >> (8 * k)) & 0xFF);

    std::vector<unsigned char> bloc(Bloc);
    FichierPlancher liste(base + ".dlm");
    size_t rempli = 0;
    for (const std::string& mot : mots) {
        if (rempli + mot.size() + 2 > Bloc) {
            liste.Ecrire(bloc.data(), rempli);
            rempli = 0;
        }
        if (mot.size() + 2 > Bloc) {
            liste.Ecrire(mot.data(), mot.size());
            liste.Ecrire("\r\n", 2);
            continue;
        }
        std::memcpy(bloc.data() + rempli, mot.data(), mot.size());
        rempli += mot.size();
        bloc[rempli++] = '\r';
        bloc[rempli++] = '\n';
    }
    liste.Ecrire(bloc.data(), rempli);
    bool ok = liste.Fermer();

    FichierPlancher dal(base + ".dal");
    dal.Ecrire(alphabet.data(), alphabet.size());
    ok = dal.Fermer() && ok;

    const size_t parMot = (n + 7) / 8;
    FichierPlancher index(base + ".dim");
    if (parMot > 0) {
        const size_t motsParBloc = std::max<size_t>(1, Bloc / parMot);
        for (size_t premier = 0; premier < mots.size(); premier += motsParBloc) {
            const size_t combien = std::min(motsParBloc, mots.size() - premier);
            std::memset(bloc.data(), 0, combien * parMot);
            for (size_t j = 0; j < combien; ++j) {
                unsigned char* masque = bloc.data() + j * parMot;
                for (unsigned char c : mots[premier + j]) {
                    const int p = position[c] - 1;
                    if (p >= 0)
                        masque[p >> 3] = static_cast<unsigned char>(masque[p >> 3] | (1u << (p & 7)));
                }
            }
            index.Ecrire(bloc.data(), combien * parMot);
        }
    }
    ok = index.Fermer() && ok;
    const double fin = Maintenant();
    if (!ok)
        Erreur("the floor could not write " + base);
    return fin - debut;
}

void SupprimerBanque(const std::string& base)
{
    for (const char* ext : {".dlm", ".dal", ".dim"})
        DeleteFileA((base + ext).c_str());
}

void CasEnregistrement(const std::string& banques, const char* cas, const std::vector<std::string>& mots, int fois)
{
    const std::string reelle = banques + "\\grande", plancher = banques + "\\plancher";
    std::vector<double> reels, planchers;
    for (int i = 0; i < fois; ++i) {
        planchers.push_back(PlancherEnregistrement(plancher, mots));
        const double t0 = Maintenant();
        const std::string echec = EnregistrerBanque(reelle, mots);
        reels.push_back(Maintenant() - t0);
        if (!echec.empty())
            Erreur("cannot save " + echec);
    }
    for (const char* ext : {".dlm", ".dal", ".dim"})
        if (!MemesOctets(reelle + ext, plancher + ext))
            Erreur(std::string("the floor's ") + ext + " differs from the saved one");
    SupprimerBanque(reelle);
    SupprimerBanque(plancher);
    Ligne(cas, Mediane(reels), Mediane(planchers));
}

}  // namespace

int main(int argc, char** argv)
{
    std::set<std::string> cas;
    bool grand = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--10000")
            grand = true;
        else if (a == "liste1000" || a == "liste10000" || a == "ouvrir" || a == "fermer" || a == "inserer" ||
                 a == "supprimer" || a == "enregistrer")
            cas.insert(a);
        else {
            std::fprintf(stderr,
                         "usage: bench_vocabox [--10000] [liste1000 liste10000 ouvrir fermer inserer supprimer enregistrer]\n");
            return 2;
        }
    }
    if (cas.empty())
        for (const char* c : {"liste1000", "ouvrir", "fermer", "inserer", "supprimer", "enregistrer"})
            cas.insert(c);
    if (grand)
        cas.insert("liste10000");
    auto avec = [&cas](const char* c) { return cas.count(c) != 0; };

    FixerRepondeurMessages([](HWND, const std::string& texte, const std::string&, UINT) {
        if (g_reponses.empty()) {
            Erreur("message box without an answer: " + texte);
            return IDNO;
        }
        const int r = g_reponses.front();
        g_reponses.pop_front();
        return r;
    });

    {
        ValeursSauvees sauvees;
        RepertoireTemporaire dossier;
        const std::string banques = dossier.Fichier("Banques"), usagers = dossier.Fichier("Usagers");
        CreateDirectoryA(banques.c_str(), nullptr);
        CreateDirectoryA(usagers.c_str(), nullptr);
        if (!EnregistrerBanque(banques + "\\dlbm1", MotsFrancais(10)).empty())
            Erreur("cannot write the standard bank");
        ValeursSauvees::Ecrire("RepUsagers", usagers);
        ValeursSauvees::Ecrire("RepModeles", dossier.Fichier("Modeles"));
        ValeursSauvees::Ecrire("RepBanqueMots", banques);
        ValeursSauvees::Ecrire("BanqueMots", banques + "\\dlbm1");
        ValeursSauvees::Ecrire("RepBase", dossier.Chemin());
        ValeursSauvees::Ecrire("NomFichierDL", "Dlune.exe");

        if (avec("liste1000"))
            CasListe(dossier.Chemin(), banques, 1000);
        if (avec("liste10000"))
            CasListe(dossier.Chemin(), banques, 10000);
        if (avec("ouvrir") || avec("fermer"))
            CasOuverture(banques, avec("ouvrir"), avec("fermer"));
        if (avec("inserer"))
            CasBanque(banques, 1000, true, false);
        if (avec("inserer") || avec("supprimer"))
            CasBanque(banques, MotsBanque, avec("inserer"), avec("supprimer"));
        if (avec("enregistrer")) {
            CasEnregistrement(banques, "save 1,000,000 French words", MotsFrancais(1000000), 3);
            CasEnregistrement(banques, "save 1,000,000 long words (64-128 bytes)", MotsLongs(1000000), 1);
        }
    }
    if (g_erreurs)
        std::fprintf(stderr, "bench_vocabox: %d error(s)\n", g_erreurs);
    return g_erreurs ? 1 : 0;
}
