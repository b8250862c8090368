#ifndef Tavrix_Tolerance_HeaderFile
#define Tavrix_Tolerance_HeaderFile

#include <Tavrix_Annotation.h>
#include <Tavrix_ToleranceT.h>

//! A geometric tolerance in the view: the feature control frame with its
//! rows, its leader ending in a dot on the feature, with an all-around or
//! all-over marker. Nothing is drawn until a row is added.
class Tavrix_Tolerance : public Tavrix_ToleranceT<Tavrix_Annotation>
{
  QRV_DEFINE_RTTI(Tavrix_Tolerance, Tavrix_Annotation)
public:
  //! The frame 1e-7 above thePoint along Y.
  Tavrix_Tolerance(const TCollection_AsciiString& theName, const gp_Pnt& thePoint);
  //! The frame at theLabelPoint, the plane turned to hold both points.
  Tavrix_Tolerance(const TCollection_AsciiString& theName, const gp_Pnt& thePoint, const gp_Pnt& theLabelPoint,
                   const gp_Ax2& thePlane);
  //! On a point of theShape.
  Tavrix_Tolerance(const TCollection_AsciiString& theName, const TopoDS_Shape& theShape, const gp_Ax2& thePlane);

protected:
  //! The dot and marker take the line colour.
  void updateAspects() override;
};

#endif
