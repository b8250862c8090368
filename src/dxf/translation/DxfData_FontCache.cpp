#include "DxfData_FontCache.h"

#include <Font_FontMgr.hxx>

#include <BRepBuilderAPI_GTransform.hxx>

#include <cmath>

quorvane::handle<Font_BRepFont> DxfData_FontCache::Find(const TCollection_AsciiString& theName,
                                                        const Font_FontAspect theAspect, const double theSize,
                                                        const double theWidth)
{
  if (!(theSize > 0.0) || !std::isfinite(theSize) || !(theWidth > 0.0) || !std::isfinite(theWidth))
    return quorvane::handle<Font_BRepFont>();
  // Consecutive characters mostly share their font.
  if (!myLastFont.IsNull() && theSize == myLastSize && theWidth == myLastWidth && theAspect == myLastAspect
      && theName.IsEqual(myLastName))
    return myLastFont;
  const Key aKey(theName.ToCString(), int(theAspect), theSize, theWidth);
  const auto aKnown = myFonts.find(aKey);
  if (aKnown != myFonts.end())
    return remember(theName, theAspect, theSize, theWidth, aKnown->second);
  // Names resolve to the installed family they stand for (many names fall
  // back to the same one): each family is loaded once.
  Font_FontAspect anAspect = theAspect;
  const quorvane::handle<Font_SystemFont> aFamily = Font_FontMgr::GetInstance()->FindFont(theName, Font_StrictLevel_Any, anAspect);
  const Key aFamilyKey(aFamily.IsNull() ? std::string() : aFamily->FontKey().ToCString(), int(theAspect), theSize, theWidth);
  const auto aLoaded = myFamilies.find(aFamilyKey);
  quorvane::handle<Font_BRepFont> aFont;
  if (aLoaded != myFamilies.end())
    aFont = aLoaded->second;
  else if (!aFamily.IsNull())
  {
    ++myNbLoads;
    aFont = new Font_BRepFont();
    if (aFont->FindAndInit(theName, theAspect, theSize, Font_StrictLevel_Any))
      aFont->SetWidthScaling(float(theWidth));
    // A stretch the font refuses would draw the text unstretched.
    if (!aFont->IsValid() || aFont->WidthScaling() != float(theWidth))
      aFont.Nullify();
    myFamilies.emplace(aFamilyKey, aFont);
  }
  myFonts.emplace(aKey, aFont);
  return remember(theName, theAspect, theSize, theWidth, aFont);
}

double DxfData_FontCache::CapHeight(const quorvane::handle<Font_BRepFont>& theFont)
{
  double aXMin = 0.0, aYMin = 0.0, aXMax = 0.0, aYMax = 0.0;
  return InkBox(theFont, 'M', aXMin, aYMin, aXMax, aYMax) ? aYMax - aYMin : 0.0;
}

double DxfData_FontCache::Ascender(const quorvane::handle<Font_BRepFont>& theFont)
{
  return double(theFont->Ascender()) * theFont->UnitScale();
}

double DxfData_FontCache::Descender(const quorvane::handle<Font_BRepFont>& theFont)
{
  return double(theFont->Descender()) * theFont->UnitScale();
}

double DxfData_FontCache::LineSpacing(const quorvane::handle<Font_BRepFont>& theFont)
{
  return double(theFont->LineSpacing()) * theFont->UnitScale();
}

double DxfData_FontCache::Advance(const quorvane::handle<Font_BRepFont>& theFont, const Standard_Utf32Char theChar,
                                  const Standard_Utf32Char theNext)
{
  return double(theFont->AdvanceX(theChar, theNext)) * theFont->UnitScale();
}

bool DxfData_FontCache::InkBox(const quorvane::handle<Font_BRepFont>& theFont, const Standard_Utf32Char theChar,
                               double& theXMin, double& theYMin, double& theXMax, double& theYMax)
{
  float aLeft = 0.0f, aRight = 0.0f, aBottom = 0.0f, aTop = 0.0f;
  if (!theFont->GlyphExtentX(theChar, aLeft, aRight) || !theFont->GlyphExtentY(theChar, aBottom, aTop))
    return false;
  const double aScale = theFont->UnitScale();
  theXMin = double(aLeft) * aScale;
  theXMax = double(aRight) * aScale;
  theYMin = double(aBottom) * aScale;
  theYMax = double(aTop) * aScale;
  return theXMax > theXMin || theYMax > theYMin;
}

const quorvane::handle<Font_BRepFont>& DxfData_FontCache::remember(const TCollection_AsciiString& theName,
                                                                  const Font_FontAspect theAspect, const double theSize,
                                                                  const double theWidth,
                                                                  const quorvane::handle<Font_BRepFont>& theFont)
{
  myLastName = theName;
  myLastAspect = theAspect;
  myLastSize = theSize;
  myLastWidth = theWidth;
  myLastFont = theFont;
  return myLastFont;
}

const TopoDS_Shape& DxfData_FontCache::ShearedGlyph(const quorvane::handle<Font_BRepFont>& theFont,
                                                   const Standard_Utf32Char theChar, const double theShear)
{
  const auto aKey = std::make_tuple(theFont.get(), theChar, theShear);
  const auto aKnown = mySheared.find(aKey);
  if (aKnown != mySheared.end())
    return aKnown->second;
  TopoDS_Shape aGlyph = theFont->GlyphShape(theChar);
  if (!aGlyph.IsNull())
  {
    gp_GTrsf aShear;
    aShear.SetValue(1, 2, theShear);
    BRepBuilderAPI_GTransform aTransform(aGlyph, aShear, Standard_True);
    if (aTransform.IsDone())
      aGlyph = aTransform.Shape();
  }
  return mySheared.emplace(aKey, aGlyph).first->second;
}
