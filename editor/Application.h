// The application object of vocabox: its start-up is the whole life of the program.
#pragma once

#include "classlib/WinApp.h"

class CDlgBanquesCours;

class CApplication : public CWinApp {
public:
    CApplication() = default;
    ~CApplication() override = default;

    // Password gate, then the main dialog; always FALSE, so the program ends with the dialog.
    BOOL InitInstance() override;

    CDlgBanquesCours* m_pDlgPrincipal = nullptr;
};
