#pragma once
// ShowModal now lives with the other form helpers of the data module, where
// every widget folder can reach it.
#include "data/forms/UiHelpers.h"
