/*
 * Produces an animation one frame per call. InitialiserAnimation first loads the background,
 * derives the palette from it and creates the frame bitmap; each ProchainFrame then pastes the
 * background into that bitmap and dispatches on etat->sequence. A sequence is played by a scene
 * handler, a scene table or a built-in fallback, and the table player draws layers, fills in sound
 * and picture, then moves the step on. The position lives in the caller's EtatAnimation, while the
 * bitmaps belong to the object and are reused from frame to frame.
 */
#include "animation/engine/Animation.h"

const int32_t g_nombreAnimations = 1;

CAnimation::CAnimation()
{
    InitialiserPalette(&m_hPalette);
}

// Only records the request: the running sequence goes on until EnchainerSequence picks the number
// up. A second request made before then replaces the first, and the number is not checked here.
int32_t CAnimation::DemanderSequence(EtatAnimation* etat, int32_t sequence)
{
    etat->sequenceDemandee = sequence;
    return sequence;
}

PaletteGDI CAnimation::RetournePalette()
{
    return m_hPalette;
}

// A null module falls back to the handle of the executable that started the process.
CAnimationScene::CAnimationScene(HMODULE module)
    : m_hModule(module != nullptr ? module : GetModuleHandleA(nullptr))
{
    FixerModule(m_hModule);
    // The handles must start out null, because InitialiserAnimation tests them to decide whether
    // there is something to release.
    InitialiserImage(&m_frame);
    InitialiserImage(&m_fond);
    InitialiserPalette(&m_hPalette);
    InitialiserSon(&m_sonAucun);
}

CAnimationScene::~CAnimationScene()
{
    LibererImage(&m_fond);
    LibererImage(&m_frame);
    LibererPalette(&m_hPalette);
}

Dimensions CAnimationScene::RetourneTaille(int32_t index)
{
    if (index == 0)
        return Dimensions{LargeurAnimation, HauteurAnimation};
    return Dimensions{0, 0};
}

void CAnimationScene::InitialiserEtat(EtatAnimation* etat)
{
    InitialiserEtatAnimation(etat);
}

int32_t CAnimationScene::RetourneNombreAnimations()
{
    return g_nombreAnimations;
}

void CAnimationScene::InitialiserAnimation(int32_t, int32_t index)
{
    // With g_nombreAnimations at 1, only index 0 gets through; any other index leaves the current
    // pictures in place.
    if (index < 0 || index >= g_nombreAnimations)
        return;
    // A repeated call releases the earlier pictures and palette first, since the assignments below
    // overwrite their handles.
    if (m_fond.hDib != nullptr || m_frame.hDib != nullptr || m_hPalette.hPalette != nullptr) {
        LibererImage(&m_fond);
        LibererPalette(&m_hPalette);
        LibererImage(&m_frame);
    }
    m_fond = m_ressources.ChargerImage(g_scene.idImageFond);
    // The order matters: the palette is made from the background just loaded, and the frame bitmap
    // is then created with that palette.
    m_hPalette = m_graphisme.CreerPalette(&m_fond);
    const Dimensions d = RetourneTaille(index);
    m_frame = m_graphisme.CreerImage(d.largeur, d.hauteur, &m_hPalette);
}

bool CAnimationScene::ProchainFrame(EtatAnimation* etat, FrameAnimation* frame)
{
    const ModeDessin m = RetourneModeDessin(g_scene.idModeDessinFond);
    // m_frame still holds the layers of the previous call, so each frame starts again from the
    // background before any sequence draws on it.
    m_graphisme.CollerImage(&m_frame, &m_fond, 0, 0, m.transparence, m.indexTransparent);
    switch (etat->sequence) {
    case 0: JouerSequence0(etat, frame); break;
    case 1: JouerSequence1(etat, frame); break;
    case 2: JouerSequence2(etat, frame); break;
    case 3: JouerSequence3(etat, frame); break;
    case 4: JouerSequence4(etat, frame); break;
    case 5: JouerSequence5(etat, frame); break;
    // An unknown sequence number, which DemanderSequence lets in, falls back to idle at step 0. Of
    // the picture record only the delay is written here.
    default:
        etat->sequence = 0;
        etat->sequenceDemandee = 0;
        etat->etape = 0;
        frame->son = m_sonAucun;
        frame->image.delai = DelaiRepos;
        break;
    }
    return true;
}

#if MOTEUR_ANIMATION_VERSION >= 2
bool CAnimationScene::DessinerImage(int32_t id, int32_t x, int32_t y)
{
    ImageDIB image = m_ressources.ChargerImage(id);
    const ModeDessin m = RetourneModeDessin(id);
    m_graphisme.CollerImage(&m_frame, &image, x, y, m.transparence, m.indexTransparent);
    // The picture is loaded for this one paste and freed at once. The result is that of the
    // release, so it is false when no picture was loaded and says nothing about the paste.
    return LibererImage(&image);
}
#endif

bool CAnimationScene::DessinerCalque(int32_t id, int32_t x, int32_t y)
{
#if MOTEUR_ANIMATION_VERSION >= 2
    // The later build goes through the virtual DessinerImage, so an override of it also sees the
    // layers drawn by tables.
    return DessinerImage(id, x, y);
#else
    ImageDIB image = m_ressources.ChargerImage(id);
    const ModeDessin m = RetourneModeDessin(id);
    m_graphisme.CollerImage(&m_frame, &image, x, y, m.transparence, m.indexTransparent);
    return LibererImage(&image);
#endif
}

// A sound type other than these two leaves frame->son as the caller passed it.
void CAnimationScene::EcrireSon(FrameAnimation* frame, const SonLigne& son)
{
    if (son.type == SonEtapeWAVE)
        frame->son = m_ressources.RetourneSon(son.id);
    else if (son.type == SonEtapeAucun)
        frame->son = m_sonAucun;
}

void CAnimationScene::EcrireImage(FrameAnimation* frame, int32_t delai)
{
    // The copy shares m_frame's bitmap handle, which the object still owns. The delay is set after
    // the copy, which would otherwise overwrite it.
    frame->image = m_frame;
    frame->image.delai = delai;
}

void CAnimationScene::EnchainerSequence(EtatAnimation* etat)
{
    // With no request pending sequenceDemandee is 0, so the sequence that ends gives way to idle.
    // Clearing the request makes it count once.
    etat->sequence = etat->sequenceDemandee;
    etat->sequenceDemandee = 0;
    etat->etape = 0;
}

void CAnimationScene::JouerTable(const TableSequence& table, EtatAnimation* etat, FrameAnimation* frame,
                                 int32_t delaiFin)
{
    const int32_t etape = table.sansEtape ? 0 : etat->etape;
    const LigneEtapes* ligne = nullptr;
    // Both ends of a row's range are included, and the first row that matches wins if ranges
    // overlap.
    for (int32_t i = 0; i < table.nombreLignes; ++i) {
        if (etape >= table.lignes[i].premiere && etape <= table.lignes[i].derniere) {
            ligne = &table.lignes[i];
            break;
        }
    }
    if (ligne != nullptr) {
        EcrireSon(frame, ligne->son);
        // A layer's picture advances with the step: id 100 with avance 2 in a row starting at step
        // 3 draws 104 at step 5. An id of 0 or less marks an unused layer, and later layers are
        // pasted over earlier ones.
        for (const CalqueEtape& c : ligne->calques)
            if (c.id > 0)
                DessinerCalque(c.id + c.avance * (etape - ligne->premiere), c.x, c.y);
    } else {
        // A step that no row covers still yields a frame: the bare background with the table's own
        // sound and delay.
        EcrireSon(frame, SonLigne{table.sonHorsTable, 0});
    }
    EcrireImage(frame, ligne != nullptr ? ligne->delai : table.delai);
    // Counted wide, so that a step at the top of the range still ends the sequence.
    const int64_t suivante = int64_t(etape) + 1;
    // With 10 steps, step 8 stores 9 and step 9 ends the sequence. A step already past the end
    // also ends it.
    if (suivante >= table.nombreEtapes) {
        EnchainerSequence(etat);
        // Must follow EcrireImage, whose delay it replaces.
        if (delaiFin != 0)
            frame->image.delai = delaiFin;
    } else {
        etat->etape = int32_t(suivante);
    }
}

void CAnimationScene::JouerSequenceScene(int32_t sequence, EtatAnimation* etat, FrameAnimation* frame)
{
    // A handler takes precedence over a table and does the whole step, including moving etat on.
    // The index is not checked: callers pass 0 to 5.
    if (g_scene.gestionnaires[sequence] != nullptr) {
        g_scene.gestionnaires[sequence](*this, etat, frame);
        return;
    }
    const TableSequence* table = g_scene.sequences[sequence];
    // A sequence with neither handler nor table shows the background once and gives way to the
    // requested one.
    if (table == nullptr) {
        EcrireImage(frame, DelaiRepos);
        EnchainerSequence(etat);
        return;
    }
    // Only sequences 2 and 3 lengthen their last frame, to 60000; for the others 0 keeps the delay
    // of the row.
    JouerTable(*table, etat, frame, sequence == 2 || sequence == 3 ? DelaiFinal : 0);
}

void CAnimationScene::JouerSequence0(EtatAnimation* etat, FrameAnimation* frame)
{
    if (g_scene.sequences[0] != nullptr || g_scene.gestionnaires[0] != nullptr) {
        JouerSequenceScene(0, etat, frame);
        return;
    }
    // Idle: the bare background, then straight on to the requested sequence.
    EcrireImage(frame, DelaiRepos);
    // Without a request this selects sequence 0 again, so idle repeats until DemanderSequence sets
    // another number.
    EnchainerSequence(etat);
}

void CAnimationScene::JouerSequence1(EtatAnimation* etat, FrameAnimation* frame)
{
    if (g_scene.sequences[1] != nullptr || g_scene.gestionnaires[1] != nullptr) {
        JouerSequenceScene(1, etat, frame);
        return;
    }
    // Stop: the bare background, back to idle, any request dropped.
    EcrireImage(frame, DelaiRepos);
    etat->sequence = 0;
    etat->sequenceDemandee = 0;
    // The idle sequence may thus resume at a step other than 0, unlike after EnchainerSequence.
    etat->etape = g_scene.etapeApresArret;
}

void CAnimationScene::JouerSequence2(EtatAnimation* etat, FrameAnimation* frame) { JouerSequenceScene(2, etat, frame); }
void CAnimationScene::JouerSequence3(EtatAnimation* etat, FrameAnimation* frame) { JouerSequenceScene(3, etat, frame); }
void CAnimationScene::JouerSequence4(EtatAnimation* etat, FrameAnimation* frame) { JouerSequenceScene(4, etat, frame); }
void CAnimationScene::JouerSequence5(EtatAnimation* etat, FrameAnimation* frame) { JouerSequenceScene(5, etat, frame); }

ModeDessin CAnimationDLL::RetourneModeDessinTransparent(int32_t)
{
    return ModeDessin{1, 255};
}

ModeDessin CAnimationDLL::RetourneModeDessin(int32_t)
{
    // The id is ignored, so the background and the layers are all pasted with the same mode.
    return ModeDessin{0, 0};
}
