#include <Font_FTFont.hxx>

#include <Font_FontMgr.hxx>
#include <Font_TextFormatter.hxx>
#include <Message.hxx>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>

namespace
{
  //! Glyph bitmaps are refused beyond this side in pixels: far larger than
  //! any screen text, and it bounds the memory one glyph can ask for.
  const unsigned int THE_MAX_GLYPH_SIDE = 8192;

  //! Real glyphs stay within a few ems; one drawn beyond this many ems (but
  //! never below THE_MIN_GLYPH_LIMIT pixels) is a broken or hostile face, and
  //! rendering it would cost seconds for a 12-pixel text.
  const unsigned int THE_MAX_GLYPH_EMS = 32;
  const unsigned int THE_MIN_GLYPH_LIMIT = 256;

  //! The largest glyph side, in pixels, a face at this size may draw.
  inline unsigned int glyphSideLimit(const FT_Size_Metrics& theMetrics)
  {
    const unsigned int anEm = std::max<unsigned int>(theMetrics.x_ppem, theMetrics.y_ppem);
    return std::min(THE_MAX_GLYPH_SIDE, std::max(THE_MIN_GLYPH_LIMIT, THE_MAX_GLYPH_EMS * anEm));
  }

  inline float fromF26Dot6(FT_Pos theValue) { return float(theValue) / 64.0f; }

  //! A FreeType 16.16 factor.
  inline FT_Fixed toFixed(double theValue) { return FT_Fixed(std::lround(theValue * 65536.0)); }

  //! The largest stretch along X: it reaches FreeType's outlines as a 16.16
  //! factor, whose whole part holds no more. Advances of font units so
  //! stretched stay well within a float (a larger factor made them infinite).
  const float THE_MAX_WIDTH_SCALING = 32767.0f;
}

quorvane::handle<Font_FTFont> Font_FTFont::FindAndCreate(const TCollection_AsciiString& theFontName, Font_FontAspect theFontAspect,
                                                         const Font_FTFontParams& theParams, Font_StrictLevel theStrictLevel)
{
  quorvane::handle<Font_FTFont> aFont = new Font_FTFont();
  if (!aFont->FindAndInit(theFontName, theFontAspect, theParams, theStrictLevel))
    return quorvane::handle<Font_FTFont>();
  return aFont;
}

Font_FTFont::Font_FTFont(const quorvane::handle<Font_FTLibrary>& theFTLib)
: myFTLib(theFTLib),
  myFTFace(nullptr),
  myFontAspect(Font_FontAspect_UNDEFINED),
  myWidthScaling(1.0f),
  myLoadFlags(0),
  myUChar(0)
{
  if (myFTLib.IsNull())
    myFTLib = new Font_FTLibrary();
}

Font_FTFont::~Font_FTFont()
{
  Release();
}

void Font_FTFont::Release()
{
  if (myFTFace != nullptr)
    FT_Done_Face(myFTFace);
  myFTFace = nullptr;
  myBuffer.Nullify();
  myFontPath.Clear();
  myFontName.Clear();
  myFontAspect = Font_FontAspect_UNDEFINED;
  myGlyphImg.Clear();
  myGlyphRect = Font_Rect();
  myUChar = 0;
  myMetrics.Clear();
}

bool Font_FTFont::Init(const TCollection_AsciiString& theFontPath, const Font_FTFontParams& theParams, Standard_Integer theFaceId)
{
  Release();
  myFontPath = theFontPath;
  if (myFTLib->IsValid() && theFaceId >= 0
   && FT_New_Face(myFTLib->Instance(), theFontPath.ToCString(), FT_Long(theFaceId), &myFTFace) != 0)
    myFTFace = nullptr;
  return initFace(theParams);
}

bool Font_FTFont::Init(const quorvane::handle<NCollection_Buffer>& theData, const TCollection_AsciiString& theFileName,
                       const Font_FTFontParams& theParams, Standard_Integer theFaceId)
{
  Release();
  myFontPath = theFileName;
  myBuffer = theData;
  if (myFTLib->IsValid() && !theData.IsNull() && !theData->IsEmpty() && theFaceId >= 0
   && FT_New_Memory_Face(myFTLib->Instance(), theData->Data(), FT_Long(theData->Size()), FT_Long(theFaceId), &myFTFace) != 0)
    myFTFace = nullptr;
  return initFace(theParams);
}

bool Font_FTFont::initFace(const Font_FTFontParams& theParams)
{
  if (myFTFace == nullptr)
  {
    Message::DefaultMessenger()->Send(TCollection_AsciiString("Font_FTFont, error: font '") + myFontPath
                                      + "' cannot be loaded", Message_Fail);
    Release();
    return false;
  }
  myFontParams = theParams;
  // Outline fonts only: bitmap strikes cannot be sized at will.
  bool isValid = FT_IS_SCALABLE(myFTFace) && myFTFace->num_glyphs > 0 && myFTFace->units_per_EM > 0;
  if (isValid && FT_Select_Charmap(myFTFace, FT_ENCODING_UNICODE) != 0 && myFTFace->num_charmaps > 0)
  {
    // Symbol fonts map their characters in a charmap of their own.
    FT_Set_Charmap(myFTFace, myFTFace->charmaps[0]);
  }
  if (isValid && theParams.PointSize > 0)
  {
    // FreeType refuses sizes whose pixels per em do not fit its 16 bits.
    isValid = theParams.Resolution > 0
           && FT_Set_Char_Size(myFTFace, 0, FT_F26Dot6(theParams.PointSize) * 64, theParams.Resolution, theParams.Resolution) == 0;
  }
  if (!isValid)
  {
    Message::DefaultMessenger()->Send(TCollection_AsciiString("Font_FTFont, error: font '") + myFontPath
                                      + "' is not an outline font of that size", Message_Fail);
    Release();
    return false;
  }

  myFontName = myFTFace->family_name != nullptr ? myFTFace->family_name : "";
  const bool isBold = (myFTFace->style_flags & FT_STYLE_FLAG_BOLD) != 0;
  const bool isItalic = (myFTFace->style_flags & FT_STYLE_FLAG_ITALIC) != 0 || theParams.ToSynthesizeItalic;
  myFontAspect = isBold ? (isItalic ? Font_FontAspect_BoldItalic : Font_FontAspect_Bold)
                        : (isItalic ? Font_FontAspect_Italic : Font_FontAspect_Regular);

  // Outlines are always loaded (never embedded bitmaps), so that scaling and slanting apply.
  myLoadFlags = FT_LOAD_NO_BITMAP;
  const Standard_Integer aHinting = Standard_Integer(theParams.FontHinting);
  if (theParams.PointSize == 0)
  {
    myLoadFlags |= FT_LOAD_NO_SCALE;
  }
  else if ((aHinting & (Font_Hinting_Normal | Font_Hinting_Light | Font_Hinting_ForceAutohint)) == 0)
  {
    myLoadFlags |= FT_LOAD_NO_HINTING;
  }
  else
  {
    myLoadFlags |= (aHinting & Font_Hinting_Light) != 0 ? FT_LOAD_TARGET_LIGHT : FT_LOAD_TARGET_NORMAL;
    if ((aHinting & Font_Hinting_ForceAutohint) != 0)
      myLoadFlags |= FT_LOAD_FORCE_AUTOHINT;
    else if ((aHinting & Font_Hinting_NoAutohint) != 0)
      myLoadFlags |= FT_LOAD_NO_AUTOHINT;
  }
  return true;
}

bool Font_FTFont::FindAndInit(const TCollection_AsciiString& theFontName, Font_FontAspect theFontAspect,
                              const Font_FTFontParams& theParams, Font_StrictLevel theStrictLevel)
{
  Font_FontAspect anAspect = theFontAspect;
  const quorvane::handle<Font_SystemFont> aSysFont = Font_FontMgr::GetInstance()->FindFont(theFontName, theStrictLevel, anAspect);
  if (aSysFont.IsNull())
  {
    Release();
    return false;
  }
  bool toSlant = false;
  Standard_Integer aFaceId = 0;
  const TCollection_AsciiString aPath = aSysFont->FontPathAny(anAspect, toSlant, aFaceId);
  Font_FTFontParams aParams = theParams;
  aParams.ToSynthesizeItalic = toSlant;
  aParams.IsSingleStrokeFont = theParams.IsSingleStrokeFont || aSysFont->IsSingleStrokeFont();
  if (!Init(aPath, aParams, aFaceId))
    return false;
  myFontName = aSysFont->FontName();
  myFontAspect = anAspect;
  return true;
}

float Font_FTFont::Ascender() const
{
  if (myFTFace == nullptr)
    return 0.0f;
  if (myFontParams.PointSize == 0)
    return float(myFTFace->ascender);
  return fromF26Dot6(FT_MulFix(myFTFace->ascender, myFTFace->size->metrics.y_scale));
}

float Font_FTFont::Descender() const
{
  if (myFTFace == nullptr)
    return 0.0f;
  if (myFontParams.PointSize == 0)
    return float(myFTFace->descender);
  return fromF26Dot6(FT_MulFix(myFTFace->descender, myFTFace->size->metrics.y_scale));
}

float Font_FTFont::LineSpacing() const
{
  if (myFTFace == nullptr)
    return 0.0f;
  float aSpacing = myFontParams.PointSize == 0 ? float(myFTFace->height)
                                               : fromF26Dot6(FT_MulFix(myFTFace->height, myFTFace->size->metrics.y_scale));
  // Damaged fonts may leave the line height out; lines must not overlap.
  if (aSpacing <= 0.0f)
    aSpacing = Ascender() - Descender();
  if (aSpacing <= 0.0f)
    aSpacing = myFontParams.PointSize == 0 ? float(myFTFace->units_per_EM)
                                           : float(myFontParams.PointSize) * float(myFontParams.Resolution) / 72.0f;
  return aSpacing;
}

unsigned int Font_FTFont::GlyphMaxSizeX() const
{
  if (myFTFace == nullptr)
    return 0;
  const double aWidth = double(myFTFace->bbox.xMax) - double(myFTFace->bbox.xMin);
  const double aScale = myFontParams.PointSize == 0 ? 1.0 : double(myFTFace->size->metrics.x_scale) / (65536.0 * 64.0);
  return aWidth > 0.0 ? (unsigned int)std::ceil(aWidth * aScale * myWidthScaling) : 0u;
}

unsigned int Font_FTFont::GlyphMaxSizeY() const
{
  if (myFTFace == nullptr)
    return 0;
  const double aHeight = double(myFTFace->bbox.yMax) - double(myFTFace->bbox.yMin);
  const double aScale = myFontParams.PointSize == 0 ? 1.0 : double(myFTFace->size->metrics.y_scale) / (65536.0 * 64.0);
  return aHeight > 0.0 ? (unsigned int)std::ceil(aHeight * aScale) : 0u;
}

Standard_Integer Font_FTFont::GlyphsNumber() const
{
  return myFTFace != nullptr ? Standard_Integer(myFTFace->num_glyphs) : 0;
}

void Font_FTFont::SetWidthScaling(float theScaleFactor)
{
  // NaN fails the comparisons too.
  if (theScaleFactor > 0.0f && theScaleFactor <= THE_MAX_WIDTH_SCALING)
    myWidthScaling = theScaleFactor;
}

bool Font_FTFont::HasSymbol(Standard_Utf32Char theUChar) const
{
  return myFTFace != nullptr && FT_Get_Char_Index(myFTFace, FT_ULong(theUChar)) != 0;
}

bool Font_FTFont::loadGlyph(Standard_Utf32Char theUChar)
{
  if (myFTFace == nullptr)
    return false;
  if (myUChar == theUChar && theUChar != 0)
    return true;
  myUChar = 0;
  // A character the face lacks maps to glyph 0, its missing-glyph box.
  const FT_UInt aGlyphIndex = FT_Get_Char_Index(myFTFace, FT_ULong(theUChar));
  if (FT_Load_Glyph(myFTFace, aGlyphIndex, FT_Int32(myLoadFlags)) != 0)
    return false;
  myUChar = theUChar;
  return true;
}

void Font_FTFont::kerning(Standard_Utf32Char theUChar, Standard_Utf32Char theUCharNext, float& theKernX, float& theKernY) const
{
  theKernX = 0.0f;
  theKernY = 0.0f;
  if (myFTFace == nullptr || theUCharNext == 0 || !FT_HAS_KERNING(myFTFace))
    return;
  const FT_UInt aLeft = FT_Get_Char_Index(myFTFace, FT_ULong(theUChar));
  const FT_UInt aRight = FT_Get_Char_Index(myFTFace, FT_ULong(theUCharNext));
  FT_Vector aKern;
  // Hinted glyphs have whole-pixel advances: their kerning is rounded too.
  const FT_UInt aMode = myFontParams.PointSize == 0 ? FT_KERNING_UNSCALED
                      : (myLoadFlags & FT_LOAD_NO_HINTING) != 0 ? FT_KERNING_UNFITTED : FT_KERNING_DEFAULT;
  if (aLeft == 0 || aRight == 0 || FT_Get_Kerning(myFTFace, aLeft, aRight, aMode, &aKern) != 0)
    return;
  theKernX = aMode == FT_KERNING_UNSCALED ? float(aKern.x) : fromF26Dot6(aKern.x);
  theKernY = aMode == FT_KERNING_UNSCALED ? float(aKern.y) : fromF26Dot6(aKern.y);
}

const Font_FTFont::GlyphMetrics* Font_FTFont::glyphMetrics(Standard_Utf32Char theUChar)
{
  if (const GlyphMetrics* aKnown = myMetrics.Seek(theUChar))
    return aKnown;
  if (!loadGlyph(theUChar))
    return nullptr;
  const FT_Glyph_Metrics& aGlyph = myFTFace->glyph->metrics;
  const float aScale = myFontParams.PointSize == 0 ? 1.0f : 1.0f / 64.0f;
  GlyphMetrics aMetrics;
  aMetrics.Advance = float(myFTFace->glyph->advance.x) * aScale;
  aMetrics.InkLeft = float(aGlyph.horiBearingX) * aScale;
  aMetrics.InkRight = float(aGlyph.horiBearingX + aGlyph.width) * aScale;
  aMetrics.InkTop = float(aGlyph.horiBearingY) * aScale;
  aMetrics.InkBottom = float(aGlyph.horiBearingY - aGlyph.height) * aScale;
  return myMetrics.Bound(theUChar, aMetrics);
}

float Font_FTFont::AdvanceX(Standard_Utf32Char theUChar)
{
  const GlyphMetrics* aMetrics = glyphMetrics(theUChar);
  return aMetrics != nullptr ? aMetrics->Advance * myWidthScaling : 0.0f;
}

bool Font_FTFont::GlyphExtentX(Standard_Utf32Char theUChar, float& theLeft, float& theRight)
{
  theLeft = theRight = 0.0f;
  const GlyphMetrics* aMetrics = glyphMetrics(theUChar);
  if (aMetrics == nullptr)
    return false;
  theLeft = aMetrics->InkLeft * myWidthScaling;
  theRight = aMetrics->InkRight * myWidthScaling;
  if (myFontParams.ToSynthesizeItalic)
  {
    // The slant moves the top right and the bottom left.
    theLeft += float(THE_ITALIC_SHEAR) * std::min(aMetrics->InkBottom, 0.0f);
    theRight += float(THE_ITALIC_SHEAR) * std::max(aMetrics->InkTop, 0.0f);
  }
  return true;
}

bool Font_FTFont::GlyphExtentY(Standard_Utf32Char theUChar, float& theBottom, float& theTop)
{
  theBottom = theTop = 0.0f;
  const GlyphMetrics* aMetrics = glyphMetrics(theUChar);
  if (aMetrics == nullptr)
    return false;
  theBottom = aMetrics->InkBottom;
  theTop = aMetrics->InkTop;
  return true;
}

float Font_FTFont::AdvanceX(Standard_Utf32Char theUChar, Standard_Utf32Char theUCharNext)
{
  float aKernX = 0.0f, aKernY = 0.0f;
  kerning(theUChar, theUCharNext, aKernX, aKernY);
  return AdvanceX(theUChar) + aKernX * myWidthScaling;
}

float Font_FTFont::AdvanceY(Standard_Utf32Char theUChar, Standard_Utf32Char theUCharNext)
{
  if (!loadGlyph(theUChar))
    return 0.0f;
  float aKernX = 0.0f, aKernY = 0.0f;
  kerning(theUChar, theUCharNext, aKernX, aKernY);
  const FT_Pos anAdvance = myFTFace->glyph->advance.y;
  return (myFontParams.PointSize == 0 ? float(anAdvance) : fromF26Dot6(anAdvance)) + aKernY;
}

bool Font_FTFont::RenderGlyph(Standard_Utf32Char theUChar)
{
  myGlyphImg.Clear();
  myGlyphRect = Font_Rect();
  if (myFontParams.PointSize == 0 || !loadGlyph(theUChar))
    return false;

  FT_GlyphSlot aSlot = myFTFace->glyph;
  if (aSlot->format != FT_GLYPH_FORMAT_OUTLINE)
    return false;
  // The slot is changed in place below: the next use loads the glyph again.
  myUChar = 0;
  if (myWidthScaling != 1.0f || myFontParams.ToSynthesizeItalic)
  {
    FT_Matrix aMatrix;
    aMatrix.xx = toFixed(myWidthScaling);
    aMatrix.xy = myFontParams.ToSynthesizeItalic ? toFixed(THE_ITALIC_SHEAR) : 0;
    aMatrix.yx = 0;
    aMatrix.yy = toFixed(1.0);
    FT_Outline_Transform(&aSlot->outline, &aMatrix);
  }

  // Check the size before FreeType allocates the bitmap.
  FT_BBox aBox;
  FT_Outline_Get_CBox(&aSlot->outline, &aBox);
  const unsigned int aLimit = glyphSideLimit(myFTFace->size->metrics);
  if (double(aBox.xMax) - double(aBox.xMin) > 64.0 * aLimit
   || double(aBox.yMax) - double(aBox.yMin) > 64.0 * aLimit)
    return false;

  const FT_Render_Mode aMode = (myLoadFlags & FT_LOAD_TARGET_LIGHT) == FT_LOAD_TARGET_LIGHT && (myLoadFlags & FT_LOAD_NO_HINTING) == 0
                             ? FT_RENDER_MODE_LIGHT : FT_RENDER_MODE_NORMAL;
  if (FT_Render_Glyph(aSlot, aMode) != 0)
    return false;

  const FT_Bitmap& aBitmap = aSlot->bitmap;
  myGlyphRect.Left = float(aSlot->bitmap_left);
  myGlyphRect.Top = float(aSlot->bitmap_top);
  myGlyphRect.Right = myGlyphRect.Left + float(aBitmap.width);
  myGlyphRect.Bottom = myGlyphRect.Top - float(aBitmap.rows);
  if (aBitmap.width == 0 || aBitmap.rows == 0)
    return true; // blank glyph (space): nothing to draw, but rendered
  if (aBitmap.width > aLimit || aBitmap.rows > aLimit
   || (aBitmap.pixel_mode != FT_PIXEL_MODE_GRAY && aBitmap.pixel_mode != FT_PIXEL_MODE_MONO)
   || !myGlyphImg.InitTrash(Image_Format_Alpha, aBitmap.width, aBitmap.rows))
  {
    myGlyphImg.Clear();
    myGlyphRect = Font_Rect();
    return false;
  }

  // A negative pitch stores the bottom row first.
  const Standard_Size aPitch = Standard_Size(aBitmap.pitch < 0 ? -aBitmap.pitch : aBitmap.pitch);
  for (unsigned int aRow = 0; aRow < aBitmap.rows; ++aRow)
  {
    const unsigned char* aSrc = aBitmap.buffer + aPitch * (aBitmap.pitch < 0 ? aBitmap.rows - 1 - aRow : aRow);
    Standard_Byte* aDst = myGlyphImg.ChangeRow(aRow);
    if (aBitmap.pixel_mode == FT_PIXEL_MODE_GRAY)
    {
      const unsigned int aLevels = aBitmap.num_grays > 1 ? aBitmap.num_grays - 1 : 255;
      for (unsigned int aCol = 0; aCol < aBitmap.width; ++aCol)
        aDst[aCol] = aLevels == 255 ? aSrc[aCol] : Standard_Byte(std::min(255u, aSrc[aCol] * 255u / aLevels));
    }
    else
    {
      for (unsigned int aCol = 0; aCol < aBitmap.width; ++aCol)
        aDst[aCol] = (aSrc[aCol / 8] & (0x80 >> (aCol % 8))) != 0 ? 255 : 0;
    }
  }
  return true;
}

void Font_FTFont::GlyphRect(Font_Rect& theRect) const
{
  theRect = myGlyphRect;
}

Font_Rect Font_FTFont::BoundingBox(const NCollection_Utf8String& theString, Graphic3d_HorizontalTextAlignment theAlignX,
                                   Graphic3d_VerticalTextAlignment theAlignY)
{
  Font_TextFormatter aFormatter;
  aFormatter.SetupAlignment(theAlignX, theAlignY);
  aFormatter.Append(theString, *this);
  aFormatter.Format();
  Font_Rect aBox;
  aFormatter.BndBox(aBox);
  return aBox;
}
