// The table of render modes by shader name, property ids and material properties.
#include "engine/render/Material.h"

#include <deque>
#include <unordered_map>

#include "engine/base/Log.h"

namespace engine {

namespace {
// Holds the process-wide tables behind Shader and the property lookups of Material. Shader names
// map to heap-allocated Shader objects that stay at one address, so a Material can keep a plain
// pointer without owning it. Property names map to small integer ids, and each Material stores its
// values by id in separate maps for floats, colours and textures. Both tables are built on first
// use, which lets static initialisers elsewhere call in.
struct ShaderTable {
    std::map<std::string, std::unique_ptr<Shader>, std::less<>> byName;
    ShaderTable() {
        const std::pair<const char*, RenderMode> builtIn[] = {
            {"Sprites/Default", RenderMode::Tinted},
            {"UI/Default", RenderMode::Tinted},
            {"Unlit/Transparent", RenderMode::Tinted},
            {"Unlit/Texture", RenderMode::Tinted},
            {"Sprites/Additive", RenderMode::Additive},
            {"Particles/Additive", RenderMode::Additive},
            {"Mobile/Particles/Additive", RenderMode::Additive},
            {"Particles/Standard Unlit", RenderMode::Tinted},
            {"Particles/Alpha Blended", RenderMode::Tinted},
            {"Particles/Multiply", RenderMode::Multiply},
            {"Sprites/CrossFade", RenderMode::CrossFade},
            {"Sprites/Outline", RenderMode::Outline},
        };
        for (auto [name, mode] : builtIn) byName[name] = std::make_unique<Shader>(name, mode);
    }
};

ShaderTable& Shaders() {
    static ShaderTable table;
    return table;
}

// An id is the name's index in `names`. The deque keeps references returned by PropertyName valid
// as more names are added.
struct PropertyTable {
    std::unordered_map<std::string, int> ids;
    std::deque<std::string> names;
};

PropertyTable& Properties() {
    static PropertyTable table;
    return table;
}
}  // namespace

const Shader* Shader::Find(std::string_view name) {
    auto& table = Shaders().byName;
    auto it = table.find(name);
    if (it != table.end()) return it->second.get();
    Log::Error("Shader \"" + std::string(name) + "\" is not a render mode this renderer knows");
    return nullptr;
}

const Shader* Shader::Register(std::string name, RenderMode mode) {
    // The key is a copy, so `name` can still be moved below. A new name leaves an empty slot here.
    auto& slot = Shaders().byName[name];
    if (slot) {
        *slot = Shader(std::move(name), mode);  // materials holding it see the new mode
    } else {
        slot = std::make_unique<Shader>(std::move(name), mode);
    }
    return slot.get();
}

// The table's constructor adds this entry and nothing removes it, so the lookup succeeds; Register
// can still change its mode.
const Shader& Shader::Default() { return *Shaders().byName.find("Sprites/Default")->second; }

int Shader::PropertyToID(std::string_view name) {
    PropertyTable& table = Properties();
    auto it = table.ids.find(std::string(name));
    if (it != table.ids.end()) return it->second;
    // Taken before the name is appended, so the first id is 0 and ids match positions.
    int id = static_cast<int>(table.names.size());
    table.names.emplace_back(name);
    table.ids.emplace(std::string(name), id);
    return id;
}

// An id that was not handed out throws std::out_of_range; a negative one becomes a huge index and
// throws too.
const std::string& Shader::PropertyName(int id) { return Properties().names.at(static_cast<std::size_t>(id)); }

// Null falls back to the default here and in SetShader, so shader_ can be dereferenced unchecked.
Material::Material(const Shader* shader, std::string name)
    : shader_(shader ? shader : &Shader::Default()), name_(std::move(name)) {}

float Material::GetFloat(int id) const {
    auto it = floats_.find(id);
    return it == floats_.end() ? 0.f : it->second;
}

Color Material::GetColor(int id) const {
    auto it = colors_.find(id);
    return it == colors_.end() ? Color::white() : it->second;
}

TexturePtr Material::GetTexture(int id) const {
    auto it = textures_.find(id);
    return it == textures_.end() ? nullptr : it->second;
}

// Asking registers an unknown name as a new id. A texture set to null still counts as present.
bool Material::HasProperty(std::string_view name) const {
    int id = Shader::PropertyToID(name);
    return floats_.count(id) || colors_.count(id) || textures_.count(id);
}

// The static keeps the id, so the name is looked up once rather than at every color() call.
int Material::ColorId() {
    static const int id = Shader::PropertyToID("_Color");
    return id;
}

int Material::MainTexId() {
    static const int id = Shader::PropertyToID("_MainTex");
    return id;
}

}  // namespace engine
