#ifndef Tavrix_DatumTarget_HeaderFile
#define Tavrix_DatumTarget_HeaderFile

#include <Tavrix_Annotation.h>
#include <Tavrix_DatumTargetT.h>

//! A datum target symbol in the view: a circle cut in two showing the
//! target's name in its lower half, its leader ending in a cross at the
//! target point. The cross is a point aspect of the target's own, so other
//! objects' dots stay dots.
class Tavrix_DatumTarget : public Tavrix_DatumTargetT<Tavrix_Annotation>
{
  QRV_DEFINE_RTTI(Tavrix_DatumTarget, Tavrix_Annotation)
public:
  //! The circle 1e-7 above thePoint along Y.
  Tavrix_DatumTarget(const TCollection_AsciiString& theName, const gp_Pnt& thePoint,
                     const TCollection_AsciiString& theText);
  //! The circle at theLabelPoint, the plane turned to hold both points.
  Tavrix_DatumTarget(const TCollection_AsciiString& theName, const gp_Pnt& thePoint, const gp_Pnt& theLabelPoint,
                     const TCollection_AsciiString& theText, const gp_Ax2& thePlane);
  //! On a point of theShape.
  Tavrix_DatumTarget(const TCollection_AsciiString& theName, const TopoDS_Shape& theShape,
                     const TCollection_AsciiString& theText, const gp_Ax2& thePlane);

protected:
  //! The arrow aspect draws with the line aspect of the drawer.
  void updateAspects() override;
};

#endif
