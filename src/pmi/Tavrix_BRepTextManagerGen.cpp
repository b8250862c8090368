#include <Tavrix_BRepTextManagerGen.h>

#include <Font_BRepTextBuilder.hxx>
#include <Font_TextFormatter.hxx>

Tavrix_BRepTextManagerGen::Tavrix_BRepTextManagerGen(const char* theFontName, Font_FontAspect theAspect,
                                                     double theHeight, unsigned int theResolution)
{
  Init(theFontName, theAspect, theHeight, theResolution);
}

void Tavrix_BRepTextManagerGen::Init(const char* theFontName, Font_FontAspect theAspect, double theHeight,
                                     unsigned int theResolution)
{
  const double aSize = double(theResolution) / 72.0 * theHeight;
  myFont.FindAndInit(theFontName != nullptr ? theFontName : "", theAspect, aSize, Font_StrictLevel_Any);
}

void Tavrix_BRepTextManagerGen::Measure(Font_BRepFont& theFont, const NCollection_Utf8String& theText,
                                        Graphic3d_HorizontalTextAlignment theHAlign,
                                        Graphic3d_VerticalTextAlignment theVAlign, float& theWidth, float& theHeight)
{
  theWidth = theHeight = 0.0f;
  if (!theFont.IsValid())
    return;
  Font_TextFormatter aFormatter;
  aFormatter.SetupAlignment(theHAlign, theVAlign);
  aFormatter.Append(theText, theFont);
  aFormatter.Format();
  const double aScale = theFont.UnitScale();
  theWidth = float(double(aFormatter.ResultWidth()) * aScale);
  theHeight = float(double(aFormatter.LinesNumber()) * double(aFormatter.LineSpacing()) * aScale);
}

float Tavrix_BRepTextManagerGen::LineSpacing() const
{
  return float(double(myFont.LineSpacing()) * myFont.UnitScale());
}

float Tavrix_BRepTextManagerGen::Ascender() const
{
  return float(double(myFont.Ascender()) * myFont.UnitScale());
}

float Tavrix_BRepTextManagerGen::Descender() const
{
  return float(double(myFont.Descender()) * myFont.UnitScale());
}

float Tavrix_BRepTextManagerGen::Width(const NCollection_Utf8String& theText)
{
  float aWidth = 0.0f, aHeight = 0.0f;
  Measure(myFont, theText, myHAlign, myVAlign, aWidth, aHeight);
  return aWidth;
}

void Tavrix_BRepTextManagerGen::Size(const NCollection_Utf8String& theText, float& theWidth, float& theHeight)
{
  Measure(myFont, theText, myHAlign, myVAlign, theWidth, theHeight);
}

bool Tavrix_BRepTextManagerGen::BuildText(TopoDS_Shape& theShape, const NCollection_Utf8String& theText,
                                          const gp_Ax2& thePlacement)
{
  if (theText.IsEmpty())
    return false;
  Font_BRepTextBuilder aBuilder;
  theShape = aBuilder.Perform(myFont, theText, gp_Ax3(thePlacement), myHAlign, myVAlign);
  return true;
}
