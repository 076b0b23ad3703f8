#include "platform/text/Fonts.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include "platform/base/Format.h"
#include "platform/bundles/Resources.h"

namespace narvelle {

namespace {

template <auto Free>
struct FreeWith {
    void operator()(auto* object) const { Free(object); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

constexpr std::string_view kFiles[] = {"Text", "Text-Bold", "Text-Italic", "Display", "Display-Bold", "Fallback"};

/// FreeType counts in sixty-fourths of a pixel.
FT_Pos ToFixed(float pixels) { return std::lround(pixels * 64); }

void Thicken(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

Fonts::Bitmap ToBitmap(const FT_BitmapGlyphRec& glyph) {
    Picture pixels(static_cast<int>(glyph.bitmap.width), static_cast<int>(glyph.bitmap.rows));
    std::ranges::fill(pixels.Pixels, 255);
    for (int y = 0; y < pixels.Height; ++y) {
        for (int x = 0; x < pixels.Width; ++x) pixels.At(x, y)[3] = glyph.bitmap.buffer[y * glyph.bitmap.pitch + x];
    }
    return {std::move(pixels), {static_cast<float>(glyph.left), static_cast<float>(-glyph.top)}};
}

}  // namespace

struct Fonts::Loaded {
    Bytes File;
    Owned<hb_font_t, hb_font_destroy> Shaper;
    float UnitsPerEm = 1;
    Owned<FT_LibraryRec_, FT_Done_FreeType> Library;
    FT_Face Outlines = nullptr;  ///< goes with the library
};

Fonts::Fonts() = default;
Fonts::~Fonts() = default;

Fonts::Loaded& Fonts::Load(Face face) {
    auto& slot = _faces[static_cast<int>(face)];
    if (slot) return *slot;
    const std::string name = Format("Fonts/{}", kFiles[static_cast<int>(face)]);
    auto file = Service<Resources>().ReadFile(name, ".ttf");
    if (!file) throw FileError(Format("The font {} is missing", name));

    auto font = std::make_unique<Loaded>();
    font->File = std::move(file->Content);
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    font->Library.reset(library);
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(font->File.data()),
                           static_cast<FT_Long>(font->File.size()), 0, &font->Outlines) != 0) {
        throw FileError(Format("{} is not a usable font", file->Origin));
    }
    const Owned<hb_blob_t, hb_blob_destroy> blob(
        hb_blob_create(font->File.data(), font->File.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
    font->Shaper.reset(hb_font_create(tables.get()));
    font->UnitsPerEm = static_cast<float>(hb_face_get_upem(tables.get()));
    slot = std::move(font);
    return *slot;
}

bool Fonts::Has(Face face, char32_t codePoint) {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(Load(face).Shaper.get(), codePoint, &glyph);
}

std::vector<Fonts::ShapedGlyph> Fonts::Shape(Face face, std::string_view text) {
    // No ligatures, since text is revealed and edited letter by letter; figures as high as capitals.
    static constexpr hb_feature_t kFeatures[] = {{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END},
                                                 {HB_TAG('l', 'n', 'u', 'm'), 1, 0, HB_FEATURE_GLOBAL_END}};
    const Loaded& font = Load(face);
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(font.Shaper.get(), buffer.get(), kFeatures, std::size(kFeatures));

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), &count);
    std::vector<ShapedGlyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        const Vec2 offset{places[i].x_offset / font.UnitsPerEm, places[i].y_offset / font.UnitsPerEm};
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, places[i].x_advance / font.UnitsPerEm, offset});
    }
    return glyphs;
}

Fonts::Bitmap Fonts::Rasterise(const GlyphKey& key) {
    constexpr FT_Fixed kOne = 0x10000;
    const Loaded& font = Load(key.Face);
    FT_Matrix slant{kOne, key.Slanted ? kOne / 5 : 0, 0, kOne};
    FT_Vector shift{ToFixed(key.Shift), 0};
    FT_Set_Transform(font.Outlines, &slant, &shift);
    FT_Glyph glyph = nullptr;
    if (FT_Set_Char_Size(font.Outlines, 0, ToFixed(key.PixelSize), 72, 72) != 0 ||
        FT_Load_Glyph(font.Outlines, key.Index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(font.Outlines->glyph, &glyph) != 0) {
        return {};
    }
    if (key.Outline > 0) Thicken(font.Library.get(), glyph, key.Outline);
    const bool rendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    const Owned<FT_GlyphRec, FT_Done_Glyph> owned(glyph);
    return rendered ? ToBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : Bitmap();
}

}  // namespace narvelle
