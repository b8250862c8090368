#include <SelectMgr_TriangularFrustum.hxx>

namespace
{
  //! Corner 2i on the near plane under pixel i, corner 2i + 1 on the far plane.
  const Standard_Integer THE_FACES[5][3] = {{0, 2, 4}, {1, 3, 5}, {0, 1, 3}, {2, 3, 5}, {4, 5, 1}};
  const Standard_Integer THE_EDGES[9][2] = {{0, 2}, {2, 4}, {4, 0}, {1, 3}, {3, 5}, {5, 1}, {0, 1}, {2, 3}, {4, 5}};
}

void SelectMgr_TriangularFrustum::Init(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2, const gp_Pnt2d& theP3)
{
  myPnts[0] = theP1;
  myPnts[1] = theP2;
  myPnts[2] = theP3;
}

Standard_Boolean SelectMgr_TriangularFrustum::Build()
{
  SelectMgr_Mat4 anInv;
  if (!inverseViewProjection(anInv))
    return Standard_False;
  SelectMgr_Vec3 aVerts[6];
  for (int i = 0; i < 3; ++i)
    unprojectPixel(anInv, myPnts[i], aVerts[2 * i], aVerts[2 * i + 1]);
  const gp_Pnt2d aCenter((myPnts[0].XY() + myPnts[1].XY() + myPnts[2].XY()) / 3.0);
  SelectMgr_Vec3 aNear, aFar;
  unprojectPixel(anInv, aCenter, aNear, aFar);
  setGeometry(aVerts, 6, THE_FACES, 5, THE_EDGES, 9, aNear, aFar, (aFar - aNear).Modulus());
  return Standard_True;
}

quorvane::handle<SelectMgr_BaseFrustum> SelectMgr_TriangularFrustum::ScaleAndTransform(const Standard_Integer,
                                                                                        const gp_GTrsf& theTrsf) const
{
  quorvane::handle<SelectMgr_TriangularFrustum> aCopy = new SelectMgr_TriangularFrustum();
  aCopy->copyFrom(*this);
  for (int i = 0; i < 3; ++i)
    aCopy->myPnts[i] = myPnts[i];
  aCopy->transform(theTrsf);
  return aCopy;
}
