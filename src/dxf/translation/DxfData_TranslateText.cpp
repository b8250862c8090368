#include "DxfData_TranslateText.h"

#include "DxfEnt_Text.h"
#include "DxfFile.h"
#include "DxfSection_Model.h"
#include "DxfSection_Tables.h"

#include <BRepBuilderAPI_GTransform.hxx>
#include <Interface_Static.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Compound.hxx>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace
{
  constexpr double THE_DEGREE = 3.141592653589793 / 180.0;

  //! The UTF-8 bytes of theCode.
  std::string utf8Of(const char32_t theCode)
  {
    std::string aBytes;
    if (theCode < 0x80)
      aBytes += char(theCode);
    else if (theCode < 0x800)
    {
      aBytes += char(0xC0 | (theCode >> 6));
      aBytes += char(0x80 | (theCode & 0x3F));
    }
    else
    {
      aBytes += char(0xE0 | (theCode >> 12));
      aBytes += char(0x80 | ((theCode >> 6) & 0x3F));
      aBytes += char(0x80 | (theCode & 0x3F));
    }
    return aBytes;
  }

  void replaceAll(std::string& theText, const char* theWhat, const std::string& theBy)
  {
    const size_t aLength = std::strlen(theWhat);
    for (size_t aPos = theText.find(theWhat); aPos != std::string::npos; aPos = theText.find(theWhat, aPos + theBy.size()))
      theText.replace(aPos, aLength, theBy);
  }

  //! An affine map of the plane: p' = M p + T.
  struct Affine2d
  {
    double M[2][2] = { { 1.0, 0.0 }, { 0.0, 1.0 } };
    gp_XY T;

    gp_XY apply(const gp_XY& theP) const
    {
      return gp_XY(M[0][0] * theP.X() + M[0][1] * theP.Y(), M[1][0] * theP.X() + M[1][1] * theP.Y()) + T;
    }
    //! theOther after this one.
    Affine2d then(const Affine2d& theOther) const
    {
      Affine2d aResult;
      for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
          aResult.M[i][j] = theOther.M[i][0] * M[0][j] + theOther.M[i][1] * M[1][j];
      aResult.T = theOther.apply(T);
      return aResult;
    }
    static Affine2d linear(const double theA, const double theB, const double theC, const double theD)
    {
      Affine2d aMap;
      aMap.M[0][0] = theA;
      aMap.M[0][1] = theB;
      aMap.M[1][0] = theC;
      aMap.M[1][1] = theD;
      return aMap;
    }
    static Affine2d translation(const gp_XY& theT)
    {
      Affine2d aMap;
      aMap.T = theT;
      return aMap;
    }
    static Affine2d rotation(const double theAngle)
    {
      return linear(std::cos(theAngle), -std::sin(theAngle), std::sin(theAngle), std::cos(theAngle));
    }
  };

  //! Ink box and pen extent of a laid-out line.
  struct LineBox : public DxfData_TextBox
  {
    double PenEnd = 0.0; //!< where the pen stands after the last character
    double Top = 0.0;    //!< highest ink above the baseline, 0 at least
  };

  //! Lays the code points out on one baseline; theBig is null when the big font is not in use.
  void layOut(const std::u32string& theCodes, const quorvane::handle<Font_BRepFont>& thePrimary,
              const quorvane::handle<Font_BRepFont>& theBig, std::vector<DxfData_TextGlyph>& theGlyphs, LineBox& theBox)
  {
    double aPen = 0.0;
    int aCount = 0;
    for (size_t anIndex = 0; anIndex < theCodes.size(); ++anIndex)
    {
      const char32_t aCode = theCodes[anIndex];
      const char32_t aNext = anIndex + 1 < theCodes.size() ? theCodes[anIndex + 1] : 0;
      if (aCode == 7 || aCode == 8 || (aCode >= 10 && aCode <= 13))
        continue;
      if (aCode == 9)
      {
        // To the next stop of eight characters; a leading tab counts nine.
        aPen += (8 - (aCount - 1) % 8) * DxfData_FontCache::Advance(thePrimary, ' ', aNext);
        continue;
      }
      const bool isFirst = aCount == 0;
      ++aCount;
      if (aCode == ' ')
      {
        aPen += DxfData_FontCache::Advance(thePrimary, ' ', aNext);
        continue;
      }
      const quorvane::handle<Font_BRepFont>& aFont = aCode > 127 && !theBig.IsNull() ? theBig : thePrimary;
      double aXMin = 0.0, aYMin = 0.0, aXMax = 0.0, aYMax = 0.0;
      if (aFont->GlyphShape(aCode).IsNull() || !DxfData_FontCache::InkBox(aFont, aCode, aXMin, aYMin, aXMax, aYMax))
        continue;
      if (isFirst)
        aPen = -aXMin;
      theGlyphs.push_back({ aFont, aCode, gp_XY(aPen, 0.0) });
      theBox.Add(aPen + aXMin, aYMin, aPen + aXMax, aYMax);
      theBox.Top = std::max(theBox.Top, aYMax);
      aPen += aXMax + DxfData_FontCache::Advance(aFont, aCode, aNext) / 20.0;
    }
    theBox.PenEnd = aPen;
  }

  //! Where a text's own frame goes in its plane: mirrors about the ink
  //! box, the shear of the obliquing angle about the baseline's start, and
  //! the justification's point, scale and turn.
  Affine2d justification(const quorvane::handle<DxfData_TransferContext>& theContext,
                         const quorvane::handle<DxfEnt_Text>& theText, const LineBox& theBox, const double theHeight,
                         const double theDescender)
  {
    const double aScale = theContext->UnitScale;
    const gp_XY aP1 = gp_XY(theText->FirstAlignPoint.X(), theText->FirstAlignPoint.Y()) * aScale;
    const bool hasP2 = theText->SecondAlignPoint.X() > -1e99;
    const gp_XY aP2 = hasP2 ? gp_XY(theText->SecondAlignPoint.X(), theText->SecondAlignPoint.Y()) * aScale : aP1;

    Affine2d aMap;
    if ((theText->GenerationFlags & 4) != 0)
      aMap = aMap.then(Affine2d::linear(1.0, 0.0, 0.0, -1.0)).then(Affine2d::translation(gp_XY(0.0, theBox.YMin + theBox.YMax)));
    if ((theText->GenerationFlags & 2) != 0)
      aMap = aMap.then(Affine2d::linear(-1.0, 0.0, 0.0, 1.0)).then(Affine2d::translation(gp_XY(theBox.XMin + theBox.XMax, 0.0)));
    const double anOblique = theText->ObliqueAngle;
    if (std::abs(anOblique) >= 1e-7 && std::abs(anOblique) < 90.0)
      aMap = aMap.then(Affine2d::linear(1.0, std::tan(anOblique * THE_DEGREE), 0.0, 1.0));
    else if (std::abs(anOblique) >= 90.0)
      theContext->AddWarning(theText, "Obliquing angle of the text out of range: ignored");

    const double aRotation = std::abs(theText->TextRotation) < 1e-7 ? 0.0 : theText->TextRotation * THE_DEGREE;
    const double aWidth = theBox.PenEnd;
    int aHorizontal = theText->HJustificationType;
    const int aVertical = theText->VJustificationType;
    const gp_XY aSpan = aP2 - aP1;
    if ((aHorizontal == 3 || aHorizontal == 5) && !(aSpan.Modulus() > 1e-9 * std::max(1.0, aP1.Modulus())))
    {
      theContext->AddWarning(theText, "Aligned or fit text with coincident alignment points: placed at its first point");
      aHorizontal = 0;
    }
    if (aHorizontal == 3 || aHorizontal == 5)
    {
      const double aLength = aSpan.Modulus();
      const double anInkWidth = theBox.IsEmpty() ? 0.0 : theBox.XMax - theBox.XMin;
      const double aBase = aHorizontal == 3 ? anInkWidth : aWidth;
      const double aFactor = aBase > 0.0 ? aLength / aBase : 1.0;
      aMap = aMap.then(Affine2d::linear(aFactor, 0.0, 0.0, aHorizontal == 3 ? aFactor : 1.0));
      return aMap.then(Affine2d::rotation(std::atan2(aSpan.Y(), aSpan.X()))).then(Affine2d::translation(aP1));
    }
    gp_XY anAnchor(0.0, 0.0);
    if (aHorizontal == 1)
      anAnchor.SetX(aWidth / 2.0);
    else if (aHorizontal == 2)
      anAnchor.SetX(aWidth);
    else if (aHorizontal == 4)
      anAnchor = gp_XY(aWidth / 2.0, theBox.Top / 2.0);
    if (aHorizontal <= 2)
    {
      if (aVertical == 1)
        anAnchor.SetY(theDescender);
      else if (aVertical == 2)
        anAnchor.SetY(theHeight / 2.0);
      else if (aVertical == 3)
        anAnchor.SetY(theHeight);
    }
    const bool isAtFirst = (aHorizontal == 0 && (aVertical <= 0 || aVertical > 3)) || aHorizontal > 5 || aHorizontal < 0;
    return aMap.then(Affine2d::translation(-anAnchor))
      .then(Affine2d::rotation(aRotation))
      .then(Affine2d::translation(isAtFirst ? aP1 : aP2));
  }
}

gp_XYZ DxfData_TextLayout::WorldPoint(const gp_XY& thePen) const
{
  gp_XYZ aPoint(thePen.X(), thePen.Y(), 0.0);
  Placement.Transforms(aPoint);
  return aPoint;
}

TopoDS_Shape DxfData_TextLayout::MakeShape() const
{
  TopoDS_Builder aBuilder;
  TopoDS_Compound aLine;
  aBuilder.MakeCompound(aLine);
  for (const DxfData_TextGlyph& aGlyph : Glyphs)
  {
    const TopoDS_Shape& aShape = aGlyph.Font->GlyphShape(aGlyph.Char);
    if (aShape.IsNull())
      continue;
    gp_Trsf aPen;
    aPen.SetTranslation(gp_Vec(aGlyph.Pen.X(), aGlyph.Pen.Y(), 0.0));
    aBuilder.Add(aLine, aShape.Moved(TopLoc_Location(aPen)));
  }
  // A rigid placement moves the shared glyphs; mirrors, shears and scales
  // make placed copies.
  const gp_Mat& aLinear = Placement.VectorialPart();
  const gp_Mat aGram = aLinear.Transposed().Multiplied(aLinear);
  bool isRigid = std::abs(aLinear.Determinant() - 1.0) < 1e-12;
  for (int i = 1; i <= 3 && isRigid; ++i)
    for (int j = 1; j <= 3 && isRigid; ++j)
      isRigid = std::abs(aGram(i, j) - (i == j ? 1.0 : 0.0)) < 1e-12;
  if (isRigid)
  {
    gp_Trsf aPlacement;
    aPlacement.SetValues(aLinear(1, 1), aLinear(1, 2), aLinear(1, 3), Placement.Value(1, 4), aLinear(2, 1), aLinear(2, 2),
                         aLinear(2, 3), Placement.Value(2, 4), aLinear(3, 1), aLinear(3, 2), aLinear(3, 3),
                         Placement.Value(3, 4));
    return aLine.Moved(TopLoc_Location(aPlacement));
  }
  BRepBuilderAPI_GTransform aTransform(aLine, Placement, Standard_True);
  return aTransform.IsDone() ? aTransform.Shape() : TopoDS_Shape(aLine);
}

quorvane::handle<TColStd_HSequenceOfTransient> DxfData_TranslateText::MakeGeometry(
  const quorvane::handle<DxfData_TransferContext>& theContext, const quorvane::handle<DxfSection_Object>&, double&, gp_Dir&)
{
  theContext->StatusWord = 0;
  return quorvane::handle<TColStd_HSequenceOfTransient>();
}

TopoDS_Shape DxfData_TranslateText::MakeShape(const quorvane::handle<DxfData_TransferContext>& theContext,
                                              const quorvane::handle<DxfSection_Object>& theRecord)
{
  TopoDS_Shape aResult;
  theContext->StatusWord = 0;
  if (Interface_Static::IVal("read.dxf.textentities") == 0 || theContext->HasTranslated(theRecord, aResult))
    return aResult;
  const quorvane::handle<DxfEnt_Text> aText = quorvane::handle<DxfEnt_Text>::DownCast(theRecord);
  DxfData_TextLayout aLayout;
  if (aText.IsNull() || !Layout(theContext, aText, aLayout))
    return TopoDS_Shape();
  aResult = aLayout.MakeShape();
  if (!TopExp_Explorer(aResult, TopAbs_FACE).More())
  {
    theContext->AddStatus(ShapeExtend_FAIL1);
    theContext->AddFail(theRecord, "Could not create shapes from text");
    return aResult;
  }
  theContext->AddStatus(ShapeExtend_DONE1);
  theContext->SetTransferResult(theRecord, aResult);
  return aResult;
}

bool DxfData_TranslateText::Layout(const quorvane::handle<DxfData_TransferContext>& theContext,
                                   const quorvane::handle<DxfEnt_Text>& theText, DxfData_TextLayout& theLayout)
{
  theLayout.Glyphs.clear();
  const quorvane::handle<DxfSection_Model> aModel = theContext->Model();
  quorvane::handle<DxfSection_Style> aStyle;
  if (!aModel.IsNull() && !theText->Style.IsNull())
    aStyle = aModel->FindStyleUsingMap(theText->Style->String());
  const TCollection_AsciiString aPrimaryName = PrimaryFontName(aStyle);
  bool isSubstitute = false;
  const TCollection_AsciiString aBigName = BigFontName(aStyle, theContext->FontName->String(), isSubstitute);

  // Fonts are sized so that a capital M is the text's height tall, the big
  // font so that its ascender and descender span it.
  DxfData_FontCache& aFonts = *theContext->Fonts;
  const double aHeight = theText->TextHeight * theContext->UnitScale;
  const quorvane::handle<Font_BRepFont> aProbe = aFonts.Find(aPrimaryName, Font_FontAspect_Regular, aHeight);
  if (aProbe.IsNull())
    return false;
  const double aCap = DxfData_FontCache::CapHeight(aProbe);
  const double aWidth = theText->XScaleFactorWidth > 0.0 && std::isfinite(theText->XScaleFactorWidth) ? theText->XScaleFactorWidth : 1.0;
  const quorvane::handle<Font_BRepFont> aPrimary =
    aFonts.Find(aPrimaryName, Font_FontAspect_Regular, aCap > 0.0 ? aHeight * aHeight / aCap : aHeight, aWidth);
  if (aPrimary.IsNull())
    return false;
  quorvane::handle<Font_BRepFont> aBig;
  if (!aBigName.IsEmpty())
  {
    const quorvane::handle<Font_BRepFont> aBigProbe = aFonts.Find(aBigName, Font_FontAspect_Regular, aHeight);
    if (!aBigProbe.IsNull())
    {
      const double aSpan = DxfData_FontCache::Ascender(aBigProbe) + std::abs(DxfData_FontCache::Descender(aBigProbe));
      aBig = aFonts.Find(aBigName, Font_FontAspect_Regular, aSpan > 0.0 ? aHeight * aHeight / aSpan : aHeight, aWidth);
    }
  }

  LineBox aBox;
  layOut(DecodeString(theContext, theText->String), aPrimary, aBig, theLayout.Glyphs, aBox);
  const Affine2d aMap = justification(theContext, theText, aBox, aHeight, DxfData_FontCache::Descender(aPrimary));

  // The text's plane: its entity system raised to the elevation of the first point.
  const gp_Dir aNormal = ExtrusionOf(theContext, theText, theText->ExtrusionDir);
  const gp_Trsf anEntity = DxfData::ECSToWCS(aNormal, gp_Pnt(0.0, 0.0, theText->FirstAlignPoint.Z() * theContext->UnitScale), 0.0);
  gp_GTrsf aPlane;
  aPlane.SetValue(1, 1, aMap.M[0][0]);
  aPlane.SetValue(1, 2, aMap.M[0][1]);
  aPlane.SetValue(2, 1, aMap.M[1][0]);
  aPlane.SetValue(2, 2, aMap.M[1][1]);
  aPlane.SetTranslationPart(gp_XYZ(aMap.T.X(), aMap.T.Y(), 0.0));
  theLayout.Placement = gp_GTrsf(anEntity).Multiplied(aPlane);
  return true;
}

std::u32string DxfData_TranslateText::DecodeString(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                   const quorvane::handle<TCollection_HAsciiString>& theString)
{
  if (theString.IsNull())
    return std::u32string();
  std::string aText =
    DxfData::TextToUtf8(theString->String(), theContext->DxfVersion, theContext->CodePageName).ToCString();
  static const struct
  {
    const char* Code;
    char32_t Char;
  } THE_SPECIALS[] = { { "%%D", 0xB0 }, { "%%d", 0xB0 }, { "%%P", 0xB1 }, { "%%p", 0xB1 }, { "%%C", 0xD8 }, { "%%c", 0xD8 } };
  for (const auto& aSpecial : THE_SPECIALS)
    replaceAll(aText, aSpecial.Code, utf8Of(aSpecial.Char));
  // "\U+" and four hexadecimal digits; anything else in their place is dropped with them.
  for (size_t aPos = aText.find("\\U+"); aPos != std::string::npos; aPos = aText.find("\\U+", aPos))
  {
    const std::string aDigits = aText.substr(aPos + 3, 4);
    aText.erase(aPos, 3 + aDigits.size());
    unsigned int aCode = 0;
    char aRest = 0;
    if (aDigits.size() == 4 && std::sscanf(aDigits.c_str(), "%x%c", &aCode, &aRest) == 1 && aCode != 0
        && aDigits.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos)
    {
      const std::string aBytes = utf8Of(aCode);
      aText.insert(aPos, aBytes);
      aPos += aBytes.size();
    }
  }
  std::u32string aCodes;
  aCodes.reserve(aText.size());
  for (int aPos = 0; aPos < int(aText.size());)
    aCodes.push_back(DxfData::NextCodePoint(aText.data(), int(aText.size()), aPos));
  return aCodes;
}

TCollection_AsciiString DxfData_TranslateText::WithoutExtension(const TCollection_AsciiString& theName)
{
  const int aDot = theName.SearchFromEnd(".");
  return aDot >= 2 && aDot < theName.Length() ? theName.SubString(1, aDot - 1) : theName;
}

TCollection_AsciiString DxfData_TranslateText::PrimaryFontName(const quorvane::handle<DxfSection_Style>& theStyle)
{
  if (theStyle.IsNull() || theStyle->PrimFontFileName.IsNull() || theStyle->PrimFontFileName->IsEmpty())
    return "times";
  return WithoutExtension(theStyle->PrimFontFileName->String());
}

TCollection_AsciiString DxfData_TranslateText::BigFontName(const quorvane::handle<DxfSection_Style>& theStyle,
                                                           const TCollection_AsciiString& theDefault, bool& theIsSubstitute)
{
  theIsSubstitute = false;
  if (theStyle.IsNull() || theStyle->BigFontFileName.IsNull() || theStyle->BigFontFileName->IsEmpty())
    return theDefault;
  const char* aSubstitute = DxfFile::GetDxfFont(theStyle->BigFontFileName->ToCString());
  theIsSubstitute = aSubstitute != nullptr;
  return aSubstitute != nullptr ? TCollection_AsciiString(aSubstitute) : theStyle->BigFontFileName->String();
}
