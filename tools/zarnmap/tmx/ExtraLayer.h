// How a TMX map holds the cells' extra values, as tmx writes them and import reads them back:
// a second tile layer named "extra" whose tiles come from tile sets whose tiles carry their
// value as the property "extra"; an empty cell of that layer is an extra of 0.
#pragma once

constexpr char kExtraLayerName[] = "extra";
constexpr char kExtraProperty[] = "extra";
