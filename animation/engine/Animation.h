// The plug-in's animation object: background, frame bitmap, dispatcher, sequences.
#pragma once

#include "animation/engine/Enregistrements.h"
#include "animation/engine/Graphisme.h"
#include "animation/engine/Ressources.h"
#include "animation/engine/Scene.h"

// 1: the engine of scenes 01 to 08; 2: the later build, which draws layers through DessinerImage.
#ifndef MOTEUR_ANIMATION_VERSION
#define MOTEUR_ANIMATION_VERSION 1
#endif

struct ModeDessin {
    int32_t transparence;
    int32_t indexTransparent;
};

struct Dimensions {
    int32_t largeur;
    int32_t hauteur;
};

constexpr int32_t LargeurAnimation = 495;
constexpr int32_t HauteurAnimation = 150;
constexpr int32_t DelaiRepos = 100;
constexpr int32_t DelaiFinal = 60000;
extern const int32_t g_nombreAnimations;

// The virtual operations of CAnimation and CAnimationScene are declared in the order of their
// slots, which the tutor relies on: a virtual operation added, removed or moved shifts every slot
// after it. MoteurV2.DessinerImageTakesTheSlotBeforeTheHandlers (tests/animation/MoteurV2Test.cpp)
// pins the slots of the later build from RetourneModeDessin to JouerSequence3.
class CAnimation {
public:
    CAnimation();
    virtual ~CAnimation() {}
    virtual Dimensions RetourneTaille(int32_t index) = 0;
    virtual void InitialiserEtat(EtatAnimation* etat) = 0;
    virtual bool ProchainFrame(EtatAnimation* etat, FrameAnimation* frame) = 0;
    virtual int32_t DemanderSequence(EtatAnimation* etat, int32_t sequence);
    virtual PaletteGDI RetournePalette();
    virtual int32_t RetourneNombreAnimations() = 0;
    virtual void InitialiserAnimation(int32_t valeurHote, int32_t index) = 0;
    virtual ModeDessin RetourneModeDessinTransparent(int32_t id) = 0;
    virtual ModeDessin RetourneModeDessin(int32_t id) = 0;

    void FixerModule(HMODULE module) { m_ressources.FixerModule(module); }

protected:
    PaletteGDI m_hPalette;
    CRessourcesModule m_ressources;
    CGraphismeDIB m_graphisme;
};

class CAnimationScene : public CAnimation {
public:
    explicit CAnimationScene(HMODULE module);
    ~CAnimationScene() override;
    CAnimationScene(const CAnimationScene&) = delete;
    CAnimationScene& operator=(const CAnimationScene&) = delete;

    Dimensions RetourneTaille(int32_t index) override;
    void InitialiserEtat(EtatAnimation* etat) override;
    bool ProchainFrame(EtatAnimation* etat, FrameAnimation* frame) override;
    int32_t RetourneNombreAnimations() override;
    void InitialiserAnimation(int32_t valeurHote, int32_t index) override;

#if MOTEUR_ANIMATION_VERSION >= 2
    virtual bool DessinerImage(int32_t id, int32_t x, int32_t y);
#endif
    virtual void JouerSequence0(EtatAnimation* etat, FrameAnimation* frame);
    virtual void JouerSequence1(EtatAnimation* etat, FrameAnimation* frame);
    virtual void JouerSequence4(EtatAnimation* etat, FrameAnimation* frame);
    virtual void JouerSequence5(EtatAnimation* etat, FrameAnimation* frame);
    virtual void JouerSequence2(EtatAnimation* etat, FrameAnimation* frame);
    virtual void JouerSequence3(EtatAnimation* etat, FrameAnimation* frame);

    // The pieces of a step, for handlers written in code.
    bool DessinerCalque(int32_t id, int32_t x, int32_t y);
    void EcrireSon(FrameAnimation* frame, const SonLigne& son);
    void EcrireImage(FrameAnimation* frame, int32_t delai);
    static void EnchainerSequence(EtatAnimation* etat);
    // Plays one step of a table; delaiFin, when not 0, is the delay of the call that ends it.
    void JouerTable(const TableSequence& table, EtatAnimation* etat, FrameAnimation* frame, int32_t delaiFin);

protected:
    HMODULE m_hModule;
    ImageDIB m_fond;
    ImageDIB m_frame;
    SonAnimation m_sonAucun;

private:
    void JouerSequenceScene(int32_t sequence, EtatAnimation* etat, FrameAnimation* frame);
};

class CAnimationDLL : public CAnimationScene {
public:
    explicit CAnimationDLL(HMODULE module) : CAnimationScene(module) {}
    ~CAnimationDLL() override {}
    ModeDessin RetourneModeDessinTransparent(int32_t id) override;
    ModeDessin RetourneModeDessin(int32_t id) override;
};
