#ifndef Font_BRepFont_HeaderFile
#define Font_BRepFont_HeaderFile

#include <Font_FTFont.hxx>
#include <NCollection_DataMap.hxx>
#include <TopoDS_Shape.hxx>

#include <Geom_Plane.hxx>

//! An outline font whose glyphs become B-Rep geometry: each glyph is a
//! compound of planar faces on the XY plane, pen at the origin, bounded by
//! exact lines and Bezier curves of the outline, counters as holes. The
//! face is read unsized, so advances, kerning and the metrics of the base
//! class are in font units; UnitScale() turns them into model units, in
//! which the em of the font is Size() long. A glyph is built once and then
//! shared by every text that uses it.
class Font_BRepFont : public Font_FTFont
{
  QRV_DEFINE_RTTI(Font_BRepFont, Font_FTFont)
public:
  Font_BRepFont();

  //! Loads a face of a font file at theSize model units per em. False, with
  //! the font released, when the file is no outline font or theSize is out
  //! of range: not finite, above 1e12, or so small that a font unit falls
  //! below the confusion distance.
  bool Init(const TCollection_AsciiString& theFontPath, double theSize, Standard_Integer theFaceId = 0);
  //! Finds a family through the font manager and loads it at theSize model units per em.
  bool FindAndInit(const TCollection_AsciiString& theFontName, Font_FontAspect theFontAspect, double theSize,
                   Font_StrictLevel theStrictLevel = Font_StrictLevel_Any);

  void Release() override;

  //! Model units per em, 0 for an invalid font.
  double Size() const { return IsValid() ? mySize : 0.0; }
  //! Factor from font units to model units, 0 for an invalid font.
  double UnitScale() const { return IsValid() ? myUnitScale : 0.0; }

  //! The faces of a character's glyph in model units; a null shape for a
  //! glyph without ink (a space) or one that cannot be loaded.
  const TopoDS_Shape& GlyphShape(Standard_Utf32Char theUChar);

private:
  //! Builds the faces of the glyph now in the face's slot.
  TopoDS_Shape buildGlyph();
  //! Remembers the size after a successful load; false for a bad size.
  bool initSize(double theSize);

private:
  quorvane::handle<Geom_Plane> myPlane;  //!< the XY plane all glyph faces lie on
  NCollection_DataMap<Standard_Utf32Char, TopoDS_Shape> myGlyphs; //!< glyphs built so far, null ones included
  double mySize;
  double myUnitScale;
};

#endif
