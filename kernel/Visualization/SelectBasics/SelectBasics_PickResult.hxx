#ifndef SelectBasics_PickResult_HeaderFile
#define SelectBasics_PickResult_HeaderFile

#include <NCollection_Vec3.hxx>
#include <Standard_Real.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

//! What one overlap test found: the depth of the hit along the picking ray
//! (from the near plane), the distance of the entity's centre of geometry
//! to the ray, and optionally the picked point and the surface normal there.
class SelectBasics_PickResult
{
public:
  //! The result nearer to the eye (the first one on equal depths).
  static const SelectBasics_PickResult& Min(const SelectBasics_PickResult& thePickResult1,
                                            const SelectBasics_PickResult& thePickResult2)
  {
    return thePickResult1.Depth() <= thePickResult2.Depth() ? thePickResult1 : thePickResult2;
  }

public:
  //! Invalid result: infinite depth and distance, no picked point.
  SelectBasics_PickResult()
  : myObjPickedPnt(RealLast(), 0.0, 0.0), myDepth(RealLast()), myDistToCenter(RealLast())
  {
  }

  SelectBasics_PickResult(const Standard_Real theDepth, const Standard_Real theDistToCenter,
                          const gp_Pnt& theObjPickedPnt)
  : myObjPickedPnt(theObjPickedPnt), myDepth(theDepth), myDistToCenter(theDistToCenter)
  {
  }

  Standard_Boolean IsValid() const { return myDepth != RealLast(); }

  void Invalidate()
  {
    myDepth = RealLast();
    myDistToCenter = RealLast();
    myObjPickedPnt = gp_Pnt(RealLast(), 0.0, 0.0);
    myNormal = NCollection_Vec3<float>();
  }

  Standard_Real Depth() const { return myDepth; }
  void SetDepth(const Standard_Real theDepth) { myDepth = theDepth; }

  Standard_Boolean HasPickedPoint() const { return myObjPickedPnt.X() != RealLast(); }
  //! Picked point in the coordinates of the tested entity.
  const gp_Pnt& PickedPoint() const { return myObjPickedPnt; }
  void SetPickedPoint(const gp_Pnt& theObjPickedPnt) { myObjPickedPnt = theObjPickedPnt; }

  Standard_Real DistToGeomCenter() const { return myDistToCenter; }
  void SetDistToGeomCenter(const Standard_Real theDistToCenter) { myDistToCenter = theDistToCenter; }

  //! Normal of the picked surface (zero when not known).
  const NCollection_Vec3<float>& SurfaceNormal() const { return myNormal; }
  void SetSurfaceNormal(const NCollection_Vec3<float>& theNormal) { myNormal = theNormal; }
  void SetSurfaceNormal(const gp_Vec& theNormal)
  {
    myNormal.SetValues(float(theNormal.X()), float(theNormal.Y()), float(theNormal.Z()));
  }

private:
  gp_Pnt myObjPickedPnt;
  NCollection_Vec3<float> myNormal;
  Standard_Real myDepth;
  Standard_Real myDistToCenter;
};

#endif
