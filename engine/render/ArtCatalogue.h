// The art catalogue: sprites by resource path, each a recipe of simple shapes, read from every
// .json file in the catalogue folder (resources/art). A file looks like
//   { "sprites": { "UI/Common/ButtonGreen": {
//       "size": [240, 96], "pivot": [0.5, 0.5], "pixelsPerUnit": 100, "border": [32, 32, 32, 32],
//       "shapes": [ { "type": "roundRect", "rect": [0, 0, 240, 96], "radius": 30,
//                     "fill": "#5ccf6bff", "fillBottom": "#3aa64cff",
//                     "outline": "#1f6b2cff", "outlineWidth": 5 },
//                   { "type": "text", "text": "OK", "at": [120, 48], "size": 40, "fill": "#ffffffff" } ] } } }
// Shape types: roundRect (rect, radius), circle (at, radius), ellipse (rect), polygon (points),
// line (points, width), text (text, at, size, bold). Colours are "#rrggbb[aa]". Sizes and
// coordinates are pixels, y down. A bad file or entry is logged (file and sprite named) and
// skipped; the rest of the catalogue still loads.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/ShapeRasterizer.h"

namespace engine::render {

struct SpriteRecipe {
    std::string path;
    int width = 0, height = 0;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.f;
    Vector4 border;  // left, bottom, right, top
    std::vector<Shape> shapes;
};

class ArtCatalogue {
public:
    // Reads every .json file of the folder, in name order; a later entry with the same path
    // replaces an earlier one. A missing folder gives an empty catalogue.
    void LoadFolder(const std::filesystem::path& folder);
    // Adds the entries of one catalogue text; `source` names it in error messages.
    void LoadText(std::string_view json, std::string_view source);

    const SpriteRecipe* Find(std::string_view path) const;
    std::size_t size() const { return recipes_.size(); }
    std::vector<std::string> Paths() const;

    static Image Draw(const SpriteRecipe& recipe);

private:
    std::map<std::string, SpriteRecipe, std::less<>> recipes_;
};

}  // namespace engine::render
