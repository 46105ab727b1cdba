// CStatic: a static text control.
#pragma once

#include "classlib/Wnd.h"

class CStatic : public CWnd {};
