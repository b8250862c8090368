#include <Font_FTFont.hxx>

#include <Standard_NotImplemented.hxx>

quorvane::handle<Font_FTFont> Font_FTFont::FindAndCreate(const TCollection_AsciiString&, Font_FontAspect,
                                                         const Font_FTFontParams&, Font_StrictLevel)
{
  throw Standard_NotImplemented("Font_FTFont::FindAndCreate");
}

Font_FTFont::Font_FTFont(const quorvane::handle<Font_FTLibrary>& theFTLib)
: myFTLib(theFTLib),
  myFTFace(nullptr),
  myFontAspect(Font_FontAspect_UNDEFINED),
  myWidthScaling(1.0f),
  myLoadFlags(0),
  myUChar(0)
{
}

Font_FTFont::~Font_FTFont()
{
  // Nothing is loaded until Init is implemented; Release will free the face.
}

bool Font_FTFont::Init(const TCollection_AsciiString&, const Font_FTFontParams&, Standard_Integer)
{
  throw Standard_NotImplemented("Font_FTFont::Init");
}

bool Font_FTFont::Init(const quorvane::handle<NCollection_Buffer>&, const TCollection_AsciiString&,
                       const Font_FTFontParams&, Standard_Integer)
{
  throw Standard_NotImplemented("Font_FTFont::Init");
}

bool Font_FTFont::FindAndInit(const TCollection_AsciiString&, Font_FontAspect, const Font_FTFontParams&, Font_StrictLevel)
{
  throw Standard_NotImplemented("Font_FTFont::FindAndInit");
}

void Font_FTFont::Release()
{
  throw Standard_NotImplemented("Font_FTFont::Release");
}

float Font_FTFont::Ascender() const
{
  throw Standard_NotImplemented("Font_FTFont::Ascender");
}

float Font_FTFont::Descender() const
{
  throw Standard_NotImplemented("Font_FTFont::Descender");
}

float Font_FTFont::LineSpacing() const
{
  throw Standard_NotImplemented("Font_FTFont::LineSpacing");
}

unsigned int Font_FTFont::GlyphMaxSizeX() const
{
  throw Standard_NotImplemented("Font_FTFont::GlyphMaxSizeX");
}

unsigned int Font_FTFont::GlyphMaxSizeY() const
{
  throw Standard_NotImplemented("Font_FTFont::GlyphMaxSizeY");
}

Standard_Integer Font_FTFont::GlyphsNumber() const
{
  throw Standard_NotImplemented("Font_FTFont::GlyphsNumber");
}

void Font_FTFont::SetWidthScaling(float)
{
  throw Standard_NotImplemented("Font_FTFont::SetWidthScaling");
}

bool Font_FTFont::HasSymbol(Standard_Utf32Char) const
{
  throw Standard_NotImplemented("Font_FTFont::HasSymbol");
}

float Font_FTFont::AdvanceX(Standard_Utf32Char)
{
  throw Standard_NotImplemented("Font_FTFont::AdvanceX");
}

float Font_FTFont::AdvanceX(Standard_Utf32Char, Standard_Utf32Char)
{
  throw Standard_NotImplemented("Font_FTFont::AdvanceX");
}

float Font_FTFont::AdvanceY(Standard_Utf32Char, Standard_Utf32Char)
{
  throw Standard_NotImplemented("Font_FTFont::AdvanceY");
}

bool Font_FTFont::RenderGlyph(Standard_Utf32Char)
{
  throw Standard_NotImplemented("Font_FTFont::RenderGlyph");
}

void Font_FTFont::GlyphRect(Font_Rect&) const
{
  throw Standard_NotImplemented("Font_FTFont::GlyphRect");
}

Font_Rect Font_FTFont::BoundingBox(const NCollection_Utf8String&, Graphic3d_HorizontalTextAlignment,
                                   Graphic3d_VerticalTextAlignment)
{
  throw Standard_NotImplemented("Font_FTFont::BoundingBox");
}

bool Font_FTFont::loadGlyph(Standard_Utf32Char)
{
  throw Standard_NotImplemented("Font_FTFont::loadGlyph");
}

bool Font_FTFont::initFace(const Font_FTFontParams&)
{
  throw Standard_NotImplemented("Font_FTFont::initFace");
}
