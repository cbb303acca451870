#pragma once

#include "kit/base/entity_color.h"
