#include <Font_BRepTextBuilder.hxx>

#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Trsf.hxx>

TopoDS_Shape Font_BRepTextBuilder::Perform(Font_BRepFont& theFont, const NCollection_Utf8String& theString,
                                           const gp_Ax3& thePenLoc, Graphic3d_HorizontalTextAlignment theAlignX,
                                           Graphic3d_VerticalTextAlignment theAlignY)
{
  if (!theFont.IsValid() || theString.IsEmpty())
    return TopoDS_Shape();
  Font_TextFormatter aFormatter;
  aFormatter.SetupAlignment(theAlignX, theAlignY);
  aFormatter.Append(theString, theFont);
  aFormatter.Format();
  return Perform(theFont, aFormatter, thePenLoc);
}

TopoDS_Shape Font_BRepTextBuilder::Perform(Font_BRepFont& theFont, const Font_TextFormatter& theFormatter,
                                           const gp_Ax3& thePenLoc)
{
  if (!theFont.IsValid())
    return TopoDS_Shape();
  // Placement of the text's plane in the model.
  gp_Trsf aPlacement;
  aPlacement.SetTransformation(thePenLoc, gp_Ax3());
  const double aScale = theFont.UnitScale();

  BRep_Builder aBuilder;
  TopoDS_Compound aResult;
  aBuilder.MakeCompound(aResult);
  bool hasGlyphs = false;
  for (Font_TextFormatter::Iterator anIter(theFormatter, Font_TextFormatter::Iterator::IterationFilter_ExcludeInvisible);
       anIter.More(); anIter.Next())
  {
    const TopoDS_Shape& aGlyph = theFont.GlyphShape(anIter.Symbol());
    if (aGlyph.IsNull())
      continue;
    const Graphic3d_Vec2& aPen = theFormatter.BottomLeft(anIter.SymbolPosition());
    gp_Trsf aMove;
    aMove.SetTranslation(gp_Vec(double(aPen.x()) * aScale, double(aPen.y()) * aScale, 0.0));
    aBuilder.Add(aResult, aGlyph.Moved(TopLoc_Location(aPlacement * aMove)));
    hasGlyphs = true;
  }
  return hasGlyphs ? TopoDS_Shape(aResult) : TopoDS_Shape();
}
