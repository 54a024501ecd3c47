// The models that the stand-in's catalogue offers for stamping.
#pragma once

#include "platform/tree/Object.h"

namespace quelmar::host {

struct StockModel {
    std::int64_t assetId = 0;
    std::string name;
    std::string setName; // the building set that lists it
    std::function<Ref<Object>()> make;
};

// Set by set: "Walls and Floors", "Garden", and "High Scalability" with one piece for each terrain material.
std::vector<StockModel> stockModels();

} // namespace quelmar::host
