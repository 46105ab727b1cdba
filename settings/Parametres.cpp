#include "settings/Parametres.h"

CParametres::CParametres(std::string nomGroupe)
    : m_pCleStandard(nullptr), m_pCleGroupe(nullptr), m_nomGroupe(std::move(nomGroupe))
{
}

CParametres::~CParametres() = default;

int32_t CParametres::RetourneConstante1() const { return 50; }
int32_t CParametres::RetourneConstante2() const { return 30; }
int32_t CParametres::RetourneConstante3() const { return 25; }
int32_t CParametres::RetourneConstante4() const { return 35; }
int32_t CParametres::RetourneConstante5() const { return 80; }
int32_t CParametres::RetourneConstante6() const { return 400; }
int32_t CParametres::RetourneConstante7() const { return 4000; }

bool CParametres::GroupeDefini() const { return !m_nomGroupe.empty(); }
