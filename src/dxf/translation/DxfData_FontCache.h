#ifndef DxfData_FontCache_HeaderFile
#define DxfData_FontCache_HeaderFile

#include <Font_BRepFont.hxx>
#include <TCollection_AsciiString.hxx>

#include <map>
#include <string>
#include <tuple>

//! The glyph fonts of one transfer's texts. Loading a font reads and
//! parses its file, and each font keeps the glyphs it has built, so every
//! name, aspect, size and width is loaded once per transfer and shared by
//! all the records that use it. The metrics below are in model units.
class DxfData_FontCache : public Standard_Transient
{
  QRV_DEFINE_RTTI(DxfData_FontCache, Standard_Transient)
public:
  //! The font of theName (the font engine's fallback when no installed font
  //! has that name) at theSize model units per em, its widths scaled by
  //! theWidth; null when no font loads at that size. Failures are kept too.
  quorvane::handle<Font_BRepFont> Find(const TCollection_AsciiString& theName, const Font_FontAspect theAspect,
                                       const double theSize, const double theWidth = 1.0);

  //! theFont's glyph of theChar slanted by x' = x + y theShear, built once
  //! per transfer; null for a glyph without outline.
  const TopoDS_Shape& ShearedGlyph(const quorvane::handle<Font_BRepFont>& theFont, const Standard_Utf32Char theChar,
                                   const double theShear);

  //! Fonts loaded so far, failed attempts included; names of one family share theirs.
  int NbLoads() const { return myNbLoads; }

  //! Height of the ink of theFont's capital M; 0 when it has none.
  static double CapHeight(const quorvane::handle<Font_BRepFont>& theFont);
  static double Ascender(const quorvane::handle<Font_BRepFont>& theFont);
  //! Negative below the baseline.
  static double Descender(const quorvane::handle<Font_BRepFont>& theFont);
  static double LineSpacing(const quorvane::handle<Font_BRepFont>& theFont);
  //! Advance of theChar followed by theNext (kerning included; 0: none).
  static double Advance(const quorvane::handle<Font_BRepFont>& theFont, const Standard_Utf32Char theChar,
                        const Standard_Utf32Char theNext);
  //! Ink box of theChar about its pen position; false when it has none.
  static bool InkBox(const quorvane::handle<Font_BRepFont>& theFont, const Standard_Utf32Char theChar, double& theXMin,
                     double& theYMin, double& theXMax, double& theYMax);

private:
  const quorvane::handle<Font_BRepFont>& remember(const TCollection_AsciiString& theName, const Font_FontAspect theAspect,
                                                  const double theSize, const double theWidth,
                                                  const quorvane::handle<Font_BRepFont>& theFont);

private:
  typedef std::tuple<std::string, int, double, double> Key;
  std::map<Key, quorvane::handle<Font_BRepFont>> myFonts;    //!< by the name asked for
  std::map<Key, quorvane::handle<Font_BRepFont>> myFamilies; //!< by the family found
  std::map<std::tuple<const Font_BRepFont*, Standard_Utf32Char, double>, TopoDS_Shape> mySheared;
  int myNbLoads = 0;
  TCollection_AsciiString myLastName;
  Font_FontAspect myLastAspect = Font_FontAspect_Regular;
  double myLastSize = 0.0;
  double myLastWidth = 0.0;
  quorvane::handle<Font_BRepFont> myLastFont;
};

#endif
