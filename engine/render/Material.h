// Materials and "shaders". A shader here is a named render mode the renderer knows how to draw:
//   Tinted     the texture times the colour (sprites, UI, unlit)
//   Additive   the same, added onto what is behind (glows, particles)
//   Multiply   the same, multiplied into what is behind
//   CrossFade  "_MainTex" where "_TexLerp" is 0, "_SubTex" where it is 1, blended between
//   Outline    the sprite with a blurred halo of "_GlowColor" around it, "_OutlineWidth" pixels
// A material is a shader plus named float, colour and texture properties. Renderers share a
// material until one asks for its own copy (Renderer::material()).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

namespace engine {

enum class RenderMode { Tinted, Additive, Multiply, CrossFade, Outline };

class Shader {
public:
    const std::string& name() const { return name_; }
    RenderMode mode() const { return mode_; }

    // The shader of that name, or null (and a logged error) when the renderer has no such mode.
    static const Shader* Find(std::string_view name);
    // Names a render mode ("Custom/SpriteBlend" -> CrossFade); replaces an earlier entry.
    static const Shader* Register(std::string name, RenderMode mode);
    static const Shader& Default();  // "Sprites/Default", tinted

    // One id per property name, for the same lookups by number.
    static int PropertyToID(std::string_view name);
    static const std::string& PropertyName(int id);

    Shader(std::string name, RenderMode mode) : name_(std::move(name)), mode_(mode) {}

private:
    std::string name_;
    RenderMode mode_;
};

class Material {
public:
    explicit Material(const Shader* shader = nullptr, std::string name = {});
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    const Shader& shader() const { return *shader_; }
    void SetShader(const Shader* shader) { shader_ = shader ? shader : &Shader::Default(); }
    RenderMode mode() const { return shader_->mode(); }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // "_Color", white unless set.
    Color color() const { return GetColor(ColorId()); }
    void SetColor(Color c) { SetColor(ColorId(), c); }
    // "_MainTex".
    TexturePtr mainTexture() const { return GetTexture(MainTexId()); }
    void SetMainTexture(TexturePtr t) { SetTexture(MainTexId(), std::move(t)); }

    void SetFloat(std::string_view name, float v) { SetFloat(Shader::PropertyToID(name), v); }
    void SetFloat(int id, float v) { floats_[id] = v; }
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    float GetFloat(int id) const;  // 0 when unset
    void SetColor(std::string_view name, Color c) { SetColor(Shader::PropertyToID(name), c); }
    void SetColor(int id, Color c) { colors_[id] = c; }
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    Color GetColor(int id) const;  // white when unset
    void SetTexture(std::string_view name, TexturePtr t) { SetTexture(Shader::PropertyToID(name), std::move(t)); }
    void SetTexture(int id, TexturePtr t) { textures_[id] = std::move(t); }
    TexturePtr GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }
    TexturePtr GetTexture(int id) const;  // null when unset
    bool HasProperty(std::string_view name) const;

    static int ColorId();
    static int MainTexId();

private:
    const Shader* shader_;
    std::string name_;
    std::map<int, float> floats_;
    std::map<int, Color> colors_;
    std::map<int, TexturePtr> textures_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
