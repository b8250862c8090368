#include <BRepGProp_MeshProps.hxx>

#include <BRepGProp_Integrate.pxx>

namespace
{
  //! Three points per triangle, exact for polynomials of degree 2: the
  //! first and second moments of a flat triangle, and of the cone over it.
  const Standard_Real THE_TRIANGLE_RULE[9] = {1.0 / 6.0, 1.0 / 6.0, 1.0 / 6.0, 2.0 / 3.0, 1.0 / 6.0,
                                              1.0 / 6.0, 1.0 / 6.0, 2.0 / 3.0, 1.0 / 6.0};

  Standard_Real determinant(const gp_Mat& theM)
  {
    return theM.Value(1, 1) * (theM.Value(2, 2) * theM.Value(3, 3) - theM.Value(2, 3) * theM.Value(3, 2))
           - theM.Value(1, 2) * (theM.Value(2, 1) * theM.Value(3, 3) - theM.Value(2, 3) * theM.Value(3, 1))
           + theM.Value(1, 3) * (theM.Value(2, 1) * theM.Value(3, 2) - theM.Value(2, 2) * theM.Value(3, 1));
  }
}

void BRepGProp_MeshProps::CalculateProps(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3,
                                         const gp_Pnt& theApex, const Standard_Boolean theIsVolume,
                                         Standard_Real theGProps[10], const Standard_Integer theNbGaussPoints,
                                         const Standard_Real* theGaussPnts)
{
  const gp_XYZ aP1 = theP1.XYZ(), aP2 = theP2.XYZ(), aP3 = theP3.XYZ(), anApex = theApex.XYZ();
  // |N| is the area element per unit of the reference triangle.
  const gp_XYZ aNormal = (aP2 - aP1) ^ (aP3 - aP1);
  for (Standard_Integer k = 0; k < theNbGaussPoints; ++k)
  {
    const Standard_Real aL1 = theGaussPnts[3 * k], aL2 = theGaussPnts[3 * k + 1];
    const gp_XYZ aR = (aP1 * aL1 + aP2 * aL2 + aP3 * (1.0 - aL1 - aL2)) - anApex;
    BRepGProp_Detail::AddSurfacePoint(theGProps, anApex, aR, aNormal, theGaussPnts[3 * k + 2], theIsVolume);
  }
}

void BRepGProp_MeshProps::Perform(const quorvane::handle<Poly_Triangulation>& theMesh, const TopLoc_Location& theLoc,
                                  const TopAbs_Orientation theOri)
{
  if (theMesh.IsNull() || theMesh->NbNodes() == 0 || theMesh->NbTriangles() == 0)
    return;
  const gp_Trsf aTrsf = theLoc.Transformation();
  const Standard_Boolean isIdentity = theLoc.IsIdentity() || aTrsf.Form() == gp_Identity;
  const Standard_Boolean isMirrored = !isIdentity && IsMirrored(aTrsf);
  const Standard_Boolean isReversed = (theOri == TopAbs_REVERSED) != isMirrored;
  const Standard_Integer aNbNodes = theMesh->NbNodes();

  Standard_Real aG[10] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  for (Standard_Integer i = 1; i <= theMesh->NbTriangles(); ++i)
  {
    Standard_Integer aN1 = 0, aN2 = 0, aN3 = 0;
    theMesh->Triangle(i).Get(aN1, aN2, aN3);
    // A triangle naming a node outside the mesh adds nothing.
    if (aN1 < 1 || aN2 < 1 || aN3 < 1 || aN1 > aNbNodes || aN2 > aNbNodes || aN3 > aNbNodes)
      continue;
    if (isReversed)
      std::swap(aN2, aN3);
    gp_Pnt aP1 = theMesh->Node(aN1), aP2 = theMesh->Node(aN2), aP3 = theMesh->Node(aN3);
    if (!isIdentity)
    {
      aP1.Transform(aTrsf);
      aP2.Transform(aTrsf);
      aP3.Transform(aTrsf);
    }
    CalculateProps(aP1, aP2, aP3, myLoc, myType == Vinert, aG, 3, THE_TRIANGLE_RULE);
  }

  AddMoments(aG);
}

void BRepGProp_MeshProps::AddMoments(const Standard_Real theGProps[10])
{
  const Standard_Real* aG = theGProps;
  myMass += aG[0];
  myMoments += gp_XYZ(aG[1], aG[2], aG[3]);
  const gp_Mat aJ(aG[4], -aG[7], -aG[8], -aG[7], aG[5], -aG[9], -aG[8], -aG[9], aG[6]);
  for (Standard_Integer i = 1; i <= 3; ++i)
    for (Standard_Integer j = 1; j <= 3; ++j)
      myInertia.SetValue(i, j, myInertia.Value(i, j) + aJ.Value(i, j));
}

const Standard_Real* BRepGProp_MeshProps::TriangleRule()
{
  return THE_TRIANGLE_RULE;
}

Standard_Boolean BRepGProp_MeshProps::IsMirrored(const gp_Trsf& theTrsf)
{
  return theTrsf.Form() != gp_Identity && determinant(theTrsf.VectorialPart()) < 0.0;
}
