#pragma once
// Draws one frame of the scene: the sprites under the main camera by drawing
// order, then every shown interface element of every canvas, later on top.
#include <functional>
#include <vector>

#include "platform/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace tt {

class GameObject;
class Scene;
class Sprite;
class Text;
class SdlTextureStore;
class SdlTextCache;
class SdlScaledCache;

class SdlDrawer {
 public:
  // Pictures the backend paints for its own use, whatever the game's art.
  static constexpr const char* kWhite = "@white";
  static constexpr const char* kDisc = "@disc";

  // scaled: copies at the drawn size are kept there (for renderers that scale slowly); may be null.
  SdlDrawer(SDL_Renderer* renderer, SdlTextureStore& textures, SdlTextCache& texts, SdlScaledCache* scaled)
      : renderer_(renderer), textures_(textures), texts_(texts), scaled_(scaled) {}

  void Draw(const Scene& scene, bool caretOn);

 private:
  struct Placed {
    const GameObject* object;
    const Sprite* sprite;
  };
  struct TextPlace {
    SDL_Texture* texture = nullptr;
    Rect where;
    float scale = 1;
  };

  void DrawSprites(const Scene& scene);
  void DrawSprite(const Scene& scene, const GameObject& object, const Sprite& sprite);
  void DrawElement(const Scene& scene, const GameObject& object, bool caretOn);
  void DrawImage(const Scene& scene, const GameObject& object);
  void DrawSlider(const Scene& scene, const GameObject& object);
  void DrawText(const Scene& scene, const GameObject& object, const Text& text);
  void DrawCaret(const Scene& scene, const GameObject& object);
  TextPlace PlaceText(const Scene& scene, const GameObject& object, const Text& text);
  void Fill(SDL_Texture* texture, const Rect& where, Color color);
  void DrawSliced(SDL_Texture* texture, int width, int height, int slice, const Rect& where, float scale);
  // Draws through a copy at the drawn size when there is one; false when the caller must draw.
  bool DrawScaledCopy(const void* picture, SDL_Texture* texture, bool opaque, const Rect& where, Color tint,
                      const std::function<void(const Rect&)>& paint);

  SDL_Renderer* renderer_;
  SdlTextureStore& textures_;
  SdlTextCache& texts_;
  SdlScaledCache* scaled_;
  std::vector<Placed> sprites_;
};

}  // namespace tt
