#ifndef Tavrix_Datum_HeaderFile
#define Tavrix_Datum_HeaderFile

#include <Tavrix_Annotation.h>
#include <Tavrix_DatumT.h>

//! A datum feature symbol in the view: the datum letter in a frame, its
//! leader ending in a filled triangle standing on the feature along the
//! arrow direction (the face normal when made on a face).
class Tavrix_Datum : public Tavrix_DatumT<Tavrix_Annotation>
{
  QRV_DEFINE_RTTI(Tavrix_Datum, Tavrix_Annotation)
public:
  //! The frame 1e-7 above thePoint along Y.
  Tavrix_Datum(const TCollection_AsciiString& theName, const gp_Pnt& thePoint, const TCollection_AsciiString& theText);
  //! The frame at theLabelPoint, the plane turned to hold both points.
  Tavrix_Datum(const TCollection_AsciiString& theName, const gp_Pnt& thePoint, const gp_Pnt& theLabelPoint,
               const TCollection_AsciiString& theText, const gp_Ax2& thePlane);
  //! On a point of theShape, the triangle along a face's normal there.
  Tavrix_Datum(const TCollection_AsciiString& theName, const TopoDS_Shape& theShape,
               const TCollection_AsciiString& theText, const gp_Ax2& thePlane);

  //! The leader's end on a point of theShape, the triangle along a face's
  //! normal there; the frame stays.
  bool SetPosition(const TopoDS_Shape& theShape) override;
  using Tavrix_DatumT<Tavrix_Annotation>::SetPosition;

protected:
  //! The datum's own arrow aspect draws with the line aspect of the drawer.
  void updateAspects() override;
};

#endif
