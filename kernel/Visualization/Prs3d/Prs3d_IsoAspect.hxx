#ifndef Prs3d_IsoAspect_HeaderFile
#define Prs3d_IsoAspect_HeaderFile

#include <Prs3d_LineAspect.hxx>

//! Aspect of the isoparametric lines of faces, with the number of lines.
class Prs3d_IsoAspect : public Prs3d_LineAspect
{
  QRV_DEFINE_RTTI(Prs3d_IsoAspect, Prs3d_LineAspect)
public:
  Prs3d_IsoAspect(const Quantity_Color& theColor, Aspect_TypeOfLine theType, Standard_Real theWidth,
                  Standard_Integer theNumber)
  : Prs3d_LineAspect(theColor, theType, theWidth), myNumber(theNumber) {}

  Standard_Integer Number() const { return myNumber; }
  void SetNumber(Standard_Integer theNumber) { myNumber = theNumber; }

protected:
  Standard_Integer myNumber;
};

#endif
