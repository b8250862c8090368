#include <SelectMgr_RectangularFrustum.hxx>

namespace
{
  //! Corner i: bit 0 far, bit 1 top, bit 2 right (the camera's frustum order).
  const Standard_Integer THE_FACES[6][3] = {{0, 2, 4}, {1, 3, 5}, {0, 1, 3}, {4, 5, 7}, {0, 1, 5}, {2, 3, 7}};
  const Standard_Integer THE_EDGES[12][2] = {{0, 2}, {2, 6}, {6, 4}, {4, 0}, {1, 3}, {3, 7},
                                             {7, 5}, {5, 1}, {0, 1}, {2, 3}, {4, 5}, {6, 7}};
}

void SelectMgr_RectangularFrustum::Init(const gp_Pnt2d& thePoint)
{
  myType = SelectMgr_SelectionType_Point;
  myMousePos = thePoint;
}

void SelectMgr_RectangularFrustum::Init(const gp_Pnt2d& theMinPnt, const gp_Pnt2d& theMaxPnt)
{
  myType = SelectMgr_SelectionType_Box;
  myMinPnt = gp_Pnt2d(Min(theMinPnt.X(), theMaxPnt.X()), Min(theMinPnt.Y(), theMaxPnt.Y()));
  myMaxPnt = gp_Pnt2d(Max(theMinPnt.X(), theMaxPnt.X()), Max(theMinPnt.Y(), theMaxPnt.Y()));
  myMousePos = gp_Pnt2d((myMinPnt.X() + myMaxPnt.X()) * 0.5, (myMinPnt.Y() + myMaxPnt.Y()) * 0.5);
}

Standard_Boolean SelectMgr_RectangularFrustum::Build()
{
  SelectMgr_Mat4 anInv;
  if (myType == SelectMgr_SelectionType_Unknown || !inverseViewProjection(anInv))
    return Standard_False;

  // a volume without width has no planes to test against: half a pixel at least
  gp_Pnt2d aMin = myMinPnt, aMax = myMaxPnt;
  if (myType == SelectMgr_SelectionType_Point)
  {
    const Standard_Real aTol = Max(Standard_Real(myPixelTolerance), 0.5);
    aMin = gp_Pnt2d(myMousePos.X() - aTol, myMousePos.Y() - aTol);
    aMax = gp_Pnt2d(myMousePos.X() + aTol, myMousePos.Y() + aTol);
  }
  else
  {
    if (aMax.X() - aMin.X() < 1.0)
      aMin.SetX(myMousePos.X() - 0.5), aMax.SetX(myMousePos.X() + 0.5);
    if (aMax.Y() - aMin.Y() < 1.0)
      aMin.SetY(myMousePos.Y() - 0.5), aMax.SetY(myMousePos.Y() + 0.5);
  }

  SelectMgr_Vec3 aVerts[8];
  for (int aCorner = 0; aCorner < 8; aCorner += 2)
  {
    // window y grows downwards: "top" is the smaller y
    const gp_Pnt2d aPixel((aCorner & 4) ? aMax.X() : aMin.X(), (aCorner & 2) ? aMin.Y() : aMax.Y());
    unprojectPixel(anInv, aPixel, aVerts[aCorner], aVerts[aCorner + 1]);
  }
  SelectMgr_Vec3 aNear, aFar;
  unprojectPixel(anInv, myMousePos, aNear, aFar);
  setGeometry(aVerts, 8, THE_FACES, 6, THE_EDGES, 12, aNear, aFar, (aFar - aNear).Modulus());
  return Standard_True;
}

quorvane::handle<SelectMgr_BaseFrustum> SelectMgr_RectangularFrustum::ScaleAndTransform(
  const Standard_Integer theScaleFactor, const gp_GTrsf& theTrsf) const
{
  quorvane::handle<SelectMgr_RectangularFrustum> aCopy = new SelectMgr_RectangularFrustum();
  aCopy->copyFrom(*this);
  aCopy->myMousePos = myMousePos;
  aCopy->myMinPnt = myMinPnt;
  aCopy->myMaxPnt = myMaxPnt;
  if (myType == SelectMgr_SelectionType_Point && theScaleFactor >= 0 && theScaleFactor != myPixelTolerance)
  {
    aCopy->myPixelTolerance = theScaleFactor;
    aCopy->Build();
  }
  aCopy->transform(theTrsf);
  return aCopy;
}
