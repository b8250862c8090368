#include <Font_TextFormatter.hxx>

#include <Standard_NotImplemented.hxx>

Font_TextFormatter::Iterator::Iterator(const Font_TextFormatter& theFormatter, IterationFilter theFilter)
: myFilter(theFilter),
  myIter(theFormatter.String().ToCString()),
  mySymbolPosition(-1),
  mySymbolChar(0),
  mySymbolNext(0)
{
  throw Standard_NotImplemented("Font_TextFormatter::Iterator");
}

void Font_TextFormatter::Iterator::Next()
{
  throw Standard_NotImplemented("Font_TextFormatter::Iterator::Next");
}

void Font_TextFormatter::Iterator::readNext()
{
  throw Standard_NotImplemented("Font_TextFormatter::Iterator::readNext");
}

bool Font_TextFormatter::Iterator::isFiltered() const
{
  throw Standard_NotImplemented("Font_TextFormatter::Iterator::isFiltered");
}

Font_TextFormatter::Font_TextFormatter()
: myAlignX(Graphic3d_HTA_LEFT),
  myAlignY(Graphic3d_VTA_TOP),
  myTabSize(4),
  myWrappingWidth(0.0f),
  myIsWordWrapping(true),
  myLastSymbolWidth(0.0f),
  myMaxSymbolWidth(0.0f),
  myLineSpacing(0.0f),
  myAscender(0.0f),
  myIsFormatted(false),
  myLinesNb(0),
  myRectLineStart(0),
  myNewLineNb(0),
  myPenCurrLine(0.0f),
  myBndTop(0.0f),
  myBndWidth(0.0f)
{
}

void Font_TextFormatter::SetupAlignment(Graphic3d_HorizontalTextAlignment theAlignX,
                                        Graphic3d_VerticalTextAlignment theAlignY)
{
  myAlignX = theAlignX;
  myAlignY = theAlignY;
}

void Font_TextFormatter::Reset()
{
  throw Standard_NotImplemented("Font_TextFormatter::Reset");
}

void Font_TextFormatter::Append(const NCollection_Utf8String&, Font_FTFont&)
{
  throw Standard_NotImplemented("Font_TextFormatter::Append");
}

void Font_TextFormatter::Format()
{
  throw Standard_NotImplemented("Font_TextFormatter::Format");
}

bool Font_TextFormatter::GlyphBoundingBox(Standard_Integer, Font_Rect&) const
{
  throw Standard_NotImplemented("Font_TextFormatter::GlyphBoundingBox");
}

float Font_TextFormatter::ResultHeight() const
{
  throw Standard_NotImplemented("Font_TextFormatter::ResultHeight");
}

void Font_TextFormatter::BndBox(Font_Rect&) const
{
  throw Standard_NotImplemented("Font_TextFormatter::BndBox");
}

float Font_TextFormatter::LineWidth(Standard_Integer) const
{
  throw Standard_NotImplemented("Font_TextFormatter::LineWidth");
}

void Font_TextFormatter::newLine(Standard_Integer, float)
{
  throw Standard_NotImplemented("Font_TextFormatter::newLine");
}
