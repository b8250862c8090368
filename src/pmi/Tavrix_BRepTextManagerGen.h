#ifndef Tavrix_BRepTextManagerGen_HeaderFile
#define Tavrix_BRepTextManagerGen_HeaderFile

#include <Font_BRepFont.hxx>
#include <Graphic3d_HorizontalTextAlignment.hxx>
#include <Graphic3d_VerticalTextAlignment.hxx>
#include <Tavrix_TextManagerBase.h>
#include <TopoDS_Shape.hxx>
#include <gp_Ax2.hxx>

//! The glyph text builder of shape mode: measures text in model units and
//! builds it as B-Rep faces, laid out with the alignments current at the
//! call (the labels set them before each use).
class Tavrix_BRepTextManagerGen : public Tavrix_TextManagerBase
{
  QRV_DEFINE_RTTI(Tavrix_BRepTextManagerGen, Tavrix_TextManagerBase)
public:
  //! Finds the font at theHeight x theResolution / 72; alignments centre and centre.
  Tavrix_BRepTextManagerGen(const char* theFontName, Font_FontAspect theAspect, double theHeight,
                            unsigned int theResolution);

  //! Finds the font again; the alignments stay.
  void Init(const char* theFontName, Font_FontAspect theAspect, double theHeight, unsigned int theResolution);

  float LineSpacing() const override;
  float Ascender() const override;
  float Descender() const override;
  float Width(const NCollection_Utf8String& theText) override;
  void Size(const NCollection_Utf8String& theText, float& theWidth, float& theHeight) override;

  //! False for an empty text (theShape untouched); otherwise theShape
  //! becomes the glyph faces placed on thePlacement.
  bool BuildText(TopoDS_Shape& theShape, const NCollection_Utf8String& theText, const gp_Ax2& thePlacement);

  const Font_BRepFont& Font() const { return myFont; }

  //! Width and height (lines x line spacing) of theText laid out with
  //! theFont and the alignments, in model units; what both glyph managers measure.
  static void Measure(Font_BRepFont& theFont, const NCollection_Utf8String& theText,
                      Graphic3d_HorizontalTextAlignment theHAlign, Graphic3d_VerticalTextAlignment theVAlign,
                      float& theWidth, float& theHeight);

  Graphic3d_HorizontalTextAlignment myHAlign = Graphic3d_HTA_CENTER;
  Graphic3d_VerticalTextAlignment myVAlign = Graphic3d_VTA_CENTER;

private:
  Font_BRepFont myFont;
};

#endif
