// Kernel services: last error, system messages, string length.
#pragma once
#include "base.h"
