#include <OpenGl_Font.hxx>

#include <OpenGl_Context.hxx>
#include <Standard_NotImplemented.hxx>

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

OpenGl_Font::~OpenGl_Font() {}

void OpenGl_Font::Release(OpenGl_Context* theCtx)
{
  throw Standard_NotImplemented("OpenGl_Font::Release");
}

Standard_Size OpenGl_Font::EstimatedDataSize() const
{
  throw Standard_NotImplemented("OpenGl_Font::EstimatedDataSize");
}

Standard_Boolean OpenGl_Font::Init(const quorvane::handle<OpenGl_Context>& theCtx)
{
  throw Standard_NotImplemented("OpenGl_Font::Init");
}

Standard_Boolean OpenGl_Font::RenderGlyph(const quorvane::handle<OpenGl_Context>& theCtx, Standard_Utf32Char theUChar, Tile& theGlyph)
{
  throw Standard_NotImplemented("OpenGl_Font::RenderGlyph");
}

Standard_Boolean OpenGl_Font::renderGlyph(const quorvane::handle<OpenGl_Context>& theCtx, Standard_Utf32Char theUChar)
{
  throw Standard_NotImplemented("OpenGl_Font::renderGlyph");
}

Standard_Boolean OpenGl_Font::createTexture(const quorvane::handle<OpenGl_Context>& theCtx)
{
  throw Standard_NotImplemented("OpenGl_Font::createTexture");
}

