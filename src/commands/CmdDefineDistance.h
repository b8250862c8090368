#ifndef CmdDefineDistance_HeaderFile
#define CmdDefineDistance_HeaderFile

#include "CmdBase.h"

#include <TCollection_ExtendedString.hxx>
#include <TDF_Label.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Ax2.hxx>
#include <gp_Pnt.hxx>

//! Makes a measured distance a dimension of the document and shows it.
class CmdDefineDistance : public CmdBase
{
  QRV_DEFINE_RTTI(CmdDefineDistance, CmdBase)
public:
  //! One side of the distance.
  struct DistanceItem
  {
    DistanceItem(const TDF_Label& theLabel, const TopoDS_Shape& theShape, const gp_Pnt& thePoint)
      : Label(theLabel), Shape(theShape), Point(thePoint)
    {
    }

    TDF_Label Label;    //!< the measured shape's label as the tool found it
    TopoDS_Shape Shape; //!< the measured face, edge or vertex
    gp_Pnt Point;       //!< where the distance meets the shape
  };

  CmdDefineDistance(CmdAppItem* theApp, const TCollection_ExtendedString& theName, double theValue,
                    const gp_Ax2& thePlane, const TDF_Label& theFirstLabel, const TopoDS_Shape& theFirstShape,
                    const gp_Pnt& theFirstPoint, const TDF_Label& theSecondLabel, const TopoDS_Shape& theSecondShape,
                    const gp_Pnt& theSecondPoint, const gp_Pnt& theTextPosition)
    : CmdBase(theApp),
      myFirst(theFirstLabel, theFirstShape, theFirstPoint),
      mySecond(theSecondLabel, theSecondShape, theSecondPoint),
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
  DistanceItem myFirst;
  DistanceItem mySecond;
  TCollection_ExtendedString myName;
  double myValue;
  gp_Ax2 myPlane;
  gp_Pnt myTextPosition;
};

#endif
