#ifndef Font_BRepTextBuilder_HeaderFile
#define Font_BRepTextBuilder_HeaderFile

#include <Font_BRepFont.hxx>
#include <Font_TextFormatter.hxx>
#include <gp_Ax3.hxx>

//! Lays out a text with a B-Rep font and gathers its glyph faces into one
//! compound placed on a plane: the text's anchor at the placement's origin,
//! its baseline along the X direction, up along Y. Each glyph appears as
//! the font's shared shape under a location of its own.
class Font_BRepTextBuilder
{
public:
  //! Formats theString (UTF-8) with theFont and the alignments around the
  //! anchor; a null shape when nothing of the text has ink.
  TopoDS_Shape Perform(Font_BRepFont& theFont, const NCollection_Utf8String& theString,
                       const gp_Ax3& thePenLoc = gp_Ax3(),
                       Graphic3d_HorizontalTextAlignment theAlignX = Graphic3d_HTA_LEFT,
                       Graphic3d_VerticalTextAlignment theAlignY = Graphic3d_VTA_BOTTOM);

  //! The glyphs of a text already formatted with theFont.
  TopoDS_Shape Perform(Font_BRepFont& theFont, const Font_TextFormatter& theFormatter, const gp_Ax3& thePenLoc = gp_Ax3());
};

#endif
