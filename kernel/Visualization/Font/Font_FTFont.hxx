#ifndef Font_FTFont_HeaderFile
#define Font_FTFont_HeaderFile

#include <Font_FTFontParams.hxx>
#include <Font_FTLibrary.hxx>
#include <Font_FontAspect.hxx>
#include <Font_Rect.hxx>
#include <Font_StrictLevel.hxx>
#include <Graphic3d_HorizontalTextAlignment.hxx>
#include <Graphic3d_VerticalTextAlignment.hxx>
#include <Image_PixMap.hxx>
#include <NCollection_Buffer.hxx>
#include <NCollection_DataMap.hxx>
#include <NCollection_UtfString.hxx>
#include <TCollection_AsciiString.hxx>

// FreeType's own declaration, repeated so that this header does not pull FreeType in.
typedef struct FT_FaceRec_* FT_Face;

//! One face of an outline font, sized in points at a resolution, on
//! FreeType: metrics, kerned advances, glyph bitmaps (8-bit alpha) for the
//! driver's glyph atlas, and the box of a laid-out text. Metrics are in
//! pixels at the font's size; with PointSize 0 the face is unsized and
//! gives outlines only (for subclasses that build geometry).
//!
//! Width scaling stretches advances and glyphs along X (1 by default).
//! Characters the face lacks are drawn as its missing-glyph box.
class Font_FTFont : public Standard_Transient
{
  QRV_DEFINE_RTTI(Font_FTFont, Standard_Transient)
public:
  //! A font found by name through the font manager and initialised; null when none can be loaded.
  static quorvane::handle<Font_FTFont> FindAndCreate(const TCollection_AsciiString& theFontName,
                                                     Font_FontAspect theFontAspect,
                                                     const Font_FTFontParams& theParams,
                                                     Font_StrictLevel theStrictLevel = Font_StrictLevel_Any);

  //! A font on a FreeType library; a null library makes one of its own.
  explicit Font_FTFont(const quorvane::handle<Font_FTLibrary>& theFTLib = quorvane::handle<Font_FTLibrary>());
  ~Font_FTFont() override;

  bool IsValid() const { return myFTFace != nullptr; }

  //! Loads a face of a font file. False, with the font released and one
  //! message, when the file is missing, unreadable or not a font.
  bool Init(const TCollection_AsciiString& theFontPath, const Font_FTFontParams& theParams,
            Standard_Integer theFaceId = 0);
  //! Loads a face from memory (the buffer is kept as long as the face);
  //! theFileName only names it in messages.
  bool Init(const quorvane::handle<NCollection_Buffer>& theData, const TCollection_AsciiString& theFileName,
            const Font_FTFontParams& theParams, Standard_Integer theFaceId = 0);
  //! Finds a family through the font manager and loads the aspect asked
  //! for (synthesising italic when asked and the family has none).
  bool FindAndInit(const TCollection_AsciiString& theFontName, Font_FontAspect theFontAspect,
                   const Font_FTFontParams& theParams, Font_StrictLevel theStrictLevel = Font_StrictLevel_Any);

  //! Releases the face; the font becomes invalid.
  virtual void Release();

  const TCollection_AsciiString& FontPath() const { return myFontPath; }
  const TCollection_AsciiString& FontName() const { return myFontName; }
  Font_FontAspect FontAspect() const { return myFontAspect; }
  const Font_FTFontParams& Params() const { return myFontParams; }
  unsigned int PointSize() const { return myFontParams.PointSize; }
  bool IsSingleStrokeFont() const { return myFontParams.IsSingleStrokeFont; }
  bool ToSynthesizeItalic() const { return myFontParams.ToSynthesizeItalic; }

  //! Distance from the baseline to the top of the tallest glyphs (positive).
  float Ascender() const;
  //! Distance from the baseline to the bottom of the lowest glyphs (negative).
  float Descender() const;
  //! Distance between two baselines.
  float LineSpacing() const;
  //! Largest glyph box of the face.
  unsigned int GlyphMaxSizeX() const;
  unsigned int GlyphMaxSizeY() const;
  //! Number of glyphs in the face.
  Standard_Integer GlyphsNumber() const;

  float WidthScaling() const { return myWidthScaling; }
  //! Stretch along X; values not above 0, and those above 32767 (the whole
  //! part of a 16.16 factor), are ignored.
  void SetWidthScaling(float theScaleFactor);

  bool HasSymbol(Standard_Utf32Char theUChar) const;

  //! Horizontal advance of a character (width scaling applied), without and
  //! with kerning against the next one.
  float AdvanceX(Standard_Utf32Char theUChar);
  float AdvanceX(Standard_Utf32Char theUChar, Standard_Utf32Char theUCharNext);
  float AdvanceY(Standard_Utf32Char theUChar, Standard_Utf32Char theUCharNext);

  //! Horizontal extent of a character's glyph relative to its pen position,
  //! width scaling and synthesised slant applied (the ink may overhang the
  //! advance); false when the glyph cannot be loaded.
  bool GlyphExtentX(Standard_Utf32Char theUChar, float& theLeft, float& theRight);
  //! Vertical extent of a character's glyph relative to its baseline, y up
  //! (a mark below the letters reaches under the descender); false when the
  //! glyph cannot be loaded.
  bool GlyphExtentY(Standard_Utf32Char theUChar, float& theBottom, float& theTop);

  //! Renders a character into GlyphImage(); false for an invalid font.
  bool RenderGlyph(Standard_Utf32Char theChar);
  //! The last rendered glyph: 8-bit alpha, top row first.
  const Image_PixMap& GlyphImage() const { return myGlyphImg; }
  //! Where the last rendered glyph lies relative to the pen position.
  void GlyphRect(Font_Rect& theRect) const;

  //! Box of a text laid out with Font_TextFormatter and these alignments,
  //! relative to its anchor.
  Font_Rect BoundingBox(const NCollection_Utf8String& theString,
                        Graphic3d_HorizontalTextAlignment theAlignX,
                        Graphic3d_VerticalTextAlignment theAlignY);

protected:
  //! Slant of synthesised italics (x shifted by this much per unit of height, about 11 degrees).
  static constexpr double THE_ITALIC_SHEAR = 0.2;

  //! Loads the glyph of a character into the face's slot; false when it cannot.
  bool loadGlyph(Standard_Utf32Char theUChar);
  //! Shared end of both Init: sizes the face and sets the load flags; false,
  //! with the font released and one message, without a face.
  bool initFace(const Font_FTFontParams& theParams);
  //! Unscaled advance and ink box of a character, measured once; null when its glyph cannot be loaded.
  struct GlyphMetrics
  {
    float Advance;
    float InkLeft;
    float InkRight;
    float InkBottom;
    float InkTop;
  };
  const GlyphMetrics* glyphMetrics(Standard_Utf32Char theUChar);
  //! Kerning between two characters in pixels (x and y), 0 without kerning.
  void kerning(Standard_Utf32Char theUChar, Standard_Utf32Char theUCharNext, float& theKernX, float& theKernY) const;

protected:
  quorvane::handle<Font_FTLibrary> myFTLib;
  quorvane::handle<NCollection_Buffer> myBuffer; //!< font data when loaded from memory
  FT_Face myFTFace;
  TCollection_AsciiString myFontPath;
  TCollection_AsciiString myFontName;
  Font_FTFontParams myFontParams;
  Font_FontAspect myFontAspect;
  float myWidthScaling;
  Standard_Integer myLoadFlags;
  Image_PixMap myGlyphImg;
  Font_Rect myGlyphRect;      //!< placement of myGlyphImg
  Standard_Utf32Char myUChar; //!< character in the glyph slot, 0 for none
  NCollection_DataMap<Standard_Utf32Char, GlyphMetrics> myMetrics; //!< characters already measured
};

#endif
