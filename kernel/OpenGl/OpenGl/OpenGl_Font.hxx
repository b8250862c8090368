#ifndef OpenGl_Font_HeaderFile
#define OpenGl_Font_HeaderFile

#include <Font_FTFont.hxx>
#include <NCollection_DataMap.hxx>
#include <NCollection_Vector.hxx>
#include <OpenGl_Texture.hxx>

//! The glyph atlas of one font at one size and resolution: glyphs are
//! rendered by FreeType on first use and packed into alpha textures of at
//! most 1024 x 1024 pixels (a new page when one is full, never beyond the
//! context's texture limit). Shared between the texts of a context under a
//! key made of font, aspect, size and resolution.
class OpenGl_Font : public OpenGl_Resource
{
  QRV_DEFINE_RTTI(OpenGl_Font, OpenGl_Resource)
public:
  //! Where a glyph lies in the atlas and on screen.
  struct Tile
  {
    Font_Rect uv;   //!< texture coordinates (Top is the v of the glyph's top row, the smaller one)
    Font_Rect px;   //!< pixels relative to the pen position
    GLuint texture; //!< the page holding it
  };

  OpenGl_Font(const quorvane::handle<Font_FTFont>& theFont,
              const TCollection_AsciiString& theKey = TCollection_AsciiString());
  ~OpenGl_Font() override;

  void Release(OpenGl_Context* theCtx) override;
  Standard_Size EstimatedDataSize() const override;

  const TCollection_AsciiString& ResourceKey() const { return myKey; }
  const quorvane::handle<Font_FTFont>& FTFont() const { return myFont; }

  //! Whether the first page exists (Init succeeded).
  Standard_Boolean IsValid() const { return !myTextures.IsEmpty() && myTextures.First()->IsValid(); }
  //! Whether Init ran (successfully or not): a failed font is not tried again each frame.
  Standard_Boolean WasInitialized() const { return myIsInitialized; }

  //! Creates the first page; false, reported once, without a valid FreeType font.
  Standard_Boolean Init(const quorvane::handle<OpenGl_Context>& theCtx);

  float Ascender() const { return myAscender; }
  float Descender() const { return myDescender; }

  //! The tile of a character, rendering it into the atlas when new.
  //! Characters the font lacks get its missing-glyph tile. False when the
  //! atlas cannot grow (texture limit, out of memory).
  Standard_Boolean RenderGlyph(const quorvane::handle<OpenGl_Context>& theCtx, Standard_Utf32Char theUChar, Tile& theGlyph);

  //! The pages of the atlas.
  const NCollection_Vector<quorvane::handle<OpenGl_Texture>>& Textures() const { return myTextures; }

protected:
  Standard_Boolean renderGlyph(const quorvane::handle<OpenGl_Context>& theCtx, Standard_Utf32Char theUChar);
  Standard_Boolean createTexture(const quorvane::handle<OpenGl_Context>& theCtx);

protected:
  TCollection_AsciiString myKey;
  quorvane::handle<Font_FTFont> myFont;
  float myAscender;
  float myDescender;
  Standard_Integer myTileSizeX; //!< page size
  Standard_Integer myTileSizeY;
  Standard_Integer myLastTileId;
  Graphic3d_Vec4i myLastTilePx; //!< packing of the last page: pen x, shelf top, shelf height
  Standard_Integer myTextureFormat;
  Standard_Boolean myIsInitialized;
  NCollection_Vector<quorvane::handle<OpenGl_Texture>> myTextures;
  NCollection_Vector<Tile> myTiles;
  NCollection_DataMap<Standard_Utf32Char, Standard_Integer> myGlyphMap; //!< character to tile
};

#endif
