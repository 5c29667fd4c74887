// Canvas drawing: graphics to textured triangles.
#include "engine/ui/CanvasDrawing.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParts.h"
#include "engine/ui/Unmask.h"

namespace engine::ui {

namespace {

// Turns a canvas's object tree into quads and triangles in the renderer's draw list. DrawCanvas
// takes the starting matrix, rectangle and group alpha from the parent, and Painter::Visit carries
// them down depth first, so a parent is queued before its children and a mask's clip lasts until
// its subtree is done. Draw picks a path by graphic kind. Shapes are cut in local units with y up,
// and LocalQuad pairs a piece with its share of the sprite's uv, whose y runs down. Only the
// inverted hole textures are kept from one call to the next.
constexpr float kReferencePixelsPerUnit = 100.f;

// The sprite's alpha turned inside out: drawn in the backdrop's colour over the hole, it darkens
// everything but the sprite's shape. Made once per sprite.
const Texture2D* InvertedAlpha(const SpritePtr& sprite) {
    static std::map<const Sprite*, std::pair<std::weak_ptr<Sprite>, TexturePtr>> cache;
    auto it = cache.find(sprite.get());
    // The key is a bare address, which a new sprite can reuse after the old one dies. The weak
    // pointer tells them apart: once it has expired, the entry is not used and the texture is
    // built again.
    if (it != cache.end() && !it->second.first.expired()) return it->second.second.get();
    if (!sprite->texture) return nullptr;
    const render::Image& pixels = sprite->texture->pixels();
    int x0 = static_cast<int>(sprite->rect.x), y0 = static_cast<int>(sprite->rect.y);
    int w = static_cast<int>(sprite->rect.width), h = static_cast<int>(sprite->rect.height);
    render::Image inverted(w, h);
    // Alpha 255 becomes 0 and 64 becomes 191. The pixels are white so that the quad's colour alone
    // decides the tint.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            inverted.at(x, y) = {255, 255, 255, static_cast<std::uint8_t>(255 - pixels.PixelOr(x0 + x, y0 + y).a)};
    auto texture = std::make_shared<Texture2D>(std::move(inverted));
    // Entries of dead sprites are dropped whenever a new one is added, so the cache does not keep
    // growing as sprites come and go. The cache owns the textures; callers get a bare pointer.
    std::erase_if(cache, [](auto& entry) { return entry.second.first.expired(); });
    cache[sprite.get()] = {sprite, texture};
    return texture.get();
}

// Made for one DrawCanvas call: it keeps a reference to the draw list and a scale read from the
// screen and target sizes at that moment, so it must not outlive the call.
class Painter {
public:
    Painter(render::DrawList& list, const OverlayContext& context) : list_(list) {
        // At least 1, so a screen of zero size cannot cause a division by zero below.
        float screenW = static_cast<float>(std::max(1, Screen::width()));
        float screenH = static_cast<float>(std::max(1, Screen::height()));
        // A 1920 pixel wide screen drawn into a 960 pixel wide target gives 0.5.
        sx_ = static_cast<float>(context.targetWidth) / screenW;
        sy_ = static_cast<float>(context.targetHeight) / screenH;
        targetH_ = static_cast<float>(context.targetHeight);
    }

    // World matrix, rectangle and group alpha come down from the parent, so each object is
    // worked out once.
    void Visit(Transform& t, const Matrix4x4& parentWorld, Rect parentRect, float parentAlpha, bool root = false) {
        // Returning here leaves out the whole subtree, not just this object.
        if (!t.gameObject().activeInHierarchy()) return;
        const UiParts& parts = UiParts::Of(t.gameObject());
        // A nested canvas that sorts itself is drawn by its own overlay.
        if (!root && parts.canvas && parts.canvas->enabled() && parts.canvas->overrideSorting) return;
        RectTransform* rt = parts.rect;
        const Matrix4x4 world = parentWorld * t.localMatrix();
        // An object without a RectTransform hands its children an empty rectangle to lay out
        // against.
        const Rect r = rt ? rt->RectInParent(parentRect) : Rect{};
        const float alpha = parts.groups.empty() ? parentAlpha : CanvasGroup::GroupAlphaAt(parts.groups, parentAlpha);
        bool clipped = false;
        if (rt) {
            // Masks on one object share its rectangle, so the first enabled one is enough. A
            // single push also matches the single pop at the end.
            for (MaskBase* mask : parts.masks)
                if (!mask->IsDestroying() && mask->enabled() && !clipped) {
                    // The clip is an upright box in target pixels, so a rotated mask clips to its
                    // bounding box. It is pushed before the object's own graphics, which are
                    // clipped too.
                    list_.PushClipRect(render::ToPixelRect(TargetBounds(world, r)));
                    clipped = true;
                }
            for (Graphic* g : parts.graphics)
                if (!g->IsDestroying() && g->enabled()) Draw(*g, *rt, parts, world, r, alpha);
        }
        // The pop must wait until after this loop, or the children would escape the mask.
        for (Transform* child : t.children()) Visit(*child, world, r, alpha);
        if (clipped) list_.PopClipRect();
    }

private:
    // World y grows upwards and target y downwards: with a target height of 1080 and sy_ 1, world
    // y 1080 lands on row 0 and world y 0 on 1080.
    Vector2 ToTarget(Vector3 world) const { return {world.x * sx_, targetH_ - world.y * sy_}; }

    Rect TargetBounds(const Matrix4x4& world, Rect r) const {
        // All four corners are compared, because rotation, a negative scale or the y flip can make
        // any of them the lowest or highest.
        Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
        for (Vector2 corner : {Vector2{r.xMin(), r.yMin()}, Vector2{r.xMin(), r.yMax()}, Vector2{r.xMax(), r.yMax()}, Vector2{r.xMax(), r.yMin()}}) {
            Vector2 p = ToTarget(world.MultiplyPoint(corner));
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }

    // A local rectangle's corners in target pixels: TL TR BR BL.
    void Corners(const Matrix4x4& m, Rect local, Vector2 (&corners)[4]) const {
        corners[0] = ToTarget(m.MultiplyPoint({local.xMin(), local.yMax(), 0}));
        corners[1] = ToTarget(m.MultiplyPoint({local.xMax(), local.yMax(), 0}));
        corners[2] = ToTarget(m.MultiplyPoint({local.xMax(), local.yMin(), 0}));
        corners[3] = ToTarget(m.MultiplyPoint({local.xMin(), local.yMin(), 0}));
    }

    // A part of the rectangle (local units) with the matching part of the sprite's uv: `part`
    // holds fractions of the sprite, y up.
    void LocalQuad(const Matrix4x4& m, Rect local, const Texture2D* texture, Rect uv, Rect part, Color color) {
        // Callers lean on this: empty nine-slice cells and empty strips around a hole are passed
        // in and dropped here.
        if (local.width <= 0.f || local.height <= 0.f) return;
        Vector2 corners[4];
        Corners(m, local, corners);
        // Flips the part from y up to y down. The top quarter of a sprite, y 0.75 with height
        // 0.25, starts at 1 - 1 = 0 of the uv height, its first row.
        Rect sub{uv.x + part.x * uv.width, uv.y + (1.f - part.yMax()) * uv.height, part.width * uv.width, part.height * uv.height};
        list_.AddQuad(texture, corners, sub, color);
    }

    void Draw(Graphic& g, RectTransform& rt, const UiParts& parts, const Matrix4x4& m, const Rect r, float groupAlpha) {
        // Only the object's own graphic is hidden; Visit still goes on to its children.
        if (Unmask* hole = parts.unmask; hole && hole->enabled() && !hole->showUnmaskGraphic) return;
        // A mask with a hidden graphic still clips, since Visit has already pushed its rectangle.
        for (MaskBase* m : parts.masks)
            if (auto* mask = dynamic_cast<Mask*>(m); mask && mask->enabled() && !mask->showMaskGraphic) return;
        Color color = g.drawColor(groupAlpha);
        if (color.a <= 0.f) return;
        switch (g.kind()) {
        case GraphicKind::Image: {
            auto& image = static_cast<Image&>(g);
            // With an active Unmask child the backdrop is drawn as plain pieces around the hole,
            // and its image type and material are not consulted.
            if (Unmask* hole = HoleUnder(rt)) {
                DrawWithHole(image, m, r, *hole, color);
                return;
            }
            DrawImage(image, m, r, color);
            return;
        }
        case GraphicKind::RawImage: {
            const auto& raw = static_cast<const RawImage&>(g);
            DrawRepeated(m, r, raw.texture.get(), raw.uvRect, color);
            return;
        }
        case GraphicKind::Text:
            // Only the alpha comes from drawColor; red, green and blue come from the tint, which
            // is applied over the glyphs' own colours.
            DrawText(static_cast<const Text&>(g), m, r, {g.tint().r, g.tint().g, g.tint().b, color.a});
            return;
        case GraphicKind::Other:
            return;
        }
    }

    // The text's glyphs at its on-screen size (one text pixel per target pixel when the canvas
    // is not stretched), the glyph colours tinted.
    void DrawText(const Text& text, const Matrix4x4& m, const Rect r, Color tint) {
        // Target pixels per local unit, measured along the text's up direction: a world scale of 2
        // with sy_ 0.5 gives 1.
        const float scale = std::fabs(m.MultiplyVector({0, 1, 0}).y) * sy_;
        // Guards the division by scale below.
        if (scale <= 1e-6f) return;
        Rect area;
        // This call also fills in area, the local rectangle the glyphs are placed from, so it has
        // to come before area is read.
        const render::TextQuads& glyphs = text.Glyphs(r, scale, area);
        if (glyphs.empty() || area.width <= 0.f || area.height <= 0.f) return;
        const float unit = 1.f / scale;  // a text pixel in local units
        // The top left corner and the steps for one text pixel right and down are found by
        // transforming points, so rotation and stretching reach the glyphs through these three
        // vectors.
        const Vector2 origin = ToTarget(m.MultiplyPoint({area.xMin(), area.yMax(), 0}));
        const Vector2 right = ToTarget(m.MultiplyPoint({area.xMin() + unit, area.yMax(), 0})) - origin;
        const Vector2 down = ToTarget(m.MultiplyPoint({area.xMin(), area.yMax() - unit, 0})) - origin;
        glyphs.Draw(list_, origin, right, down, tint);
    }

    // A raw image's uv rectangle (y from the bottom) may reach past 0..1 to repeat the texture:
    // it is drawn as one quad per whole repeat, each with coordinates inside the texture, since
    // a renderer need not wrap them.
    void DrawRepeated(const Matrix4x4& m, Rect r, const Texture2D* texture, Rect uv, Color color) {
        // Both sizes are divided by below.
        if (uv.width <= 0.f || uv.height <= 0.f) return;
        constexpr int kMaxRepeats = 64;
        const float x0 = uv.x, x1 = uv.x + uv.width, y0 = uv.y, y1 = uv.y + uv.height;
        // Counts the columns and rows of repeats touched: u from 0.5 to 2.5 touches three columns.
        // Above the limit a single quad is queued with its coordinates as they are, leaving the
        // wrapping to the renderer.
        if ((std::floor(x1) - std::floor(x0) + 1.f) * (std::floor(y1) - std::floor(y0) + 1.f) > kMaxRepeats) {
            LocalQuad(m, r, texture, {x0, 1.f - y1, uv.width, uv.height}, {0, 0, 1, 1}, color);
            return;
        }
        for (float cy = std::floor(y0); cy < y1; cy += 1.f)
            for (float cx = std::floor(x0); cx < x1; cx += 1.f) {
                // The part of this repeat that is shown, in texture units and as a share of r.
                const float u0 = std::max(x0, cx), u1 = std::min(x1, cx + 1.f);
                const float v0 = std::max(y0, cy), v1 = std::min(y1, cy + 1.f);
                if (u1 <= u0 || v1 <= v0) continue;
                // With uv.x 0.5, uv.width 2 and r.width 100, the columns cover 0 to 25, 25 to 75
                // and 75 to 100, so neighbouring pieces meet without a gap.
                const Rect local{r.x + (u0 - x0) / uv.width * r.width, r.y + (v0 - y0) / uv.height * r.height,
                                 (u1 - u0) / uv.width * r.width, (v1 - v0) / uv.height * r.height};
                // Taking off the repeat's number brings the coordinates back into 0..1, and 1
                // minus the upper edge turns y up into y down: v from 0.25 to 1 becomes 0 with
                // height 0.75.
                LocalQuad(m, local, texture, {u0 - cx, 1.f - (v1 - cy), u1 - u0, v1 - v0}, {0, 0, 1, 1}, color);
            }
    }

    static Unmask* HoleUnder(RectTransform& rt) {
        // Looks at direct children only, and the first active hole wins.
        for (Transform* child : rt.children())
            if (Unmask* hole = UiParts::Of(child->gameObject()).unmask; hole && hole->isActiveAndEnabled()) return hole;
        return nullptr;
    }

    void DrawImage(Image& image, const Matrix4x4& m, Rect r, Color color) {
        const SpritePtr& sprite = image.activeSprite();
        const Texture2D* texture = sprite ? sprite->texture.get() : nullptr;
        const Rect uv = sprite ? sprite->uvRect() : Rect{0, 0, 1, 1};
        switch (image.type) {
        case Image::Type::Sliced:
        case Image::Type::Tiled:
            // Without a border there is nothing to slice, so such images fall through to the plain
            // quad.
            if (sprite && (sprite->border.x > 0 || sprite->border.y > 0 || sprite->border.z > 0 || sprite->border.w > 0)) {
                DrawSliced(image, *sprite, m, r, uv, color);
                return;
            }
            break;
        case Image::Type::Filled:
            DrawFilled(image, texture, m, r, uv, color);
            return;
        case Image::Type::Simple:
            break;
        }
        if (image.preserveAspect && sprite && sprite->rect.height > 0 && r.height > 0) {
            float aspect = sprite->rect.width / sprite->rect.height;
            // A 200 by 100 sprite has aspect 2. In a 300 by 100 rectangle it becomes 200 wide,
            // moved in by 50; in a 100 by 100 one it becomes 50 high, moved up by 25.
            if (r.width / r.height > aspect) {
                float w = r.height * aspect;
                r = {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
            } else {
                float h = r.width / aspect;
                r = {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
            }
        }
        // Only images on the plain path get here; bordered sliced ones and filled ones have
        // already returned.
        if (image.material) {
            MaterialQuad(m, r, *image.material, texture, uv, color);
            return;
        }
        LocalQuad(m, r, texture, uv, {0, 0, 1, 1}, color);
    }

    // The whole rectangle through the material's render mode.
    void MaterialQuad(const Matrix4x4& m, Rect local, const Material& material, const Texture2D* texture, Rect uv,
                      Color color) {
        if (local.width <= 0.f || local.height <= 0.f) return;
        Vector2 corners[4];
        Corners(m, local, corners);
        DrawMaterialQuad(list_, material, texture, corners, uv, color);
    }

    void DrawSliced(const Image& image, const Sprite& sprite, const Matrix4x4& m, Rect r, Rect uv, Color color) {
        // Borders are in sprite pixels: at 200 pixels per unit each one takes 0.5 local units, at
        // 100 it takes 1.
        float unitsPerPixel = kReferencePixelsPerUnit / sprite.pixelsPerUnit;
        float l = sprite.border.x * unitsPerPixel, b = sprite.border.y * unitsPerPixel;
        float rr = sprite.border.z * unitsPerPixel, t = sprite.border.w * unitsPerPixel;
        // Borders larger than the rectangle shrink together.
        if (l + rr > r.width && l + rr > 0) {
            // Borders of 30 and 30 in a width of 40 give k = 2/3, so each becomes 20 and the
            // middle column has no width left.
            float k = r.width / (l + rr);
            l *= k;
            rr *= k;
        }
        if (b + t > r.height && b + t > 0) {
            float k = r.height / (b + t);
            b *= k;
            t *= k;
        }
        const float xs[4] = {r.xMin(), r.xMin() + l, r.xMax() - rr, r.xMax()};
        const float ys[4] = {r.yMin(), r.yMin() + b, r.yMax() - t, r.yMax()};
        const float w = std::max(1.f, sprite.rect.width), h = std::max(1.f, sprite.rect.height);
        // The uv cuts use the borders before shrinking, so in a small rectangle the edge art is
        // squeezed instead of cropped.
        const float fx[4] = {0.f, sprite.border.x / w, 1.f - sprite.border.z / w, 1.f};
        const float fy[4] = {0.f, sprite.border.y / h, 1.f - sprite.border.w / h, 1.f};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                if (i == 1 && j == 1 && !image.fillCenter) continue;
                // Corners keep their border size, edges stretch along one axis and the centre
                // along both, because only the middle cuts move with the rectangle.
                LocalQuad(m, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, sprite.texture.get(), uv,
                          {fx[i], fy[j], fx[i + 1] - fx[i], fy[j + 1] - fy[j]}, color);
            }
    }

    void DrawFilled(const Image& image, const Texture2D* texture, const Matrix4x4& m, Rect r, Rect uv, Color color) {
        const float amount = image.fillAmount();
        if (amount <= 0.f) return;
        if (image.fillMethod == Image::FillMethod::Horizontal) {
            bool fromRight = image.fillOrigin == Image::Right;
            float w = r.width * amount;
            // The sprite is cropped, not squashed. Filling 0.25 of a width of 200 from the right
            // draws the last 50 units with the part from 0.75 to 1.
            Rect part = fromRight ? Rect{1.f - amount, 0, amount, 1} : Rect{0, 0, amount, 1};
            LocalQuad(m, {fromRight ? r.xMax() - w : r.xMin(), r.y, w, r.height}, texture, uv, part, color);
            return;
        }
        if (image.fillMethod == Image::FillMethod::Vertical) {
            bool fromTop = image.fillOrigin == Image::Top;
            float h = r.height * amount;
            Rect part = fromTop ? Rect{0, 1.f - amount, 1, amount} : Rect{0, 0, 1, amount};
            LocalQuad(m, {r.x, fromTop ? r.yMax() - h : r.yMin(), r.width, h}, texture, uv, part, color);
            return;
        }
        DrawRadial(image, texture, m, r, uv, color);
    }

    // A pie of the rectangle: a fan from the centre (an edge's middle, or a corner) through the
    // swept angle, with the rectangle's corners inside the sweep as extra points.
    void DrawRadial(const Image& image, const Texture2D* texture, const Matrix4x4& m, Rect r, Rect uv, Color color) {
        // Brings any number into 0..3 for the tables below, negatives included: -1 % 4 is -1, and
        // adding 4 gives 3.
        const int origin = ((image.fillOrigin % 4) + 4) % 4;
        Vector2 centre;
        float clockwiseStart = 0.f, span = 360.f;  // degrees; clockwise sweeps go down from the start
        switch (image.fillMethod) {
        case Image::FillMethod::Radial90: {
            const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
            // Angles run counterclockwise from the positive x axis, and each start is the upper
            // end of its quarter: the bottom left corner covers 90 down to 0, the top right 270
            // down to 180. The order must match the corners above.
            const float starts[4] = {90.f, 0.f, 270.f, 180.f};
            centre = corners[origin];
            clockwiseStart = starts[origin];
            span = 90.f;
            break;
        }
        case Image::FillMethod::Radial180: {
            const Vector2 middles[4] = {{r.center().x, r.yMin()}, {r.xMin(), r.center().y}, {r.center().x, r.yMax()}, {r.xMax(), r.center().y}};
            // From the bottom middle the half turn runs from 180 down to 0, across the inside of
            // the rectangle.
            const float starts[4] = {180.f, 90.f, 0.f, 270.f};
            centre = middles[origin];
            clockwiseStart = starts[origin];
            span = 180.f;
            break;
        }
        default: {
            // A full circle starts at the bottom, right, top or left, for origins 0 to 3.
            const float starts[4] = {270.f, 0.f, 90.f, 180.f};
            centre = r.center();
            clockwiseStart = starts[origin];
            break;
        }
        }
        const float sweep = span * image.fillAmount();
        float from, to;  // increasing angles
        // Radial90 from the bottom left, half filled, sweeps 45 to 90 clockwise and 0 to 45
        // counterclockwise: the second starts from the far end of the span.
        if (image.fillClockwise) {
            from = clockwiseStart - sweep;
            to = clockwiseStart;
        } else {
            from = clockwiseStart - span;
            to = from + sweep;
        }
        std::vector<float> angles{from};
        const Vector2 rectCorners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
        for (const Vector2& c : rectCorners) {
            Vector2 d = c - centre;
            // For Radial90 one corner is the centre itself and has no direction.
            if (d.sqrMagnitude() < 1e-6f) continue;
            float a = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
            // atan2 returns -180 to 180, while a sweep can reach from -360 to 270, so each corner
            // is tried at whole turns. In a square swept from -90 to 270, the bottom left corner
            // at -135 is found at 225. A missed corner would be cut off by a straight edge.
            for (float k = -720.f; k <= 720.f; k += 360.f)
                if (a + k > from && a + k < to) angles.push_back(a + k);
        }
        angles.push_back(to);
        // Corners were added in table order; the fan needs its points in order of angle, or its
        // triangles would overlap.
        std::sort(angles.begin(), angles.end());

        // Follows a ray from the centre to the nearest side. In a rectangle reaching 100 sideways
        // and 50 up from the centre, a ray at 45 degrees meets the right side at about 141 and the
        // top at about 71, so it stops at (50, 50). The small limits keep nearly parallel rays
        // from dividing by almost zero.
        auto edgePoint = [&](float degrees) {
            Vector2 d{std::cos(degrees * Mathf::Deg2Rad), std::sin(degrees * Mathf::Deg2Rad)};
            float t = 1e30f;
            if (d.x > 1e-6f) t = std::min(t, (r.xMax() - centre.x) / d.x);
            if (d.x < -1e-6f) t = std::min(t, (r.xMin() - centre.x) / d.x);
            if (d.y > 1e-6f) t = std::min(t, (r.yMax() - centre.y) / d.y);
            if (d.y < -1e-6f) t = std::min(t, (r.yMin() - centre.y) / d.y);
            return centre + d * std::max(0.f, t);
        };
        auto vertex = [&](Vector2 local) {
            // Kept inside the rectangle: rounding must not push a texture coordinate below 0,
            // which the software renderer answers by dropping the triangle.
            local = {std::clamp(local.x, r.xMin(), r.xMax()), std::clamp(local.y, r.yMin(), r.yMax())};
            float fx = r.width > 0 ? Mathf::Clamp01((local.x - r.x) / r.width) : 0.f;
            float fy = r.height > 0 ? Mathf::Clamp01((local.y - r.y) / r.height) : 0.f;
            render::Vertex v;
            v.position = ToTarget(m.MultiplyPoint({local.x, local.y, 0}));
            v.color = render::ToRgba8(color);
            v.uv = {uv.x + fx * uv.width, uv.y + (1.f - fy) * uv.height};
            return v;
        };
        std::vector<render::Vertex> vertices{vertex(centre)};
        std::vector<int> indices;
        for (float a : angles) vertices.push_back(vertex(edgePoint(a)));
        // Vertex 0 is the centre, and each pair of neighbouring edge points adds one triangle. A
        // full circle has six angles, both ends and four corners, so five triangles.
        for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
        list_.AddTriangles(texture, vertices, indices);
    }

    // The backdrop around the hole's box, then the backdrop's colour through the hole sprite's
    // inverted alpha inside the box (a plain box when the hole has no sprite).
    void DrawWithHole(Image& backdrop, const Matrix4x4& m, const Rect r, Unmask& hole, Color color) {
        // The hole may have its own scale or rotation, so its world corners are brought into the
        // backdrop's local space and boxed there.
        const Matrix4x4 toLocal = m.inverse();
        Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
        for (Vector3 w : hole.rectTransform().GetWorldCorners()) {
            Vector3 p = toLocal.MultiplyPoint(w);
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        // Clamping keeps the strips from getting negative sizes. A hole wholly outside collapses
        // onto an edge, and the strips together still cover the whole backdrop.
        lo = {std::clamp(lo.x, r.xMin(), r.xMax()), std::clamp(lo.y, r.yMin(), r.yMax())};
        hi = {std::clamp(hi.x, r.xMin(), r.xMax()), std::clamp(hi.y, r.yMin(), r.yMax())};
        const SpritePtr& sprite = backdrop.activeSprite();
        const Texture2D* texture = sprite ? sprite->texture.get() : nullptr;
        const Rect uv = sprite ? sprite->uvRect() : Rect{0, 0, 1, 1};
        // Each strip takes the same share of the sprite as of the rectangle, so the picture runs
        // on across the seams.
        auto part = [&](Rect local) {
            LocalQuad(m, local, texture, uv,
                      {(local.x - r.x) / r.width, (local.y - r.y) / r.height, local.width / r.width, local.height / r.height}, color);
        };
        // The strips below and above take the full width and the side ones only the hole's height.
        // None overlap, so a translucent backdrop is not darkened twice.
        part({r.xMin(), r.yMin(), r.width, lo.y - r.yMin()});       // below
        part({r.xMin(), hi.y, r.width, r.yMax() - hi.y});            // above
        part({r.xMin(), lo.y, lo.x - r.xMin(), hi.y - lo.y});        // left
        part({hi.x, lo.y, r.xMax() - hi.x, hi.y - lo.y});            // right
        auto* holeImage = hole.GetComponent<Image>();
        if (holeImage && holeImage->activeSprite()) {
            if (const Texture2D* inverted = InvertedAlpha(holeImage->activeSprite()))
                LocalQuad(m, {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, inverted, {0, 0, 1, 1}, {0, 0, 1, 1}, color);
        }
    }

    render::DrawList& list_;
    float sx_ = 1.f, sy_ = 1.f, targetH_ = 0.f;
};

}  // namespace

void DrawCanvas(Canvas& canvas, render::DrawList& list, const OverlayContext& context) {
    // The overlay callback checks only that the canvas still exists, so whether it is active is
    // tested here.
    if (!canvas.isActiveAndEnabled()) return;
    Painter painter(list, context);
    Transform& root = canvas.transform();
    Transform* parent = root.parent();
    auto* parentRect = parent ? UiParts::Of(parent->gameObject()).rect : nullptr;
    // A nested canvas starts in the middle of the tree, so what Visit would have carried down is
    // taken from its parent. Group alpha is gathered from the parent up, since Visit applies the
    // canvas's own groups and they would otherwise count twice.
    painter.Visit(root, parent ? parent->localToWorldMatrix() : Matrix4x4::identity(), parentRect ? parentRect->rect() : Rect{},
                  parent ? CanvasGroup::GroupAlpha(*parent) : 1.f, true);
}

}  // namespace engine::ui
