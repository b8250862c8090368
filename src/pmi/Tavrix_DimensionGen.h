#ifndef Tavrix_DimensionGen_HeaderFile
#define Tavrix_DimensionGen_HeaderFile

#include <Tavrix_GenShape.h>
#include <Tavrix_TypeOfDimension.h>

//! The base of the dimensions built as one shape: a value label of glyph
//! faces, the text position given or placed by the lines, and the build of
//! label and lines into one compound.
class Tavrix_DimensionGen : public Tavrix_GenShape
{
  QRV_DEFINE_RTTI(Tavrix_DimensionGen, Tavrix_GenShape)
public:
  //! The label and the lines of a compound; a null shape for an invalid
  //! dimension, for lines that are no linear ones, or when nothing was built.
  TopoDS_Shape BuildShape() override;
  Tavrix_TypeOfDimension TypeOfDimension() const;
  //! Stored and the label moved there, never projected here.
  void SetTextPosition(const gp_Pnt& thePosition, bool theToProject) override;
  //! The given text position, or, while none was given, the label origin the lines place.
  const gp_Pnt& TextPosition() const override;
  //! Laid out afresh, and a label with content.
  bool IsValid() override;
  virtual void ArrowPoints(gp_Pnt&, gp_Pnt&) {}
  virtual gp_Ax2 computePlane(const gp_Dir&) { return gp_Ax2(); }

protected:
  Tavrix_DimensionGen(const TCollection_AsciiString& theName, Tavrix_TypeOfDimension theType, bool theIsTwoAttachment,
                      const gp_Ax2& thePlane);
  //! Whether the layout is to be made: the changed flag set and the label has a glyph builder.
  bool toRecalculate();
  void finishRecalculation(int thePlacementResult);

protected:
  gp_Pnt myTextPosition;

private:
  mutable gp_Pnt myPlacedPosition;
};

#endif
