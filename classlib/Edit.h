// CEdit: an edit control.
#pragma once

#include "classlib/Wnd.h"

class CEdit : public CWnd {
public:
    void SetSel(int debut, int fin) { SendMessage(EM_SETSEL, static_cast<WPARAM>(debut), fin); }
};
