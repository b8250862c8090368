#ifndef DxfData_TranslateText_HeaderFile
#define DxfData_TranslateText_HeaderFile

#include "DxfData_TranslateObject.h"

#include <Font_BRepFont.hxx>
#include <gp_GTrsf.hxx>
#include <gp_XY.hxx>

#include <algorithm>
#include <vector>

class DxfEnt_Text;
class DxfSection_Style;

//! A box in a text's own frame; empty until something is added.
struct DxfData_TextBox
{
  double XMin = RealLast(), YMin = RealLast(), XMax = RealFirst(), YMax = RealFirst();

  void Add(const double theXMin, const double theYMin, const double theXMax, const double theYMax)
  {
    XMin = std::min(XMin, theXMin);
    YMin = std::min(YMin, theYMin);
    XMax = std::max(XMax, theXMax);
    YMax = std::max(YMax, theYMax);
  }
  void Add(const DxfData_TextBox& theBox)
  {
    if (!theBox.IsEmpty())
      Add(theBox.XMin, theBox.YMin, theBox.XMax, theBox.YMax);
  }
  void Shift(const double theDX, const double theDY)
  {
    if (IsEmpty())
      return;
    XMin += theDX;
    XMax += theDX;
    YMin += theDY;
    YMax += theDY;
  }
  bool IsEmpty() const { return XMin > XMax; }
};

//! One glyph of a laid-out text: a character of a font at its pen
//! position in the text's own frame (X along the baseline, Y up).
struct DxfData_TextGlyph
{
  quorvane::handle<Font_BRepFont> Font;
  Standard_Utf32Char Char = 0;
  gp_XY Pen;
};

//! Glyphs in a text's own frame and the affine map that places that frame
//! in the world.
struct DxfData_TextLayout
{
  std::vector<DxfData_TextGlyph> Glyphs;
  gp_GTrsf Placement;

  //! The world point of thePen of the text's own frame.
  gp_XYZ WorldPoint(const gp_XY& thePen) const;
  //! The glyph faces, placed; a compound that may hold nothing.
  TopoDS_Shape MakeShape() const;
};

//! TEXT records as the planar faces of their glyphs, in the font of their
//! style, justified, mirrored, obliqued and turned in their own plane.
class DxfData_TranslateText : public DxfData_TranslateObject
{
  QRV_DEFINE_RTTI(DxfData_TranslateText, DxfData_TranslateObject)
public:
  //! Text has no geometry form: a null list.
  quorvane::handle<TColStd_HSequenceOfTransient> MakeGeometry(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                              const quorvane::handle<DxfSection_Object>& theRecord,
                                                              double& theThickness, gp_Dir& theExtrusion) override;
  //! With text entities on, the glyph faces of the text bound to the record;
  //! null and unbound when off or when no font loads.
  TopoDS_Shape MakeShape(const quorvane::handle<DxfData_TransferContext>& theContext,
                         const quorvane::handle<DxfSection_Object>& theRecord) override;

  //! The glyphs of theText and their placement; false when no font loads.
  static bool Layout(const quorvane::handle<DxfData_TransferContext>& theContext,
                     const quorvane::handle<DxfEnt_Text>& theText, DxfData_TextLayout& theLayout);

  //! The text of a TEXT record as code points: taken from the drawing's
  //! code page, "%%d", "%%p", "%%c" and "\U+XXXX" replaced.
  static std::u32string DecodeString(const quorvane::handle<DxfData_TransferContext>& theContext,
                                     const quorvane::handle<TCollection_HAsciiString>& theString);

  //! The font of a style: its font file without extension, "times" without one.
  static TCollection_AsciiString PrimaryFontName(const quorvane::handle<DxfSection_Style>& theStyle);
  //! The font of a style's big font file: its TrueType substitute
  //! (theIsSubstitute set) or the file name itself; theDefault without one.
  static TCollection_AsciiString BigFontName(const quorvane::handle<DxfSection_Style>& theStyle,
                                             const TCollection_AsciiString& theDefault, bool& theIsSubstitute);
  //! A font name cut at the last dot of theName, unless that dot comes first or last.
  static TCollection_AsciiString WithoutExtension(const TCollection_AsciiString& theName);
};

#endif
