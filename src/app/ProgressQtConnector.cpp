#include "ProgressQtConnector.h"
