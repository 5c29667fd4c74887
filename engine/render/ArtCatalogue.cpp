// Reading the art catalogue's JSON into shape recipes, and drawing a recipe.
#include "engine/render/ArtCatalogue.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/render/RichText.h"

namespace engine::render {

namespace {

using nlohmann::json;

// Turns JSON text into sprite recipes stored by path, and paints a recipe's shapes into an image.
// The small readers each check one value and throw an error that names the field; ReadShape and
// ReadRecipe are built from them and let the error pass through. LoadText catches it for each
// sprite, so one bad entry is logged and skipped while the rest load. LoadFolder hands over its
// files in sorted order, so a path that appears again in a later file replaces the earlier recipe.
struct RecipeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

float Number(const json& j, const char* what) {
    if (!j.is_number()) throw RecipeError(std::string(what) + " must be a number");
    return j.get<float>();
}

// The length must match exactly: a point written as [1, 2, 3] is refused, not cut to two. Each
// element is then checked by Number under the same field name.
std::vector<float> Numbers(const json& j, const char* what, std::size_t count) {
    if (!j.is_array() || j.size() != count)
        throw RecipeError(std::string(what) + " must be a list of " + std::to_string(count) + " numbers");
    std::vector<float> out;
    for (const json& v : j) out.push_back(Number(v, what));
    return out;
}

Vector2 Point(const json& j, const char* what) {
    auto v = Numbers(j, what, 2);
    return {v[0], v[1]};
}

Color ColorOf(const json& j, const char* what) {
    Color c;
    // The type test runs first, so a number or list gives this message and not the JSON library's
    // own error.
    if (!j.is_string() || !ParseHtmlColor(j.get<std::string>(), c))
        throw RecipeError(std::string(what) + " must be a colour like \"#rrggbbaa\"");
    return c;
}

// Returns a reference into j, which must outlive its use. Callers check first that j is an object.
const json& Required(const json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end()) throw RecipeError(std::string("missing \"") + key + "\"");
    return *it;
}

Shape ReadShape(const json& j) {
    if (!j.is_object()) throw RecipeError("a shape must be an object");
    Shape s;
    // A type that is not a string makes the library throw its own exception. LoadText catches
    // std::exception, so the sprite is skipped all the same.
    std::string type = Required(j, "type").get<std::string>();
    if (type == "roundRect" || type == "rect") {
        s.kind = ShapeKind::RoundRect;
        auto r = Numbers(Required(j, "rect"), "rect", 4);
        s.rect = {r[0], r[1], r[2], r[3]};
        // An absent radius leaves the Shape default, whichever of the two type names was used. For
        // a circle the radius is required.
        if (j.contains("radius")) s.radius = Number(j["radius"], "radius");
    } else if (type == "circle") {
        s.kind = ShapeKind::Circle;
        s.center = Point(Required(j, "at"), "at");
        s.radius = Number(Required(j, "radius"), "radius");
    } else if (type == "ellipse") {
        s.kind = ShapeKind::Ellipse;
        auto r = Numbers(Required(j, "rect"), "rect", 4);
        s.rect = {r[0], r[1], r[2], r[3]};
    } else if (type == "polygon" || type == "line") {
        s.kind = type == "polygon" ? ShapeKind::Polygon : ShapeKind::Line;
        const json& points = Required(j, "points");
        if (!points.is_array()) throw RecipeError("points must be a list of [x, y]");
        for (const json& p : points) s.points.push_back(Point(p, "points"));
        // A polygon with two points fails with "polygon needs at least 3 points", while a line
        // accepts them.
        std::size_t least = s.kind == ShapeKind::Polygon ? 3 : 2;
        if (s.points.size() < least) throw RecipeError(type + " needs at least " + std::to_string(least) + " points");
        if (j.contains("width")) s.width = Number(j["width"], "width");
    } else if (type == "text") {
        s.kind = ShapeKind::Text;
        s.text = Required(j, "text").get<std::string>();
        s.center = Point(Required(j, "at"), "at");
        // A fractional size is cut, not rounded: 18.7 becomes 18.
        s.textSize = static_cast<int>(Number(Required(j, "size"), "size"));
        // A missing key means false, but a value that is not a boolean throws and costs the whole
        // sprite.
        s.bold = j.value("bold", false);
    } else {
        throw RecipeError("unknown shape type \"" + type + "\"");
    }
    // Colours and outline are read after the branches, so they are accepted for every shape type.
    if (j.contains("fill")) s.fill = ColorOf(j["fill"], "fill");
    if (j.contains("fillBottom")) s.fillBottom = ColorOf(j["fillBottom"], "fillBottom");
    if (j.contains("outline")) s.outline = ColorOf(j["outline"], "outline");
    if (j.contains("outlineWidth")) s.outlineWidth = Number(j["outlineWidth"], "outlineWidth");
    // An outline colour without a width gets 2, except on a line, which keeps the Shape default. A
    // width given in the JSON is kept, even 0.
    if (s.outline && !j.contains("outlineWidth") && s.kind != ShapeKind::Line) s.outlineWidth = 2.f;
    return s;
}

SpriteRecipe ReadRecipe(const std::string& path, const json& j) {
    if (!j.is_object()) throw RecipeError("a sprite must be an object");
    SpriteRecipe recipe;
    recipe.path = path;
    Vector2 size = Point(Required(j, "size"), "size");
    // Fractions are dropped before the range check: [64.9, 32] gives 64 by 32, and a side of 0.5
    // becomes 0 and is refused.
    recipe.width = static_cast<int>(size.x);
    recipe.height = static_cast<int>(size.y);
    if (recipe.width <= 0 || recipe.height <= 0 || recipe.width > 4096 || recipe.height > 4096)
        throw RecipeError("size must be 1..4096 pixels each way");
    if (j.contains("pivot")) recipe.pivot = Point(j["pivot"], "pivot");
    if (j.contains("pixelsPerUnit")) recipe.pixelsPerUnit = Number(j["pixelsPerUnit"], "pixelsPerUnit");
    // Stands outside the condition above, so the default is held to the same rule as a value from
    // the file.
    if (recipe.pixelsPerUnit <= 0.f) throw RecipeError("pixelsPerUnit must be positive");
    if (j.contains("border")) {
        auto b = Numbers(j["border"], "border", 4);
        recipe.border = {b[0], b[1], b[2], b[3]};
    }
    const json& shapes = Required(j, "shapes");
    if (!shapes.is_array()) throw RecipeError("shapes must be a list");
    // One bad shape throws away the whole sprite, so a recipe is never stored half read. An empty
    // list is accepted.
    for (const json& shape : shapes) recipe.shapes.push_back(ReadShape(shape));
    return recipe;
}

}  // namespace

void ArtCatalogue::LoadText(std::string_view text, std::string_view source) {
    // With exceptions turned off, a syntax error comes back as a discarded value, and a broken
    // file is logged and does not stop the caller.
    json root = json::parse(text, nullptr, false);
    // The order of the tests matters: indexing comes last because root is not const, and indexing
    // a missing key would insert it.
    if (root.is_discarded() || !root.is_object() || !root.contains("sprites") || !root["sprites"].is_object()) {
        Log::Error("Art catalogue " + std::string(source) + ": not a JSON object with \"sprites\"; skipped");
        return;
    }
    for (auto& [path, entry] : root["sprites"].items()) {
        try {
            // The right side is evaluated first, so when ReadRecipe throws, no empty entry is
            // created and an earlier recipe under this path stays.
            recipes_[path] = ReadRecipe(path, entry);
        } catch (const std::exception& e) {  // RecipeError, or a JSON value of the wrong kind
            Log::Error("Art catalogue " + std::string(source) + ": sprite \"" + path + "\" skipped: " + e.what());
        }
    }
}

void ArtCatalogue::LoadFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    // A folder that does not exist is skipped without a message, and the catalogue stays as it
    // was.
    if (!std::filesystem::is_directory(folder, ec)) return;
    std::vector<std::filesystem::path> files;
    // Looks at this folder only, not at those below it. The extension must match exactly, so
    // "ART.JSON" is not picked up.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified. Sorting makes it predictable which file wins when two define
    // the same path.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        if (in) text << in.rdbuf();
        // Catches a file that could not be opened. An empty one gets past this test, and LoadText
        // then reports it as not being a JSON object.
        if (!in) {
            Log::Error("Art catalogue: cannot read " + file.string());
            continue;
        }
        LoadText(text.str(), file.filename().string());
    }
}

// Null means the path is unknown. Otherwise the pointer leads into the catalogue's own recipe,
// which loading the same path again overwrites.
const SpriteRecipe* ArtCatalogue::Find(std::string_view path) const {
    auto it = recipes_.find(path);
    return it == recipes_.end() ? nullptr : &it->second;
}

std::vector<std::string> ArtCatalogue::Paths() const {
    std::vector<std::string> paths;
    for (auto& [path, recipe] : recipes_) paths.push_back(path);
    return paths;
}

// Shapes are drawn in list order, so later ones land on top of earlier ones. The size limits are
// checked in ReadRecipe and not here, so a recipe built by hand must keep to them itself.
Image ArtCatalogue::Draw(const SpriteRecipe& recipe) {
    Image image(recipe.width, recipe.height);
    for (const Shape& shape : recipe.shapes) DrawShape(image, shape);
    return image;
}

}  // namespace engine::render
