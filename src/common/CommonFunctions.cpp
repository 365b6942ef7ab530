#include "common/CommonFunctions.h"
