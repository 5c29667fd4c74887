// The sprite cache over PNG files and the art catalogue.
#include "engine/render/SpriteLibrary.h"

#include <array>
#include <map>
#include <set>

#include "engine/base/Log.h"
#include "engine/core/Resources.h"

namespace engine {

namespace {

// Finds sprites by path and keeps them in one shared state, reached through State(), which first
// resets it if the resource root has changed and reads the catalogue if that is still to do. Load
// tries the cache, then an image file, then a catalogue recipe drawn into a texture.
// LoadOrPlaceholder wraps Load and puts the placeholder in for a miss.
struct Library {
    std::filesystem::path root;
    bool catalogueRead = false;
    render::ArtCatalogue catalogue;
    std::map<std::string, SpritePtr, std::less<>> sprites;
    std::set<std::string, std::less<>> reportedMissing;
    SpritePtr placeholder;
};

Library& State() {
    static Library library;
    // A new root drops the whole state, sprites and logged paths included; sprites that callers
    // still hold live on through their shared pointers.
    if (library.root != Resources::root()) {
        library = Library{};
        library.root = Resources::root();
    }
    if (!library.catalogueRead) {
        library.catalogueRead = true;
        library.catalogue.LoadFolder(library.root / "art");
    }
    return library;
}

SpritePtr FromRecipe(const render::SpriteRecipe& recipe) {
    auto texture = std::make_shared<Texture2D>(render::ArtCatalogue::Draw(recipe), recipe.path);
    auto sprite = Sprite::Create(texture, recipe.path, recipe.pixelsPerUnit, recipe.pivot);
    sprite->border = recipe.border;
    return sprite;
}

render::SpriteRecipe PlaceholderRecipe() {
    render::SpriteRecipe recipe;
    recipe.path = "Engine/Placeholder";
    recipe.width = recipe.height = 64;
    render::Shape card;
    card.rect = {0, 0, 64, 64};
    card.radius = 6;
    card.fill = Color::white();
    card.outline = Color(0.8f, 0.1f, 0.1f, 1.f);
    card.outlineWidth = 3;
    render::Shape mark;
    mark.kind = render::ShapeKind::Text;
    mark.text = "?";
    mark.center = {32, 32};
    mark.textSize = 48;
    mark.bold = true;
    mark.fill = Color(0.85f, 0.1f, 0.1f, 1.f);
    recipe.shapes = {card, mark};
    return recipe;
}

}  // namespace

SpritePtr SpriteLibrary::Load(std::string_view path) {
    Resources::CheckPath(path);
    Library& library = State();
    if (auto it = library.sprites.find(path); it != library.sprites.end()) return it->second;
    SpritePtr sprite;
    static constexpr std::array<std::string_view, 1> png{".png"};
    if (auto file = Resources::FindFile(path, png)) {
        if (auto image = render::Image::LoadFile(*file)) {
            const render::SpriteRecipe* recipe = library.catalogue.Find(path);
            auto texture = std::make_shared<Texture2D>(std::move(*image), std::string(path));
            // A drawn replacement keeps the catalogue's pivot, scale and border.
            sprite = Sprite::Create(texture, std::string(path), recipe ? recipe->pixelsPerUnit : 100.f,
                                    recipe ? recipe->pivot : Vector2{0.5f, 0.5f});
            if (recipe) sprite->border = recipe->border;
        }
    }
    // Still empty when no file was found or the file would not load, so an unreadable PNG falls
    // back to the recipe.
    if (!sprite)
        if (const render::SpriteRecipe* recipe = library.catalogue.Find(path)) sprite = FromRecipe(*recipe);
    // Misses are not cached: asking again for an unknown path searches the files and catalogue
    // again.
    if (sprite) library.sprites.emplace(std::string(path), sprite);
    return sprite;
}

SpritePtr SpriteLibrary::LoadOrPlaceholder(std::string_view path) {
    if (SpritePtr sprite = Load(path)) return sprite;
    Library& library = State();
    // The insert reports true only for a path not yet in the set, which is emptied when the state
    // is reset.
    if (library.reportedMissing.insert(std::string(path)).second)
        Log::Warning("Sprites: no sprite at \"" + std::string(path) + "\"; showing the placeholder");
    return Placeholder();
}

SpritePtr SpriteLibrary::Placeholder() {
    Library& library = State();
    if (!library.placeholder) {
        const render::SpriteRecipe* own = library.catalogue.Find("Engine/Placeholder");
        // A catalogue recipe under this path replaces the built-in card; an image file there is
        // not looked at.
        library.placeholder = FromRecipe(own ? *own : PlaceholderRecipe());
    }
    return library.placeholder;
}

const render::ArtCatalogue& SpriteLibrary::catalogue() { return State().catalogue; }

// Leaves the catalogue marked unread, so the next State() call loads it afresh.
void SpriteLibrary::Clear() { State() = Library{}; }

}  // namespace engine
