#include <OpenGl_Font.hxx>

#include <OpenGl_Context.hxx>
#include <OpenGl_Gl.pxx>

#include <algorithm>

namespace
{
  //! Side of an atlas page: one megabyte of coverage holds a few hundred
  //! glyphs of usual sizes; no page is larger than the context allows.
  const Standard_Integer THE_PAGE_SIZE = 1024;

  //! Pages one font may fill: beyond this a text draws the glyphs that fit.
  const Standard_Integer THE_MAX_PAGES = 32;

  //! Empty texels around each glyph, so that filtering never reads a neighbour.
  const Standard_Integer THE_PADDING = 1;
}

OpenGl_Font::OpenGl_Font(const quorvane::handle<Font_FTFont>& theFont, const TCollection_AsciiString& theKey)
: myKey(theKey),
  myFont(theFont),
  myAscender(0.0f),
  myDescender(0.0f),
  myTileSizeX(0),
  myTileSizeY(0),
  myLastTileId(-1),
  myTextureFormat(0),
  myIsInitialized(Standard_False)
{
}

OpenGl_Font::~OpenGl_Font()
{
  // GL objects are freed by Release with the context current; a font
  // dropped without it only forgets them.
  Release(nullptr);
}

void OpenGl_Font::Release(OpenGl_Context* theCtx)
{
  for (NCollection_Vector<quorvane::handle<OpenGl_Texture>>::Iterator anIter(myTextures); anIter.More(); anIter.Next())
  {
    if (!anIter.Value().IsNull())
      anIter.ChangeValue()->Release(theCtx);
  }
  myTextures.Clear();
  myTiles.Clear();
  myGlyphMap.Clear();
  myLastTileId = -1;
  myLastTilePx = Graphic3d_Vec4i(0, 0, 0, 0);
  myIsInitialized = Standard_False;
}

Standard_Size OpenGl_Font::EstimatedDataSize() const
{
  Standard_Size aSize = 0;
  for (NCollection_Vector<quorvane::handle<OpenGl_Texture>>::Iterator anIter(myTextures); anIter.More(); anIter.Next())
  {
    if (!anIter.Value().IsNull())
      aSize += anIter.Value()->EstimatedDataSize();
  }
  return aSize;
}

Standard_Boolean OpenGl_Font::Init(const quorvane::handle<OpenGl_Context>& theCtx)
{
  Release(theCtx.get());
  myIsInitialized = Standard_True;
  if (myFont.IsNull() || !myFont->IsValid() || myFont->PointSize() == 0)
  {
    theCtx->PushMessage(Message_Fail, TCollection_AsciiString("OpenGl_Font, error: no font can be loaded for '") + myKey
                                        + "'; its texts are not drawn");
    return Standard_False;
  }
  myAscender = myFont->Ascender();
  myDescender = myFont->Descender();
  myTileSizeX = myTileSizeY = std::min(THE_PAGE_SIZE, std::max(theCtx->MaxTextureSize(), 64));
  myTextureFormat = GL_R8;
  return createTexture(theCtx);
}

Standard_Boolean OpenGl_Font::createTexture(const quorvane::handle<OpenGl_Context>& theCtx)
{
  if (myTextures.Length() >= THE_MAX_PAGES)
    return Standard_False;

  // Zeroed, so that the padding around glyphs is empty.
  Image_PixMap anEmpty;
  if (!anEmpty.InitZero(Image_Format_Alpha, Standard_Size(myTileSizeX), Standard_Size(myTileSizeY)))
    return Standard_False;
  quorvane::handle<Graphic3d_TextureParams> aParams = new Graphic3d_TextureParams();
  aParams->SetFilter(Graphic3d_TOTF_BILINEAR);
  aParams->SetRepeat(false);
  aParams->SetModulate(true);
  quorvane::handle<OpenGl_Texture> aPage = new OpenGl_Texture(myKey + "_page" + myTextures.Length(), aParams);
  if (!aPage->Init(theCtx, GL_R8, GL_RED, GL_UNSIGNED_BYTE, myTileSizeX, myTileSizeY, Graphic3d_TypeOfTexture_2D, &anEmpty))
  {
    aPage->Release(theCtx.get());
    return Standard_False;
  }

  // Coverage in every channel, so that the text program may read red or alpha.
  GLint aPrevBound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &aPrevBound);
  glBindTexture(GL_TEXTURE_2D, aPage->TextureId());
  const GLint aSwizzle[4] = { GL_RED, GL_RED, GL_RED, GL_RED };
  glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, aSwizzle);
  glBindTexture(GL_TEXTURE_2D, GLuint(aPrevBound));

  myTextures.Append(aPage);
  myLastTilePx = Graphic3d_Vec4i(0, 0, 0, 0); // pen x, shelf y, shelf height
  return Standard_True;
}

Standard_Boolean OpenGl_Font::RenderGlyph(const quorvane::handle<OpenGl_Context>& theCtx, Standard_Utf32Char theUChar, Tile& theGlyph)
{
  if (const Standard_Integer* aTileId = myGlyphMap.Seek(theUChar))
  {
    theGlyph = myTiles.Value(*aTileId);
    return Standard_True;
  }
  if (!IsValid() || !renderGlyph(theCtx, theUChar))
    return Standard_False;
  myGlyphMap.Bind(theUChar, myLastTileId);
  theGlyph = myTiles.Value(myLastTileId);
  return Standard_True;
}

Standard_Boolean OpenGl_Font::renderGlyph(const quorvane::handle<OpenGl_Context>& theCtx, Standard_Utf32Char theUChar)
{
  if (!myFont->RenderGlyph(theUChar))
    return Standard_False;

  Tile aTile;
  myFont->GlyphRect(aTile.px);
  aTile.texture = myTextures.Last()->TextureId();
  const Image_PixMap& anImage = myFont->GlyphImage();
  if (anImage.IsEmpty())
  {
    // A blank glyph: nothing to place, an empty tile keeps it from being rendered again.
    myTiles.Append(aTile);
    myLastTileId = myTiles.Length() - 1;
    return Standard_True;
  }

  const Standard_Integer aWidth = Standard_Integer(anImage.SizeX()) + THE_PADDING;
  const Standard_Integer aHeight = Standard_Integer(anImage.SizeY()) + THE_PADDING;
  if (aWidth + THE_PADDING > myTileSizeX || aHeight + THE_PADDING > myTileSizeY)
    return Standard_False;

  // Shelves: glyphs left to right, a new shelf when the row is full, a new page when the page is.
  if (myLastTilePx.x() + aWidth + THE_PADDING > myTileSizeX)
  {
    myLastTilePx.y() += myLastTilePx.z();
    myLastTilePx.x() = 0;
    myLastTilePx.z() = 0;
  }
  if (myLastTilePx.y() + aHeight + THE_PADDING > myTileSizeY)
  {
    if (!createTexture(theCtx))
      return Standard_False;
    aTile.texture = myTextures.Last()->TextureId();
  }
  const Standard_Integer aLeft = myLastTilePx.x() + THE_PADDING;
  const Standard_Integer aTop = myLastTilePx.y() + THE_PADDING;

  GLint aPrevBound = 0, aPrevAlignment = 4, aPrevRowLength = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &aPrevBound);
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &aPrevAlignment);
  glGetIntegerv(GL_UNPACK_ROW_LENGTH, &aPrevRowLength);
  glBindTexture(GL_TEXTURE_2D, aTile.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, GLint(anImage.SizeRowBytes()));
  // The image's top row goes first: texture rows grow with v, so the
  // glyph's top has the smaller v.
  glTexSubImage2D(GL_TEXTURE_2D, 0, aLeft, aTop, GLsizei(anImage.SizeX()), GLsizei(anImage.SizeY()),
                  GL_RED, GL_UNSIGNED_BYTE, anImage.Data());
  glPixelStorei(GL_UNPACK_ROW_LENGTH, aPrevRowLength);
  glPixelStorei(GL_UNPACK_ALIGNMENT, aPrevAlignment);
  glBindTexture(GL_TEXTURE_2D, GLuint(aPrevBound));

  const float aSizeX = float(myTileSizeX), aSizeY = float(myTileSizeY);
  aTile.uv.Left = float(aLeft) / aSizeX;
  aTile.uv.Right = float(aLeft + Standard_Integer(anImage.SizeX())) / aSizeX;
  aTile.uv.Top = float(aTop) / aSizeY;
  aTile.uv.Bottom = float(aTop + Standard_Integer(anImage.SizeY())) / aSizeY;
  myTiles.Append(aTile);
  myLastTileId = myTiles.Length() - 1;

  myLastTilePx.x() += aWidth;
  myLastTilePx.z() = std::max(myLastTilePx.z(), aHeight);
  return Standard_True;
}
