// CWinApp: the application object. The program defines one static instance; the library's
// WinMain runs its InitInstance and, when that answers TRUE, its message loop.
#pragma once

#include <windows.h>

class CWnd;

class CWinApp {
public:
    explicit CWinApp(const char* nomApplication = nullptr);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual BOOL InitInstance() { return TRUE; }
    virtual int Run();
    virtual int ExitInstance() { return 0; }

    // Every control is drawn in three dimensions on this platform: nothing to turn on.
    BOOL Enable3dControls() { return TRUE; }
    // Icon resource of the resource module.
    HICON LoadIcon(UINT id) const;

    const char* m_pszAppName;
    HINSTANCE m_hInstance;
    CWnd* m_pMainWnd = nullptr;
};

// The application object, or null before it is made.
CWinApp* AfxGetApp();
// Module whose resources (dialog templates, strings, icons) the library loads: the program's.
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE module);
