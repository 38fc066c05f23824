// Dialog templates, the dialog manager and dialog items.
#pragma once
#include "base.h"
