// CPaintDC: the paint context of one WM_PAINT, released when the object ends.
#pragma once

#include "classlib/Wnd.h"

class CPaintDC {
public:
    explicit CPaintDC(CWnd* fenetre) : m_hWnd(fenetre->m_hWnd) { m_hDC = ::BeginPaint(m_hWnd, &m_ps); }
    ~CPaintDC() { ::EndPaint(m_hWnd, &m_ps); }
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;

    HDC GetSafeHdc() const { return m_hDC; }
    BOOL DrawIcon(int x, int y, HICON icone) { return ::DrawIcon(m_hDC, x, y, icone); }

    HDC m_hDC = nullptr;

private:
    HWND m_hWnd;
    PAINTSTRUCT m_ps{};
};
