/*
 * Keeps the process-wide application pointer and resource module, and runs the message loop.
 */
#include "classlib/WinApp.h"

namespace {
CWinApp* g_application = nullptr;
HINSTANCE g_ressources = nullptr;
}  // namespace

CWinApp::CWinApp(const char* nomApplication)
    : m_pszAppName(nomApplication), m_hInstance(::GetModuleHandleA(nullptr))
{
    g_application = this;
}

CWinApp::~CWinApp()
{
    // Another application object built later may have taken the place; its registration must
    // survive this destructor.
    if (g_application == this)
        g_application = nullptr;
}

int CWinApp::Run()
{
    MSG msg;
    // GetMessageA answers 0 for WM_QUIT and -1 on an error; both end the loop.
    while (::GetMessageA(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    return ExitInstance();
}

HICON CWinApp::LoadIcon(UINT id) const
{
    return ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(id));
}

CWinApp* AfxGetApp() { return g_application; }

HINSTANCE AfxGetResourceHandle()
{
    return g_ressources ? g_ressources : ::GetModuleHandleA(nullptr);
}

void AfxSetResourceHandle(HINSTANCE module) { g_ressources = module; }
