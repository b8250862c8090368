#include "ToolItemStandIns.h"
