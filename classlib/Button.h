// CButton: a push button.
#pragma once

#include "classlib/Wnd.h"

class CButton : public CWnd {
public:
    void Click() { SendMessage(BM_CLICK); }
};
