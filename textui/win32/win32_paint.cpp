// Drawing the text window: every cell in its colours and the supplied font,
// through a bitmap in memory so that nothing flickers.
#include <algorithm>
#include <vector>

#include "win32_glyphs.hpp"
#include "win32_window.hpp"

namespace textui::win32 {
namespace {

// Splits palette_rgb's 0xRRGGBB value into the three bytes that RGB takes.
COLORREF colour(int index) {
  const std::uint32_t rgb = palette_rgb(index);
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

void fill(HDC dc, const RECT& r, int colour_index) {
  SetBkColor(dc, colour(colour_index));
  // An opaque ExtTextOutW with no text fills r with the background colour.
  ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
}

}  // namespace

// Returns the base font for the base cell. For any other size it returns a font of exactly that
// cell, cached until another size is asked for. If the font can't be created, the base font is
// used instead.
HFONT Window::font_for(Size cell) {
  if (cell == base_cell_) return base_font_;
  if (scaled_font_ != nullptr && scaled_cell_ == cell) return scaled_font_;
  HFONT font = CreateFontW(cell.h, cell.w, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, face_.c_str());
  if (font == nullptr) return base_font_;
  if (scaled_font_ != nullptr) DeleteObject(scaled_font_);
  scaled_font_ = font;
  scaled_cell_ = cell;
  return font;
}

void Window::paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd_, &ps);
  const Size client = client_size();
  if (client.w <= 0 || client.h <= 0) {
    EndPaint(hwnd_, &ps);
    return;
  }
  // The memory bitmap is rebuilt only when the client size changes.
  if (back_dc_ == nullptr) back_dc_ = CreateCompatibleDC(dc);
  if (back_bitmap_ == nullptr || !(back_size_ == client)) {
    if (back_bitmap_ != nullptr) DeleteObject(back_bitmap_);
    back_bitmap_ = CreateCompatibleBitmap(dc, client.w, client.h);
    back_size_ = client;
    SelectObject(back_dc_, back_bitmap_);
  }
  HDC mem = back_dc_;

  const RECT all{0, 0, client.w, client.h};
  // The whole area gets colour 0 first, so the margins around a centred or partly shown grid are
  // painted too.
  fill(mem, all, 0);

  const Size cell{view_.cols.cell, view_.rows.cell};
  HGDIOBJ old_font = SelectObject(mem, font_for(cell));
  TEXTMETRICW tm{};
  GetTextMetricsW(mem, &tm);
  // When the font is shorter than the cell, the glyph is centred vertically; a taller font starts
  // at the cell's top.
  const int text_dy = std::max((cell.h - static_cast<int>(tm.tmHeight)) / 2, 0);
  SetTextAlign(mem, TA_LEFT | TA_TOP | TA_NOUPDATECP);

  std::vector<INT> advances;
  std::wstring text;
  for (int row = view_.rows.first; row < view_.rows.first + view_.rows.shown; ++row) {
    const int y = view_.rows.to_surface(row);
    for (const GlyphRun& run : row_runs(grid_, row, view_.cols.first, view_.cols.shown)) {
      const int x = view_.cols.to_surface(run.col);
      const int n = static_cast<int>(run.glyphs.size());
      text.assign(run.glyphs.begin(), run.glyphs.end());
      // Each glyph advances exactly one cell width, whatever the font's own widths are, so the
      // columns stay aligned.
      advances.assign(run.glyphs.size(), cell.w);
      const RECT box{x, y, x + n * cell.w, y + cell.h};
      SetTextColor(mem, colour(foreground_of(run.attr)));
      SetBkColor(mem, colour(background_of(run.attr)));
      // ETO_CLIPPED keeps the glyphs inside the run's box, and ETO_OPAQUE fills that box with the
      // background colour.
      ExtTextOutW(mem, x, y + text_dy, ETO_OPAQUE | ETO_CLIPPED, &box, text.c_str(), static_cast<UINT>(n),
                  advances.data());
    }
  }

  const Cursor& cur = grid_.cursor;
  // grid_.contains guards the at() call below against a cursor that lies outside the grid.
  if (cur.visible && grid_.contains(cur.row, cur.col) && view_.rows.shows(cur.row) && view_.cols.shows(cur.col)) {
    // An underline in the cell's own foreground colour.
    const int x = view_.cols.to_surface(cur.col);
    const int y = view_.rows.to_surface(cur.row);
    // The bar is an eighth of the cell high, but at least 2 pixels: a 16-pixel cell gets 2, a
    // 24-pixel cell gets 3.
    const int thickness = std::max(cell.h / 8, 2);
    const RECT bar{x, y + cell.h - thickness, x + cell.w, y + cell.h};
    fill(mem, bar, foreground_of(grid_.at(cur.row, cur.col).attr));
  }

  BitBlt(dc, 0, 0, client.w, client.h, mem, 0, 0, SRCCOPY);
  // The previous font goes back into the memory DC, so the scaled font is no longer selected there
  // when font_for later replaces it.
  SelectObject(mem, old_font);
  EndPaint(hwnd_, &ps);
}

}  // namespace textui::win32
