// The five-star rating prompt.
#pragma once

#include "engine/scene/node.h"

namespace Daub {

Node RateOfferLayout();

}  // namespace Daub
