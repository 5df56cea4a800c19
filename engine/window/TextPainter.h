#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

// Draws text with the system's sans-serif font (DejaVu Sans; ORBILUNE_FONT names another
// file); a text with letters that font lacks (Chinese, Japanese, Korean) is drawn whole in the
// wide font (Noto Sans CJK, SIL Open Font License 1.1; ORBILUNE_WIDE_FONT names another file).
// Lines break at '\n' and between words when they are wider than the box. A look adds bold
// glyphs, an outline (how the window shows a font material) and a four-corner colour gradient
// laid over the whole block, multiplied with each run's colour. Laid-out
// texts are kept while they are drawn frame after frame and dropped one frame after they were
// last drawn, so changing texts (timers) do not pile up.
class TextPainter {
 public:
  struct Run {
    std::string text;
    Color color;
  };

  struct Look {
    bool bold = false;
    std::optional<Color> outline;
    // Top left, top right, bottom left, bottom right.
    std::optional<std::array<Color, 4>> gradient;
  };

  explicit TextPainter(SDL_Renderer* renderer);
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  bool hasFont() const { return !fontPath_.empty(); }
  bool hasWideFont() const { return !widePath_.empty(); }
  // anchor: where the text block sits in the box, as fractions (x from the left, y from the top).
  // bestFit: drawn as large as fits the box, up to pixelSize.
  void Draw(std::span<const Run> runs, int pixelSize, const SDL_FRect& box, Vector2 anchor, bool bestFit,
            const Look& look);
  void Draw(std::span<const Run> runs, int pixelSize, const SDL_FRect& box, Vector2 anchor, bool bestFit = false) {
    Draw(runs, pixelSize, box, anchor, bestFit, Look());
  }
  void EndFrame();
  size_t cachedBlocks() const { return blocks_.size(); }

 private:
  struct Piece {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    float dx = 0, dy = 0;  // from the start of its line, from the top of the block
    float lineWidth = 0;
    size_t run = 0;
  };
  struct Block {
    std::vector<Piece> pieces;
    float height = 0;
    long lastFrame = 0;
  };
  struct Word {
    std::string text;
    size_t run;
    bool lineBreak;  // a '\n' follows
  };
  struct Line {
    std::vector<Word> words;
    float width = 0;
  };

  TTF_Font* Font(int pixelSize, bool wide = false, bool bold = false);
  // The text has a letter the main font lacks and the wide font has.
  bool NeedsWide(std::span<const Run> runs);
  Block Layout(std::span<const Run> runs, int pixelSize, float maxWidth, bool wide, bool bold);
  std::vector<Line> BreakLines(std::span<const Run> runs, TTF_Font* font, float maxWidth);
  int FitPixelSize(std::span<const Run> runs, int pixelSize, float width, float height, bool wide, bool bold);
  // One piece at dst: in one colour, or under the gradient (block: the laid-out block's box).
  void DrawPiece(const Piece& piece, const SDL_FRect& dst, Color color, const Look& look, const SDL_FRect& block);
  static std::vector<Word> Words(std::span<const Run> runs);
  void AddLine(Block& block, TTF_Font* font, const std::vector<Word>& line, float y);
  void Free(Block& block);

  SDL_Renderer* renderer_;
  std::string fontPath_;
  std::string widePath_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;  // by pixel size and bold
  std::map<std::pair<int, bool>, TTF_Font*> wideFonts_;
  std::unordered_map<std::string, Block> blocks_;
  long frame_ = 0;
};

}  // namespace engine
