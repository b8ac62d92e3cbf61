#pragma once
#include "widgets/icons.h"
