#ifndef CmdDefineRadius_HeaderFile
#define CmdDefineRadius_HeaderFile

#include "CmdBase.h"

#include <TCollection_ExtendedString.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>
#include <gp_Pnt.hxx>

//! Makes a measured radius (or diameter) a dimension of the document and
//! shows it.
class CmdDefineRadius : public CmdBase
{
  QRV_DEFINE_RTTI(CmdDefineRadius, CmdBase)
public:
  CmdDefineRadius(CmdAppItem* theApp, const TCollection_ExtendedString& theName, const TopoDS_Shape& theShape,
                  const gp_Pnt& thePoint, const gp_Circ& theCircle, const gp_Ax2& thePlane, double theValue,
                  bool theIsDiameter, const gp_Pnt& theTextPosition)
    : CmdBase(theApp),
      myName(theName),
      myShape(theShape),
      myPoint(thePoint),
      myCircle(theCircle),
      myPlane(thePlane),
      myValue(theValue),
      myIsDiameter(theIsDiameter),
      myTextPosition(theTextPosition)
  {
  }

protected:
  //! 0 when the dimension was stored and shown; 1 for a null shape or
  //! no document (nothing changed), or when no presentation results (the
  //! dimension stays in the document).
  int perform() override;

private:
  TCollection_ExtendedString myName;
  TopoDS_Shape myShape;
  gp_Pnt myPoint;
  gp_Circ myCircle;
  gp_Ax2 myPlane;
  double myValue;
  bool myIsDiameter;
  gp_Pnt myTextPosition;
};

#endif
