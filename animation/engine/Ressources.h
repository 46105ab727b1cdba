// Pictures and sounds of a module, by integer resource id.
#pragma once

#include "animation/engine/Enregistrements.h"

class CRessources {
public:
    virtual ~CRessources() {}
    virtual ImageDIB ChargerImage(int32_t id) = 0;
    virtual SonAnimation RetourneSon(int32_t id) = 0;
    virtual bool RetourneIndicateur() = 0;
};

// "DIB" and "WAVE" resources of one module (null: the process module).
class CRessourcesModule : public CRessources {
public:
    ImageDIB ChargerImage(int32_t id) override;
    SonAnimation RetourneSon(int32_t id) override;
    bool RetourneIndicateur() override;
    virtual HMODULE RetourneModule();
    virtual HMODULE FixerModule(HMODULE module);

private:
    HMODULE m_hModule = nullptr;
};
