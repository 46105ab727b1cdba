// The program vocabox: its one application object.
#include "editor/Application.h"

CApplication theApp;
