// Entry point of a program built on the class library.
#include <windows.h>

#include "classlib/WinApp.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    CWinApp* application = AfxGetApp();
    if (!application)
        return 1;
    application->m_hInstance = instance;
    if (!application->InitInstance())
        return application->ExitInstance();
    return application->Run();
}
