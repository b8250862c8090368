#ifndef ShapeCustom_RestrictionParameters_HeaderFile
#define ShapeCustom_RestrictionParameters_HeaderFile

#include <Standard_Transient.hxx>

//! Which kinds of geometry ShapeCustom_BSplineRestriction converts to
//! B-splines (every switch off by default).
class ShapeCustom_RestrictionParameters : public Standard_Transient
{
  QRV_DEFINE_RTTI(ShapeCustom_RestrictionParameters, Standard_Transient)
public:
  ShapeCustom_RestrictionParameters() = default;

  //! 3D curves that are not B-splines (conics, offsets, trimmed).
  Standard_Boolean& ConvertCurve3d() { return myCurve3d; }
  //! 2D curves that are not B-splines.
  Standard_Boolean& ConvertCurve2d() { return myCurve2d; }
  //! Offset surfaces.
  Standard_Boolean& ConvertOffsetSurf() { return myOffsetSurf; }
  //! Offset curves (3D and 2D).
  Standard_Boolean& ConvertOffsetCurv3d() { return myOffsetCurv3d; }
  Standard_Boolean& ConvertOffsetCurv2d() { return myOffsetCurv2d; }
  //! Planes, elementary surfaces, revolution and extrusion surfaces.
  Standard_Boolean& ConvertPlane() { return myPlane; }
  Standard_Boolean& ConvertElementarySurf() { return myElementary; }

private:
  Standard_Boolean myCurve3d = Standard_False;
  Standard_Boolean myCurve2d = Standard_False;
  Standard_Boolean myOffsetSurf = Standard_False;
  Standard_Boolean myOffsetCurv3d = Standard_False;
  Standard_Boolean myOffsetCurv2d = Standard_False;
  Standard_Boolean myPlane = Standard_False;
  Standard_Boolean myElementary = Standard_False;
};

#endif
