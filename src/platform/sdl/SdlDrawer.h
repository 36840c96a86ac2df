// SPDX-License-Identifier: MIT
#pragma once
// Draws one frame of the scene: the sprites under the main camera by drawing
// order, then every shown interface element of every canvas, later on top.
// Where the renderer keeps its frame between presents (the software renderer
// draws into the window's own memory), only the part of the screen whose
// content changed is drawn again: a card moving over a still table costs the
// pixels it covers, not the whole screen.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/geometry/Math.h"
#include "platform/sdl/SdlScaledCache.h"
#include "platform/sdl/SdlTextureStore.h"

#include <SDL_rect.h>

struct SDL_Renderer;
struct SDL_Texture;

namespace tt {

class GameObject;
class Scene;
class Sprite;
class Text;
class SdlTextCache;

class SdlDrawer {
 public:
  // Pictures the backend paints for its own use, whatever the game's art.
  static constexpr const char* kWhite = "@white";
  static constexpr const char* kDisc = "@disc";

  // scaled: copies at the drawn size are kept there (for renderers that scale slowly); may be null.
  // keepsFrame: what was presented is still in the frame when the next one is drawn.
  SdlDrawer(SDL_Renderer* renderer, SdlTextureStore& textures, SdlTextCache& texts, SdlScaledCache* scaled,
            bool keepsFrame)
      : renderer_(renderer), textures_(textures), texts_(texts), scaled_(scaled), keepsFrame_(keepsFrame) {}

  // whole: draw all of the screen (its content was lost or is new).
  void Draw(const Scene& scene, bool caretOn, bool whole = true);
  // Draws the frame last drawn again, all of it, through the same copies and
  // leaving them as they were: what the parts drawn again must match.
  void DrawAgain(const Scene& scene, bool caretOn);
  // How many pixels the last Draw drew again.
  std::int64_t DrawnPixels() const { return drawnPixels_; }
  bool KeepsFrame() const { return keepsFrame_; }
  // The parts of the screen the last Draw drew again.
  const std::vector<SDL_Rect>& DrawnParts() const { return parts_; }

 private:
  struct Placed {
    const GameObject* object;
    const Sprite* sprite;
  };
  // What one drawn thing looks like (everything its pixels depend on) and where
  // it is. A scaled or turned picture drawn through a clip lands on slightly
  // different pixels than drawn whole (or, stretched from a few pixels, on none
  // at all); only a plain copy or a fill can be drawn in part.
  struct Mark {
    std::uint64_t look;
    SDL_Rect box;
    bool clipSafe;
    // The pixels it writes over whatever was there (an opaque copy); none for most.
    SDL_Rect cover{0, 0, 0, 0};
  };
  // A thing drawn in both frames: where it stood in the order before, and its box.
  struct Stayed {
    int before;
    SDL_Rect box;
  };
  struct TextPlace {
    SDL_Texture* texture = nullptr;
    Rect where;
    float scale = 1;
    float fontPixels = 0;
  };

  void DrawAll(const Scene& scene, bool caretOn);
  // While marking, notes the thing and says to skip it; while drawing, says to
  // skip what lies wholly outside the part drawn again.
  bool Skip(std::uint64_t look, const Rect& box, bool clipSafe, const SDL_Rect& cover = {0, 0, 0, 0});
  // The first of this frame's marks that the part shows: the last one that covers it, else the first.
  std::size_t FirstShown(const SDL_Rect& part) const;
  SdlScaledCache::Key CopyKey(const void* picture, const Rect& where) const;
  // The screen's parts whose content differs from what was presented; none when nothing does.
  std::vector<SDL_Rect> Changed(const SDL_Rect& screen) const;
  // The marks drawn in both frames, in the order after; the boxes of the rest go to changed.
  static std::vector<Stayed> Matched(const std::vector<Mark>& before, const std::vector<Mark>& after,
                                     std::vector<SDL_Rect>& changed);
  static std::vector<SDL_Rect> Joined(std::vector<SDL_Rect> parts, const SDL_Rect& screen);
  SDL_Rect WholeElements(SDL_Rect dirty, const SDL_Rect& screen) const;
  Rect OnPixels(const Rect& r) const;
  // Notes the sprites in drawing order and the interface elements shown, for this frame's passes.
  void Gather(const Scene& scene);
  void DrawSprite(const Scene& scene, const GameObject& object, const Sprite& sprite);
  void DrawUpright(const SdlTextureStore::Entry& picture, const Rect& where, Color c);
  void DrawTurned(const SdlTextureStore::Entry& picture, const Rect& where, Vec2 centre, float angle, int flip,
                  Color c);
  static SdlScaledCache::Key TurnedKey(const void* picture, const Rect& where, float angle, int flip);
  void DrawElement(const Scene& scene, const GameObject& object, bool caretOn);
  void DrawImage(const Scene& scene, const GameObject& object);
  void DrawSlider(const Scene& scene, const GameObject& object);
  void DrawText(const Scene& scene, const GameObject& object, const Text& text);
  void DrawCaret(const Scene& scene, const GameObject& object);
  TextPlace PlaceText(const Scene& scene, const GameObject& object, const Text& text);
  struct FittedLine {
    std::string text;
    int size = 1;
  };
  FittedLine FitLine(const std::string& text, int size, bool bold, float width, int smallest);
  void Fill(SDL_Texture* texture, const Rect& where, Color color);
  void FillSolid(std::uint32_t argb, const Rect& where, Color tint);
  void DrawSliced(SDL_Texture* texture, int width, int height, int slice, const Rect& where, float scale);
  // The copy at the key (made now, if it is due, while marking), or null.
  SDL_Texture* Copy(const SdlScaledCache::Key& key, SDL_Texture* source, bool opaque,
                    const std::function<void(const Rect&)>& paint);
  void Blit(SDL_Texture* copy, const SdlScaledCache::Key& key, const Rect& where, Color tint);
  static SDL_Rect BlitRect(const SdlScaledCache::Key& key, const Rect& where);
  // Where an upright copy drawn with this tint writes over everything: all of it when it is opaque.
  static SDL_Rect Cover(const SDL_Texture* copy, bool opaque, const SdlScaledCache::Key& key, const Rect& where,
                        Color tint);

  SDL_Renderer* renderer_;
  SdlTextureStore& textures_;
  SdlTextCache& texts_;
  SdlScaledCache* scaled_;
  bool keepsFrame_;
  std::vector<Placed> sprites_;
  std::vector<const GameObject*> elements_;
  bool marking_ = false;
  bool makingCopies_ = true;
  std::vector<Mark> marks_;
  std::vector<Mark> shown_;
  SDL_Rect clip_{};
  // While drawing: the index of the next mark, and the first one the part shows.
  std::size_t next_ = 0;
  std::size_t from_ = 0;
  SDL_Rect screen_{};
  std::vector<SDL_Rect> parts_;
  std::int64_t drawnPixels_ = 0;
};

}  // namespace tt
