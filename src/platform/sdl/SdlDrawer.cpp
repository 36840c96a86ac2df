// SPDX-License-Identifier: MIT
#include "platform/sdl/SdlDrawer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string_view>

#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/sdl/SdlScaledCache.h"
#include "platform/sdl/SdlTextCache.h"
#include "platform/sdl/SdlTextureStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiSystem.h"

namespace tt {

namespace {

constexpr float kDimmed = 0.55f;

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

void Tint(SDL_Texture* texture, Color c) {
  SDL_SetTextureColorMod(texture, Byte(c.r), Byte(c.g), Byte(c.b));
  SDL_SetTextureAlphaMod(texture, Byte(c.a));
}

SDL_FRect ToSdl(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

Color Faded(Color c, float opacity) { return {c.r, c.g, c.b, c.a * opacity}; }

// A digest of everything a drawn thing's pixels depend on.
class Look {
 public:
  Look& Number(std::uint64_t v) {
    hash_ = (hash_ ^ v) * 0x100000001B3ull;
    hash_ ^= hash_ >> 29;
    return *this;
  }
  Look& Real(float v) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return Number(bits);
  }
  Look& Pointer(const void* p) { return Number(reinterpret_cast<std::uintptr_t>(p)); }
  Look& Area(const Rect& r) { return Real(r.x).Real(r.y).Real(r.width).Real(r.height); }
  Look& Tint(Color c) { return Real(c.r).Real(c.g).Real(c.b).Real(c.a); }
  Look& Words(std::string_view s) { return Number(std::hash<std::string_view>{}(s)); }
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

// Whole pixels around a box, with a margin for filtering and anti-aliased edges.
SDL_Rect Outer(const Rect& r) {
  constexpr float kMargin = 2;
  const int x0 = static_cast<int>(std::floor(r.x - kMargin)), y0 = static_cast<int>(std::floor(r.y - kMargin));
  const int x1 = static_cast<int>(std::ceil(r.x + r.width + kMargin));
  const int y1 = static_cast<int>(std::ceil(r.y + r.height + kMargin));
  return {x0, y0, x1 - x0, y1 - y0};
}

// The upright box around a w x h rectangle turned about its centre.
Rect TurnedBox(Vec2 centre, float width, float height, double degrees) {
  const double a = degrees * std::numbers::pi / 180;
  const auto c = static_cast<float>(std::fabs(std::cos(a))), s = static_cast<float>(std::fabs(std::sin(a)));
  const float halfX = (width * c + height * s) / 2, halfY = (width * s + height * c) / 2;
  return {centre.x - halfX, centre.y - halfY, 2 * halfX, 2 * halfY};
}

}  // namespace

// The marking pass gathers what is shown, in drawing order; the parts drawn
// after it in the same frame go through the same list.
void SdlDrawer::DrawAll(const Scene& scene, bool caretOn) {
  if (marking_) Gather(scene);
  for (const Placed& p : sprites_) DrawSprite(scene, *p.object, *p.sprite);
  for (const GameObject* o : elements_) DrawElement(scene, *o, caretOn);
}

void SdlDrawer::Gather(const Scene& scene) {
  sprites_.clear();
  for (const GameObject* o : scene.Objects()) {
    if (!o->ActiveInHierarchy()) continue;
    if (const auto* s = o->GetComponent<Sprite>(); s && s->Enabled()) sprites_.push_back({o, s});
  }
  std::stable_sort(sprites_.begin(), sprites_.end(),
                   [](const Placed& a, const Placed& b) { return a.sprite->drawingOrder < b.sprite->drawingOrder; });
  elements_.clear();
  Ui(scene).ForEachShown([&](GameObject& o) {
    if (!o.GetComponent<Canvas>()) elements_.push_back(&o);
  });
}

void SdlDrawer::Draw(const Scene& scene, bool caretOn, bool whole) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const SDL_Rect screen{0, 0, width, height};
  screen_ = screen;
  marks_.clear();
  marking_ = true;
  DrawAll(scene, caretOn);
  marking_ = false;
  std::vector<SDL_Rect>& parts = parts_;
  parts.clear();
  if (whole || !keepsFrame_ || shown_.empty()) {
    parts = {screen};
  } else {
    parts = Changed(screen);
  }
  shown_.swap(marks_);
  drawnPixels_ = 0;
  for (const SDL_Rect& part : parts) {
    clip_ = part;
    drawnPixels_ += static_cast<std::int64_t>(part.w) * part.h;
    next_ = 0;
    from_ = FirstShown(part);
    // Under an opaque copy that covers the part there is nothing to clear.
    const bool covered = from_ < shown_.size() && !SDL_RectEmpty(&shown_[from_].cover);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    if (SDL_RectEquals(&part, &screen)) {
      if (!covered) SDL_RenderClear(renderer_);
      DrawAll(scene, caretOn);
      continue;
    }
    SDL_RenderSetClipRect(renderer_, &part);
    if (!covered) {
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_RenderFillRect(renderer_, &part);
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    DrawAll(scene, caretOn);
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
  if (!makingCopies_) return;
  texts_.EndDraw();
  if (scaled_) scaled_->EndDraw();
}

void SdlDrawer::DrawAgain(const Scene& scene, bool caretOn) {
  makingCopies_ = false;
  Draw(scene, caretOn, true);
  makingCopies_ = true;
}

// With copies at the drawn size a picture may be drawn through its copy on one
// frame and from its texture on the next, each over part of it; both must land
// on the same whole pixels, or the parts show a seam.
Rect SdlDrawer::OnPixels(const Rect& r) const {
  if (!scaled_) return r;
  return {std::round(r.x), std::round(r.y), std::round(r.width), std::round(r.height)};
}

bool SdlDrawer::Skip(std::uint64_t look, const Rect& box, bool clipSafe, const SDL_Rect& cover) {
  const SDL_Rect r = Outer(box);
  if (marking_) {
    marks_.push_back({look, r, clipSafe, cover});
    return true;
  }
  // Each thing is marked and drawn in the same order, so its mark is the next one.
  if (next_++ < from_) return true;
  return !SDL_HasIntersection(&r, &clip_);
}

std::size_t SdlDrawer::FirstShown(const SDL_Rect& part) const {
  for (std::size_t i = shown_.size(); i-- > 0;) {
    SDL_Rect covered;
    if (SDL_IntersectRect(&shown_[i].cover, &part, &covered) && SDL_RectEquals(&covered, &part)) return i;
  }
  return 0;
}

// Marks of the same look are told apart by how many came before them; a mark
// whose look and count are in both frames stayed, each stayed one known by its
// place in either frame.
std::vector<SdlDrawer::Stayed> SdlDrawer::Matched(const std::vector<Mark>& before, const std::vector<Mark>& after,
                                                  std::vector<SDL_Rect>& changed) {
  const auto byLook = [](const std::vector<Mark>& marks) {
    std::vector<std::pair<std::uint64_t, int>> order(marks.size());
    for (std::size_t i = 0; i < marks.size(); ++i) order[i] = {marks[i].look, static_cast<int>(i)};
    std::sort(order.begin(), order.end());
    return order;
  };
  const std::vector<std::pair<std::uint64_t, int>> b = byLook(before), a = byLook(after);
  std::vector<int> placeBefore(after.size(), -1);
  std::size_t i = 0, j = 0;
  while (i < b.size() || j < a.size()) {
    if (j == a.size() || (i < b.size() && b[i].first < a[j].first)) {
      changed.push_back(before[static_cast<std::size_t>(b[i++].second)].box);
    } else if (i == b.size() || a[j].first < b[i].first) {
      changed.push_back(after[static_cast<std::size_t>(a[j++].second)].box);
    } else {
      placeBefore[static_cast<std::size_t>(a[j++].second)] = b[i++].second;
    }
  }
  std::vector<Stayed> stayed;
  for (std::size_t k = 0; k < after.size(); ++k) {
    if (placeBefore[k] >= 0) stayed.push_back({placeBefore[k], after[k].box});
  }
  return stayed;
}

std::vector<SDL_Rect> SdlDrawer::Changed(const SDL_Rect& screen) const {
  std::vector<SDL_Rect> changed;
  const std::vector<Stayed> stayed = Matched(shown_, marks_, changed);
  // Two things that stayed but now lie in the other order cover each other
  // differently where they overlap, and only there.
  for (std::size_t i = 0; i < stayed.size(); ++i) {
    for (std::size_t j = i + 1; j < stayed.size(); ++j) {
      SDL_Rect overlap;
      if (stayed[i].before > stayed[j].before && SDL_IntersectRect(&stayed[i].box, &stayed[j].box, &overlap)) {
        changed.push_back(overlap);
      }
    }
  }
  std::vector<SDL_Rect> parts;
  for (const SDL_Rect& box : changed) {
    SDL_Rect onScreen;
    if (SDL_IntersectRect(&box, &screen, &onScreen)) parts.push_back(WholeElements(onScreen, screen));
  }
  return Joined(std::move(parts), screen);
}

// Whatever cannot be drawn in part and touches the changed area is drawn whole,
// and so the area grows to take it in.
SDL_Rect SdlDrawer::WholeElements(SDL_Rect dirty, const SDL_Rect& screen) const {
  for (bool grew = true; grew;) {
    grew = false;
    for (const Mark& m : marks_) {
      if (m.clipSafe || !SDL_HasIntersection(&m.box, &dirty)) continue;
      SDL_Rect joined;
      SDL_UnionRect(&dirty, &m.box, &joined);
      if (SDL_RectEquals(&joined, &dirty)) continue;
      dirty = joined;
      grew = true;
    }
  }
  SDL_Rect onScreen{0, 0, 0, 0};
  SDL_IntersectRect(&dirty, &screen, &onScreen);
  return onScreen;
}

// Separate changes (a card gliding in the middle, a seat's fan at the side) are
// drawn as separate parts; parts that touch become one, and many become the
// box around them all.
std::vector<SDL_Rect> SdlDrawer::Joined(std::vector<SDL_Rect> parts, const SDL_Rect& screen) {
  constexpr std::size_t kMostParts = 6;
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < parts.size() && !joined; ++i) {
      for (std::size_t j = i + 1; j < parts.size() && !joined; ++j) {
        if (!SDL_HasIntersection(&parts[i], &parts[j])) continue;
        SDL_UnionRect(&parts[i], &parts[j], &parts[i]);
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(j));
        joined = true;
      }
    }
  }
  if (parts.size() <= kMostParts) return parts;
  SDL_Rect all = parts.front();
  for (const SDL_Rect& p : parts) SDL_UnionRect(&all, &p, &all);
  SDL_Rect onScreen;
  SDL_IntersectRect(&all, &screen, &onScreen);
  return {onScreen};
}

// The copy a picture drawn at where would have: only its part on the screen.
SdlScaledCache::Key SdlDrawer::CopyKey(const void* picture, const Rect& where) const {
  const SDL_Rect at{static_cast<int>(std::lround(where.x)), static_cast<int>(std::lround(where.y)),
                    static_cast<int>(std::lround(where.width)), static_cast<int>(std::lround(where.height))};
  SDL_Rect shown{0, 0, 0, 0};
  SDL_IntersectRect(&at, &screen_, &shown);
  return {picture, at.w, at.h, shown.x - at.x, shown.y - at.y, shown.w, shown.h};
}

// Copies are made only while marking, so that the drawing that follows finds
// the same ones: whether a thing is drawn through its copy is part of its look.
SDL_Texture* SdlDrawer::Copy(const SdlScaledCache::Key& key, SDL_Texture* source, bool opaque,
                             const std::function<void(const Rect&)>& paint) {
  if (!scaled_) return nullptr;
  if (!marking_ || !makingCopies_) return scaled_->Find(key);
  return scaled_->Get(key, opaque, [&] {
    // The copy takes the picture's own pixels; the tint is applied when the copy is drawn.
    SDL_BlendMode mode{};
    SDL_GetTextureBlendMode(source, &mode);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    Tint(source, {1, 1, 1, 1});
    paint({static_cast<float>(-key.partX), static_cast<float>(-key.partY), static_cast<float>(key.width),
           static_cast<float>(key.height)});
    SDL_SetTextureBlendMode(source, mode);
  });
}

void SdlDrawer::Blit(SDL_Texture* copy, const SdlScaledCache::Key& key, const Rect& where, Color tint) {
  Tint(copy, tint);
  const SDL_Rect at = BlitRect(key, where);
  SDL_RenderCopy(renderer_, copy, nullptr, &at);
}

SDL_Rect SdlDrawer::BlitRect(const SdlScaledCache::Key& key, const Rect& where) {
  return {static_cast<int>(std::lround(where.x)) + key.partX, static_cast<int>(std::lround(where.y)) + key.partY,
          key.partWidth, key.partHeight};
}

// An opaque copy is drawn without blending, at its own size: every pixel it
// lands on is its own, whatever lay there.
SDL_Rect SdlDrawer::Cover(const SDL_Texture* copy, bool opaque, const SdlScaledCache::Key& key, const Rect& where,
                          Color tint) {
  if (!copy || !opaque || tint.a < 1) return {0, 0, 0, 0};
  return BlitRect(key, where);
}

void SdlDrawer::DrawSprite(const Scene& scene, const GameObject& object, const Sprite& sprite) {
  const SdlTextureStore::Entry* picture = textures_.Find(sprite.picture.name);
  if (!picture) return;
  const Camera& camera = scene.MainCamera();
  const float k = camera.PixelsPerUnit();
  const Vec3 position = object.Position();
  const Vec3 scale = object.LossyScale();
  const float width = sprite.size.x * scale.x * k;
  const float height = sprite.size.y * scale.y * k;
  const Vec2 centre = camera.WorldToScreen({position.x, position.y});
  const Rect where = OnPixels({centre.x - std::fabs(width) / 2, centre.y - std::fabs(height) / 2, std::fabs(width),
                               std::fabs(height)});
  const int flip = (width < 0 ? SDL_FLIP_HORIZONTAL : 0) | (height < 0 ? SDL_FLIP_VERTICAL : 0);
  Color c = sprite.color;
  if (sprite.dimmed) c = {c.r * kDimmed, c.g * kDimmed, c.b * kDimmed, c.a};
  // The scene turns counter-clockwise with y up; SDL turns clockwise with y down.
  // A turn that eases towards its end comes closer by ever smaller steps; drawn
  // to a tenth of a degree (as the scene signature sees it), it comes to rest,
  // and a card all but upright is upright.
  const auto angle = static_cast<float>(std::round(-object.Rotation().Degrees() * 10) / 10) + 0.0f;
  if (angle == 0 && flip == 0) {
    DrawUpright(*picture, where, c);
  } else {
    DrawTurned(*picture, where, centre, angle, flip, c);
  }
}

void SdlDrawer::DrawUpright(const SdlTextureStore::Entry& picture, const Rect& where, Color c) {
  const auto paint = [&](const Rect& into) {
    const SDL_FRect r = ToSdl(into);
    SDL_RenderCopyF(renderer_, picture.texture, nullptr, &r);
  };
  const SdlScaledCache::Key key = CopyKey(&picture, where);
  if (key.partWidth <= 0 || key.partHeight <= 0) return;
  SDL_Texture* copy = picture.solid ? nullptr : Copy(key, picture.texture, picture.opaque, paint);
  const bool clipSafe = picture.solid || copy;
  const Look look = Look().Pointer(&picture).Pointer(picture.texture).Area(where).Tint(c).Number(clipSafe ? 1 : 0);
  if (Skip(look.Value(), where, clipSafe, Cover(copy, picture.opaque, key, where, c))) return;
  if (picture.solid) {
    FillSolid(picture.solidArgb, where, c);
  } else if (copy) {
    Blit(copy, key, where, c);
  } else {
    Tint(picture.texture, c);
    paint(where);
  }
}

// A card turning as it moves is turned from its copy at the drawn size, which
// spares the renderer scaling it first; one resting turned is kept turned.
void SdlDrawer::DrawTurned(const SdlTextureStore::Entry& picture, const Rect& where, Vec2 centre, float angle,
                           int flip, Color c) {
  const auto turn = [&](SDL_Texture* source, const Rect& into) {
    const SDL_FRect r = ToSdl(into);
    SDL_RenderCopyExF(renderer_, source, nullptr, &r, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
  };
  const SdlScaledCache::Key turnedKey = TurnedKey(&picture, where, angle, flip);
  SDL_Texture* turned =
      Copy(turnedKey, picture.texture, false, [&](const Rect& into) { turn(picture.texture, into); });
  const SdlScaledCache::Key uprightKey{&picture, turnedKey.width, turnedKey.height};
  SDL_Texture* upright = turned ? nullptr : Copy(uprightKey, picture.texture, picture.opaque, [&](const Rect& into) {
    const SDL_FRect r = ToSdl(into);
    SDL_RenderCopyF(renderer_, picture.texture, nullptr, &r);
  });
  const Look look = Look().Pointer(&picture).Pointer(picture.texture).Area(where).Real(angle)
                        .Number(static_cast<std::uint64_t>(flip)).Tint(c).Number(turned ? 1 : 0).Number(upright ? 1 : 0);
  if (Skip(look.Value(), TurnedBox(centre, where.width, where.height, angle), turned != nullptr)) return;
  if (turned) {
    Blit(turned, turnedKey, where, c);
    return;
  }
  SDL_Texture* source = upright ? upright : picture.texture;
  SDL_BlendMode mode{};
  SDL_GetTextureBlendMode(source, &mode);
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
  // A card that turns as it moves is in a new place every frame: it is turned
  // without smoothing, which costs the software renderer a fraction; once it
  // rests, its smooth copy takes over.
  if (scaled_) SDL_SetTextureScaleMode(source, SDL_ScaleModeNearest);
  Tint(source, c);
  turn(source, where);
  if (scaled_) SDL_SetTextureScaleMode(source, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(source, mode);
}

// A turned picture's copy holds the upright box around it, with a pixel to
// spare, centred where the picture is: the same for the picture anywhere on
// whole pixels, so a card resting turned in a seat's fan is turned once.
SdlScaledCache::Key SdlDrawer::TurnedKey(const void* picture, const Rect& where, float angle, int flip) {
  const auto width = static_cast<int>(std::lround(where.width)), height = static_cast<int>(std::lround(where.height));
  const Rect box = TurnedBox({0, 0}, where.width, where.height, angle);
  const int padX = static_cast<int>(std::ceil((box.width - where.width) / 2)) + 1;
  const int padY = static_cast<int>(std::ceil((box.height - where.height) / 2)) + 1;
  return {picture, width, height, -padX, -padY, width + 2 * padX, height + 2 * padY, angle, flip};
}

void SdlDrawer::DrawElement(const Scene& scene, const GameObject& object, bool caretOn) {
  DrawImage(scene, object);
  DrawSlider(scene, object);
  if (const auto* text = object.GetComponent<Text>(); text && text->Enabled()) DrawText(scene, object, *text);
  if (caretOn) DrawCaret(scene, object);
}

void SdlDrawer::Fill(SDL_Texture* texture, const Rect& where, Color color) {
  if (!texture || color.a <= 0 || where.width <= 0 || where.height <= 0) return;
  Tint(texture, color);
  const SDL_FRect r = ToSdl(where);
  SDL_RenderCopyF(renderer_, texture, nullptr, &r);
}

void SdlDrawer::FillSolid(std::uint32_t argb, const Rect& where, Color tint) {
  const float r = static_cast<float>((argb >> 16) & 0xFF) / 255, g = static_cast<float>((argb >> 8) & 0xFF) / 255;
  const float b = static_cast<float>(argb & 0xFF) / 255, a = static_cast<float>(argb >> 24) / 255;
  const Color c{r * tint.r, g * tint.g, b * tint.b, a * tint.a};
  if (c.a <= 0 || where.width <= 0 || where.height <= 0) return;
  SDL_SetRenderDrawBlendMode(renderer_, c.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
  const SDL_FRect rect = ToSdl(where);
  SDL_RenderFillRectF(renderer_, &rect);
}

void SdlDrawer::DrawImage(const Scene& scene, const GameObject& object) {
  const auto* image = object.GetComponent<Image>();
  if (!image || !image->Enabled()) return;
  const Color c = Faded(image->color, Ui(scene).Opacity(object));
  if (c.a <= 0) return;
  const auto* picture = textures_.Find(image->picture.Empty() ? kWhite : image->picture.name);
  if (!picture) return;
  const Rect where = OnPixels(Ui(scene).ScreenRect(object));
  const float scale = Ui(scene).ScaleFactor(object);
  auto paint = [&](const Rect& into) {
    if (picture->slice > 0) {
      DrawSliced(picture->texture, picture->width, picture->height, picture->slice, into, scale);
    } else {
      const SDL_FRect r = ToSdl(into);
      SDL_RenderCopyF(renderer_, picture->texture, nullptr, &r);
    }
  };
  const SdlScaledCache::Key key = CopyKey(picture, where);
  if (key.partWidth <= 0 || key.partHeight <= 0) return;
  SDL_Texture* copy = picture->solid ? nullptr : Copy(key, picture->texture, picture->opaque, paint);
  const bool clipSafe = picture->solid || copy;
  const Look look =
      Look().Pointer(picture).Pointer(picture->texture).Area(where).Real(scale).Tint(c).Number(clipSafe ? 1 : 0);
  if (Skip(look.Value(), where, clipSafe, Cover(copy, picture->opaque, key, where, c))) return;
  if (picture->solid) {
    FillSolid(picture->solidArgb, where, c);
  } else if (copy) {
    Blit(copy, key, where, c);
  } else {
    Tint(picture->texture, c);
    paint(where);
  }
}

// Corners at their own size (times the canvas scale), edges and middle stretched.
void SdlDrawer::DrawSliced(SDL_Texture* texture, int width, int height, int slice, const Rect& where, float scale) {
  const float wanted = slice * scale;
  const float corner = std::min({wanted, where.width / 2, where.height / 2});
  const float sourceX[4] = {0, static_cast<float>(slice), static_cast<float>(width - slice), static_cast<float>(width)};
  const float sourceY[4] = {0, static_cast<float>(slice), static_cast<float>(height - slice), static_cast<float>(height)};
  // Neighbouring pieces meet on whole pixels: a renderer that rounds each piece
  // on its own would leave a gap or a doubled line between them.
  const float destX[4] = {std::round(where.x), std::round(where.x + corner), std::round(where.x + where.width - corner),
                          std::round(where.x + where.width)};
  const float destY[4] = {std::round(where.y), std::round(where.y + corner),
                          std::round(where.y + where.height - corner), std::round(where.y + where.height)};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const SDL_Rect source{static_cast<int>(sourceX[column]), static_cast<int>(sourceY[row]),
                            static_cast<int>(sourceX[column + 1] - sourceX[column]),
                            static_cast<int>(sourceY[row + 1] - sourceY[row])};
      const SDL_FRect dest{destX[column], destY[row], destX[column + 1] - destX[column], destY[row + 1] - destY[row]};
      if (source.w > 0 && source.h > 0 && dest.w > 0 && dest.h > 0) SDL_RenderCopyF(renderer_, texture, &source, &dest);
    }
  }
}

void SdlDrawer::DrawSlider(const Scene& scene, const GameObject& object) {
  const auto* slider = object.GetComponent<Slider>();
  if (!slider || !slider->Enabled()) return;
  const auto* disc = textures_.Find(kDisc);
  const auto* white = textures_.Find(kWhite);
  if (!disc || !white) return;
  const float opacity = Ui(scene).Opacity(object);
  const Rect r = Ui(scene).ScreenRect(object);
  const float fraction = std::clamp(slider->Fraction(), 0.0f, 1.0f);
  const Rect reach{r.x - r.height, r.y, r.width + 2 * r.height, r.height};
  if (Skip(Look().Number(1).Area(r).Real(fraction).Real(opacity).Value(), reach, false)) return;
  const float track = std::max(2.0f, r.height * 0.28f);
  const float y = r.y + (r.height - track) / 2;
  const float knobX = r.x + r.width * fraction;
  auto pill = [&](float x0, float x1, Color c) {
    if (x1 <= x0) return;
    Tint(disc->texture, Faded(c, opacity));
    const float cap = std::min(track / 2, (x1 - x0) / 2);
    const SDL_Rect left{0, 0, disc->width / 2, disc->height}, right{disc->width / 2, 0, disc->width / 2, disc->height};
    const SDL_Rect middle{disc->width / 2, 0, 1, disc->height};
    const SDL_FRect l{x0, y, cap, track}, m{x0 + cap, y, x1 - x0 - 2 * cap, track}, rr{x1 - cap, y, cap, track};
    SDL_RenderCopyF(renderer_, disc->texture, &left, &l);
    if (m.w > 0) SDL_RenderCopyF(renderer_, disc->texture, &middle, &m);
    SDL_RenderCopyF(renderer_, disc->texture, &right, &rr);
  };
  pill(r.x, r.x + r.width, {1, 1, 1, 0.22f});
  pill(r.x, std::max(knobX, r.x + track), {0.98f, 0.78f, 0.33f, 1});
  const float knob = std::min(r.height, std::max(track * 2.2f, 12.0f));
  Fill(disc->texture, {knobX - knob / 2, r.y + (r.height - knob) / 2, knob, knob}, Faded({1, 1, 1, 1}, opacity));
}

// A text fitted to its line is drawn no smaller than this share of its size,
// and never under 12 points.
constexpr float kSmallestFit = 0.7f;
constexpr float kSmallestPoints = 12;

SdlDrawer::TextPlace SdlDrawer::PlaceText(const Scene& scene, const GameObject& object, const Text& text) {
  const Rect r = Ui(scene).ScreenRect(object);
  const float scale = Ui(scene).ScaleFactor(object);
  const float pixels = Ui(scene).FontPixels(object, text);
  int size = std::max(1, static_cast<int>(std::lround(pixels)));
  int wrap = std::max(0, static_cast<int>(r.width));
  const std::string* words = &text.text;
  FittedLine line;
  if (text.fitToLine) {
    const int smallest = static_cast<int>(std::lround(std::max(pixels * kSmallestFit, kSmallestPoints * scene.Screen().pointScale)));
    line = FitLine(text.text, size, text.bold, r.width, std::min(smallest, size));
    words = &line.text;
    size = line.size;
    wrap = 0;
  }
  const auto& entry = texts_.Get(*words, size, text.bold, text.align, wrap);
  TextPlace place;
  place.texture = entry.texture;
  place.scale = scale;
  place.fontPixels = pixels;
  const auto w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
  float x = r.x + (r.width - w) / 2;
  if (text.align == TextAlign::Left) x = r.x;
  if (text.align == TextAlign::Right) x = r.x + r.width - w;
  place.where = {std::round(x), std::round(r.y + (r.height - h) / 2), w, h};
  return place;
}

SdlDrawer::FittedLine SdlDrawer::FitLine(const std::string& text, int size, bool bold, float width, int smallest) {
  const auto fits = [&](const std::string& t, int s) { return static_cast<float>(texts_.LineWidth(t, s, bold)) <= width; };
  if (fits(text, size)) return {text, size};
  const float whole = static_cast<float>(texts_.LineWidth(text, size, bold));
  const int smaller = std::max(smallest, static_cast<int>(static_cast<float>(size) * width / std::max(whole, 1.0f)));
  if (fits(text, smaller)) return {text, smaller};
  std::string cut = text;
  while (!cut.empty()) {
    // Drops one character, however many bytes it takes.
    do cut.pop_back();
    while (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0xC0) == 0x80);
    while (!cut.empty() && cut.back() == ' ') cut.pop_back();
    if (fits(cut + "\u2026", smaller)) return {cut + "\u2026", smaller};
  }
  return {"\u2026", smaller};
}

void SdlDrawer::DrawText(const Scene& scene, const GameObject& object, const Text& text) {
  const Color c = Faded(text.color, Ui(scene).Opacity(object));
  if (c.a <= 0 || text.text.empty()) return;
  const TextPlace place = PlaceText(scene, object, text);
  const Look look = Look().Words(text.text).Real(place.fontPixels).Number(text.bold ? 1 : 0)
                        .Number(static_cast<std::uint64_t>(text.align)).Area(place.where).Tint(c);
  if (Skip(look.Value(), place.where, true)) return;
  Fill(place.texture, place.where, c);
}

void SdlDrawer::DrawCaret(const Scene& scene, const GameObject& object) {
  const auto* input = object.GetComponent<TextInput>();
  if (!input || !input->Enabled() || !input->focused) return;
  const Text* text = input->display.Get();
  if (!text) return;
  const GameObject& shown = text->Object();
  const TextPlace place = PlaceText(scene, shown, *text);
  const Rect r = Ui(scene).ScreenRect(shown);
  const float height = place.fontPixels * 1.1f;
  const float width = std::max(2.0f, 3 * place.scale);
  // Just after the typed text, which is set inside a texture as wide as the
  // field: measured on its own, not by the texture.
  const int size = std::max(1, static_cast<int>(std::lround(place.fontPixels)));
  const float typed = static_cast<float>(texts_.LineWidth(text->text, size, text->bold));
  const float gap = typed > 0 ? width : 0;
  float x = r.x + (r.width + typed) / 2 + gap;
  if (text->align == TextAlign::Left) x = r.x + typed + gap;
  if (text->align == TextAlign::Right) x = r.x + r.width - width;
  x = std::min(x, r.x + r.width - width);
  const Rect caret{x, r.y + (r.height - height) / 2, width, height};
  const Color c = Faded(text->color, Ui(scene).Opacity(shown));
  if (Skip(Look().Number(2).Area(caret).Tint(c).Value(), caret, true)) return;
  const auto* white = textures_.Find(kWhite);
  FillSolid(white->solidArgb, caret, c);
}

}  // namespace tt
