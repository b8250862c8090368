#ifndef CmdDefineAngle_HeaderFile
#define CmdDefineAngle_HeaderFile

#include "CmdBase.h"

#include <TCollection_ExtendedString.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Ax2.hxx>
#include <gp_Pnt.hxx>

//! Makes a measured angle a dimension of the document and shows it.
class CmdDefineAngle : public CmdBase
{
  QRV_DEFINE_RTTI(CmdDefineAngle, CmdBase)
public:
  CmdDefineAngle(CmdAppItem* theApp, const TCollection_ExtendedString& theName, double theValue, const gp_Ax2& thePlane,
                 const TopoDS_Shape& theFirstShape, const TopoDS_Shape& theSecondShape, const gp_Pnt& theVertex,
                 const gp_Pnt& theFirstPoint, const gp_Pnt& theSecondPoint, const gp_Pnt& theTextPosition)
    : CmdBase(theApp),
      myFirstShape(theFirstShape),
      mySecondShape(theSecondShape),
      myVertex(theVertex),
      myFirstPoint(theFirstPoint),
      mySecondPoint(theSecondPoint),
      myName(theName),
      myValue(theValue),
      myPlane(thePlane),
      myTextPosition(theTextPosition)
  {
  }

protected:
  //! 0 when the dimension was stored and shown; 1 for a null shape or
  //! no document (nothing changed), or when no presentation results (the
  //! dimension stays in the document).
  int perform() override;

private:
  TopoDS_Shape myFirstShape;
  TopoDS_Shape mySecondShape;
  gp_Pnt myVertex;
  gp_Pnt myFirstPoint;
  gp_Pnt mySecondPoint;
  TCollection_ExtendedString myName;
  double myValue;
  gp_Ax2 myPlane;
  gp_Pnt myTextPosition;
};

#endif
