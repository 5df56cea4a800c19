/*
 * Draws runs of coloured text with SDL_ttf and keeps finished layouts between frames. Draw looks
 * the text up in blocks_ by a key; on a miss it picks the font and size and calls Layout, which
 * breaks the lines and renders them into white textures. Colours are applied when a texture is
 * drawn, so a text that only changes colour keeps its layout. Fonts are opened on first use and
 * closed by the destructor. EndFrame has to run once after the frame's draws, because it frees the
 * blocks they did not use.
 */
#include "engine/window/TextPainter.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "engine/window/Painter.h"

namespace engine {
namespace {

// Draw skips text below this size, and FitPixelSize does not shrink past it.
constexpr int kMinPixelSize = 3;
constexpr int kMaxPixelSize = 400;

// A path from the environment is taken without checking that it exists; a bad one shows up when
// Font tries to open it. An empty result means no font was found.
std::string FindFont() {
  if (const char* env = std::getenv("ORBILUNE_FONT"); env && *env) return env;
  for (const char* path : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                           "/usr/share/fonts/dejavu/DejaVuSans.ttf",
                           "/usr/share/fonts/TTF/DejaVuSans.ttf"}) {
    // The error_code overload makes a path that cannot be examined count as missing instead of
    // throwing.
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) return path;
  }
  return {};
}

std::string FindWideFont() {
  if (const char* env = std::getenv("ORBILUNE_WIDE_FONT"); env && *env) return env;
  for (const char* path : {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                           "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc"}) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) return path;
  }
  return {};
}

// The code points of UTF-8 text; a broken sequence is skipped a byte at a time.
std::vector<uint32_t> CodePoints(const std::string& text) {
  std::vector<uint32_t> points;
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The number of bytes after the lead byte, read from its high bits; -1 marks a byte that
    // cannot start a sequence.
    const int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 following bytes, each
    // of which adds 6 more. E4 B8 AD gives 4, then 0x138, then 0x4E2D.
    uint32_t point = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) point = point << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    points.push_back(point);
    i += static_cast<size_t>(extra) + 1;
  }
  return points;
}

float Measure(TTF_Font* font, const std::string& text) {
  int w = 0, h = 0;
  if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return static_cast<float>(w);
}

// Colours are left out on purpose: the textures are white, so a fading or recoloured text can
// reuse its block.
std::string BlockKey(std::span<const TextPainter::Run> runs, int pixelSize, float maxWidth) {
  std::string key = std::to_string(pixelSize) + ':' + std::to_string(static_cast<int>(maxWidth)) + ':';
  for (const auto& r : runs) {
    key += r.text;
    key += '\x1e';  // run boundary: the same words in other runs lay out the same but colour apart
  }
  return key;
}

}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer) : renderer_(renderer), fontPath_(FindFont()), widePath_(FindWideFont()) {
  if (fontPath_.empty()) Log::Warning("No font found (install fonts-dejavu-core or set ORBILUNE_FONT); texts are not drawn");
  if (!fontPath_.empty() && widePath_.empty()) {
    Log::Warning("No wide font found (install fonts-noto-cjk or set ORBILUNE_WIDE_FONT); Chinese, Japanese and "
                 "Korean texts show as boxes");
  }
}

// Textures and fonts are released through SDL and SDL_ttf, so this object must go before its
// renderer is destroyed and before TTF_Quit.
TextPainter::~TextPainter() {
  for (auto& [key, block] : blocks_) Free(block);
  for (auto* fonts : {&fonts_, &wideFonts_}) {
    for (auto& [size, font] : *fonts) TTF_CloseFont(font);
  }
}

// Opens a font once per size and style. Bold is part of the key because the style is set on the
// font object itself, which the other texts of that size share.
TTF_Font* TextPainter::Font(int pixelSize, bool wide, bool bold) {
  std::map<std::pair<int, bool>, TTF_Font*>& fonts = wide ? wideFonts_ : fonts_;
  std::string& path = wide ? widePath_ : fontPath_;
  if (path.empty()) return wide ? Font(pixelSize, false, bold) : nullptr;
  auto it = fonts.find({pixelSize, bold});
  if (it != fonts.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
  if (!font) {
    Log::Warning("Cannot open the font " + path + ": " + TTF_GetError() +
                 (wide ? "; wide texts are drawn in the main font" : "; texts are not drawn"));
    // Clearing the path makes the failure permanent: it is logged once, and later calls take the
    // early return above instead of trying the file again.
    path.clear();
    return wide ? Font(pixelSize, false, bold) : nullptr;
  }
  if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  fonts[{pixelSize, bold}] = font;
  return font;
}

bool TextPainter::NeedsWide(std::span<const Run> runs) {
  if (widePath_.empty()) return false;
  for (const Run& run : runs) {
    for (uint32_t point : CodePoints(run.text)) {
      if (point < 0x2E80) continue;  // below the CJK blocks the main font's coverage is enough
      // Whether a font has a glyph does not depend on its size, so one fixed size serves for the
      // check. A single character that the main font lacks and the wide font has switches the
      // whole block to the wide font.
      TTF_Font* main = Font(24);
      TTF_Font* wide = Font(24, true);
      if (main && wide && !TTF_GlyphIsProvided32(main, point) && TTF_GlyphIsProvided32(wide, point)) return true;
    }
  }
  return false;
}

// Words keep their following space, so that measured widths add up to the line's width.
std::vector<TextPainter::Word> TextPainter::Words(std::span<const Run> runs) {
  std::vector<Word> words;
  for (size_t r = 0; r < runs.size(); ++r) {
    std::string word;
    for (char c : runs[r].text) {
      if (c == '\n') {
        // Pushed even when the word is empty, so that blank lines survive: "a b" and "c" with a
        // newline between become "a ", "b" with a break, and "c". A word never spans two runs.
        words.push_back({std::move(word), r, true});
        word.clear();
        continue;
      }
      word.push_back(c);
      if (c == ' ') {
        words.push_back({std::move(word), r, false});
        word.clear();
      }
    }
    if (!word.empty()) words.push_back({std::move(word), r, false});
  }
  return words;
}

// One texture per stretch of a line in one run.
void TextPainter::AddLine(Block& block, TTF_Font* font, const std::vector<Word>& line, float y) {
  size_t first = block.pieces.size();
  float x = 0;
  for (size_t i = 0; i < line.size();) {
    std::string text;
    size_t run = line[i].run;
    // Joins neighbouring words of the same run into one string, so a line in a single colour needs
    // one texture.
    for (; i < line.size() && line[i].run == run; ++i) text += line[i].text;
    if (text.empty()) continue;
    // White, because the colour modulation in DrawPiece multiplies the texture and can then
    // produce any colour.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) continue;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    Piece piece{texture, surface->w, surface->h, x, y, 0, run};
    // The piece has already copied the size, and freeing before the texture check releases the
    // surface on both paths.
    SDL_FreeSurface(surface);
    if (!texture) continue;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    block.pieces.push_back(piece);
    x += static_cast<float>(piece.width);
  }
  // The line's full width is known only now; each piece gets it so that Draw can align the line as
  // a whole.
  for (size_t p = first; p < block.pieces.size(); ++p) block.pieces[p].lineWidth = x;
}

// Lines as they break in maxWidth, each with its measured width.
std::vector<TextPainter::Line> TextPainter::BreakLines(std::span<const Run> runs, TTF_Font* font, float maxWidth) {
  std::vector<Line> lines;
  Line line;
  auto finish = [&] {
    // A space where the line breaks takes no room: centred and right-aligned lines line up.
    if (!line.words.empty() && !line.words.back().text.empty() && line.words.back().text.back() == ' ') {
      std::string& last = line.words.back().text;
      line.width -= Measure(font, last);
      last.pop_back();
      line.width += Measure(font, last);
    }
    lines.push_back(std::move(line));
    line = {};
  };
  for (const Word& w : Words(runs)) {
    float wWidth = Measure(font, w.text);
    // The check for earlier words lets a word wider than the box stand on a line of its own,
    // without an empty line before it.
    if (!line.words.empty() && line.width + wWidth > maxWidth) finish();
    line.words.push_back(w);
    line.width += wWidth;
    if (w.lineBreak) finish();
  }
  if (!line.words.empty()) finish();
  return lines;
}

// The largest size up to pixelSize at which the text fits the box: each try shrinks by the
// share it overflowed, and by one pixel at least, so few sizes are measured.
int TextPainter::FitPixelSize(std::span<const Run> runs, int pixelSize, float width, float height, bool wide,
                              bool bold) {
  while (pixelSize > kMinPixelSize) {
    TTF_Font* font = Font(pixelSize, wide, bold);
    if (!font) break;
    std::vector<Line> lines = BreakLines(runs, font, width);
    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    float tall = static_cast<float>(lines.size()) * static_cast<float>(TTF_FontLineSkip(font));
    if (widest <= width && tall <= height) break;
    float share = std::min(widest > width ? width / widest : 1.f, tall > height ? height / tall : 1.f);
    // At size 40, a widest line of 160 in a width of 100 gives a share of 0.625 and a next size of
    // 25. Taking at least one pixel off guarantees that the loop ends.
    pixelSize = std::max(kMinPixelSize, std::min(pixelSize - 1, static_cast<int>(static_cast<float>(pixelSize) * share)));
  }
  return pixelSize;
}

TextPainter::Block TextPainter::Layout(std::span<const Run> runs, int pixelSize, float maxWidth, bool wide, bool bold) {
  Block block;
  TTF_Font* font = Font(pixelSize, wide, bold);
  if (!font) return block;
  float lineSkip = static_cast<float>(TTF_FontLineSkip(font));
  float y = 0;
  for (const Line& line : BreakLines(runs, font, maxWidth)) {
    AddLine(block, font, line.words, y);
    y += lineSkip;
  }
  block.height = y;
  return block;
}

void TextPainter::Draw(std::span<const Run> runs, int pixelSize, const SDL_FRect& box, Vector2 anchor, bool bestFit,
                       const Look& look) {
  if (fontPath_.empty() || runs.empty() || pixelSize < kMinPixelSize) return;
  pixelSize = std::min(pixelSize, kMaxPixelSize);
  float width = std::max(box.w, 1.f);
  std::string key = BlockKey(runs, pixelSize, width);
  if (bestFit) key += "fit:" + std::to_string(static_cast<int>(box.h));  // the fitted size depends on the height too
  // Bold changes the glyphs and so needs its own block. Outline and gradient are applied while
  // drawing and stay out of the key.
  if (look.bold) key += "bold";
  auto it = blocks_.find(key);
  if (it == blocks_.end()) {
    const bool wide = NeedsWide(runs);
    int size = bestFit ? FitPixelSize(runs, pixelSize, width, box.h, wide, look.bold) : pixelSize;
    it = blocks_.emplace(key, Layout(runs, size, width, wide, look.bold)).first;
  }
  Block& block = it->second;
  // Marks the block as used, which keeps EndFrame from freeing it.
  block.lastFrame = frame_;
  // The anchor shares out the free space, 0 at the top and 1 at the bottom: a block 40 high in a
  // box of 100 at 0.5 starts 30 down. Text taller than the box makes the space negative and sticks
  // out by the same shares.
  float top = box.y + (box.h - block.height) * anchor.y;
  float widest = 0;
  for (const Piece& p : block.pieces) widest = std::max(widest, p.lineWidth);
  // The area covered by the whole block, so that a gradient runs across all lines together and
  // does not restart on each piece.
  const SDL_FRect blockBox{box.x + (box.w - widest) * anchor.x, top, widest, block.height};
  auto place = [&](const Piece& p, float dx, float dy) {
    return SDL_FRect{box.x + (box.w - p.lineWidth) * anchor.x + p.dx + dx, top + p.dy + dy, static_cast<float>(p.width),
                     static_cast<float>(p.height)};
  };
  if (look.outline) {
    // The outline is the glyphs drawn around the face in its colour, under it.
    const float d = std::max(1.f, static_cast<float>(pixelSize) / 16);
    for (const Piece& p : block.pieces) {
      Color c = *look.outline;
      // The outline fades together with the run it surrounds.
      c.a *= runs[p.run].color.a;
      // The eight neighbours of the face: k 0 to 2 is the row above, 3 and 4 are left and right, 5
      // to 7 the row below.
      for (int k = 0; k < 8; ++k) {
        const float dx = k == 0 || k == 3 || k == 5 ? -d : k == 2 || k == 4 || k == 7 ? d : 0;
        const float dy = k < 3 ? -d : k > 4 ? d : 0;
        DrawPiece(p, place(p, dx, dy), c, Look{}, blockBox);
      }
    }
  }
  // Faces come in a second pass, after all outlines, so that one piece's outline cannot cover its
  // neighbour's face.
  for (const Piece& p : block.pieces) DrawPiece(p, place(p, 0, 0), runs[p.run].color, look, blockBox);
}

void TextPainter::DrawPiece(const Piece& piece, const SDL_FRect& dst, Color color, const Look& look,
                            const SDL_FRect& block) {
  if (!look.gradient) {
    SDL_Color c = Painter::ToSdl(color);
    SDL_SetTextureColorMod(piece.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(piece.texture, c.a);
    SDL_RenderCopyF(renderer_, piece.texture, nullptr, &dst);
    return;
  }
  // Each corner of the piece takes the gradient's colour at its place in the block.
  const std::array<Color, 4>& g = *look.gradient;
  auto at = [&](float x, float y) {
    const float u = block.w > 0 ? std::clamp((x - block.x) / block.w, 0.f, 1.f) : 0;
    const float v = block.h > 0 ? std::clamp((y - block.y) / block.h, 0.f, 1.f) : 0;
    auto mix = [](Color a, Color b, float t) {
      return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    };
    // Colours 0 and 1 are the top left and right corners, 2 and 3 the bottom ones; u blends across
    // and v down.
    const Color c = mix(mix(g[0], g[1], u), mix(g[2], g[3], u), v);
    return Painter::ToSdl(Color{c.r * color.r, c.g * color.g, c.b * color.b, c.a * color.a});
  };
  // An outline pass may have just left its tint on this same texture; here the colour comes from
  // the vertices alone.
  SDL_SetTextureColorMod(piece.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(piece.texture, 255);
  const float x0 = dst.x, y0 = dst.y, x1 = dst.x + dst.w, y1 = dst.y + dst.h;
  const SDL_Vertex vertices[4] = {{{x0, y0}, at(x0, y0), {0, 0}},
                                  {{x1, y0}, at(x1, y0), {1, 0}},
                                  {{x0, y1}, at(x0, y1), {0, 1}},
                                  {{x1, y1}, at(x1, y1), {1, 1}}};
  const int indices[6] = {0, 1, 2, 2, 1, 3};
  SDL_RenderGeometry(renderer_, piece.texture, vertices, 4, indices, 6);
}

void TextPainter::Free(Block& block) {
  for (Piece& p : block.pieces) SDL_DestroyTexture(p.texture);
  block.pieces.clear();
}

// Frees blocks that no Draw touched in this frame, so a text that disappears gives up its textures
// at once and is laid out again if it returns. The counter moves on last, because the comparison
// needs the number the frame's draws stored.
void TextPainter::EndFrame() {
  for (auto it = blocks_.begin(); it != blocks_.end();) {
    if (it->second.lastFrame < frame_) {
      Free(it->second);
      it = blocks_.erase(it);
    } else {
      ++it;
    }
  }
  ++frame_;
}

}  // namespace engine
