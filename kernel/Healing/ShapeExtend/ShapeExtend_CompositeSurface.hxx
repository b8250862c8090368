#ifndef ShapeExtend_CompositeSurface_HeaderFile
#define ShapeExtend_CompositeSurface_HeaderFile

#include <Geom_Surface.hxx>
#include <NCollection_Array2.hxx>
#include <TColStd_Array1OfReal.hxx>

//! A grid of surface patches, patch (i, j) covering
//! [UJoint(i), UJoint(i + 1)] x [VJoint(j), VJoint(j + 1)] of the whole; the
//! result of splitting a surface at its joints.
class ShapeExtend_CompositeSurface : public Standard_Transient
{
  QRV_DEFINE_RTTI(ShapeExtend_CompositeSurface, Standard_Transient)
public:
  //! An empty grid (no patches).
  ShapeExtend_CompositeSurface();
  //! The patches with their parameter joints (NbUPatches + 1 and
  //! NbVPatches + 1 increasing values); false, content unchanged, when the
  //! sizes do not agree, a patch is null or the joints do not increase.
  Standard_Boolean Init(const NCollection_Array2<quorvane::handle<Geom_Surface>>& thePatches,
                        const TColStd_Array1OfReal& theUJoints, const TColStd_Array1OfReal& theVJoints);

  Standard_Integer NbUPatches() const;
  Standard_Integer NbVPatches() const;
  //! Patch (theI, theJ), from (1, 1); Standard_OutOfRange outside.
  const quorvane::handle<Geom_Surface>& Patch(const Standard_Integer theI, const Standard_Integer theJ) const;
  //! Joint theI (1..NbUPatches + 1) in u, theJ in v.
  Standard_Real UJointValue(const Standard_Integer theI) const;
  Standard_Real VJointValue(const Standard_Integer theJ) const;

private:
  NCollection_Array2<quorvane::handle<Geom_Surface>> myPatches;
  TColStd_Array1OfReal myUJoints;
  TColStd_Array1OfReal myVJoints;
};

#endif
