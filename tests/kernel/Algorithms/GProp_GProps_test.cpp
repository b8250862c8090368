// Accumulators: bodies of any system location and density combine into the
// same mass, centre and inertia as one body; masses that cancel keep exact
// moments; densities of 0 or less are refused.

#include <BRepGProp_MeshProps.hxx>
#include <GProp_GProps.hxx>
#include <Standard_DomainError.hxx>

#include <gtest/gtest.h>

namespace
{
  //! One triangle as a body located at theApex: its area, or the volume of
  //! the cone from the apex.
  GProp_GProps triangle(const gp_Pnt& theA, const gp_Pnt& theB, const gp_Pnt& theC, const gp_Pnt& theApex,
                        const bool theIsVolume = true)
  {
    NCollection_Array1<gp_Pnt> aNodes(1, 3);
    aNodes.SetValue(1, theA);
    aNodes.SetValue(2, theB);
    aNodes.SetValue(3, theC);
    Poly_Array1OfTriangle aTris(1, 1);
    aTris.SetValue(1, Poly_Triangle(1, 2, 3));
    BRepGProp_MeshProps aProps(theIsVolume ? BRepGProp_MeshProps::Vinert : BRepGProp_MeshProps::Sinert);
    aProps.SetLocation(theApex);
    aProps.Perform(new Poly_Triangulation(aNodes, aTris), TopLoc_Location(), TopAbs_FORWARD);
    return aProps;
  }

  void expectSame(const GProp_GProps& theA, const GProp_GProps& theB, const double theTol)
  {
    EXPECT_NEAR(theA.Mass(), theB.Mass(), theTol);
    EXPECT_LE(theA.CentreOfMass().Distance(theB.CentreOfMass()), theTol);
    const gp_Mat aJa = theA.MatrixOfInertia(), aJb = theB.MatrixOfInertia();
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j)
        EXPECT_NEAR(aJa.Value(i, j), aJb.Value(i, j), theTol) << i << "," << j;
  }
}

TEST(GProp_GProps, BodiesOfAnyLocationCombineAsOne)
{
  // A tetrahedron's surface, its faces located at one point or at four
  // different ones, summed into accumulators at yet other places: the area
  // properties are the same whatever the locations.
  const gp_Pnt aP[4] = {gp_Pnt(0, 0, 0), gp_Pnt(2, 0, 0), gp_Pnt(0, 3, 0), gp_Pnt(0, 0, 4)};
  const int aFaces[4][3] = {{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}};
  const gp_Pnt anApexes[4] = {gp_Pnt(5, 5, 5), gp_Pnt(-1, 2, 0), gp_Pnt(0, -7, 3), gp_Pnt(1, 1, 1)};
  GProp_GProps aOneApex(gp_Pnt(5, 5, 5)), aManyApexes(gp_Pnt(-3, 0, 2)), aHeavy, aVolume;
  double anArea = 0.0;
  gp_XYZ aWeighted(0, 0, 0);
  for (int f = 0; f < 4; ++f)
  {
    const gp_Pnt &aA = aP[aFaces[f][0]], &aB = aP[aFaces[f][1]], &aC = aP[aFaces[f][2]];
    aOneApex.Add(triangle(aA, aB, aC, gp_Pnt(5, 5, 5), false));
    aManyApexes.Add(triangle(aA, aB, aC, anApexes[f], false));
    aHeavy.Add(triangle(aA, aB, aC, anApexes[f], false), 2.5);
    aVolume.Add(triangle(aA, aB, aC, gp_Pnt(5, 5, 5)));
    const double aFaceArea = 0.5 * gp_Vec(aA, aB).Crossed(gp_Vec(aA, aC)).Magnitude();
    anArea += aFaceArea;
    aWeighted += (aA.XYZ() + aB.XYZ() + aC.XYZ()) * (aFaceArea / 3.0);
  }
  EXPECT_NEAR(aOneApex.Mass(), anArea, 1.0e-12);
  EXPECT_LE(aOneApex.CentreOfMass().Distance(gp_Pnt(aWeighted / anArea)), 1.0e-12);
  expectSame(aOneApex, aManyApexes, 1.0e-11);
  EXPECT_NEAR(aHeavy.Mass(), 2.5 * anArea, 1.0e-11);
  EXPECT_LE(aHeavy.CentreOfMass().Distance(aOneApex.CentreOfMass()), 1.0e-12);
  EXPECT_NEAR(aHeavy.MatrixOfInertia().Value(3, 3), 2.5 * aOneApex.MatrixOfInertia().Value(3, 3), 1.0e-10);

  // The solid: cones from one apex close up into the tetrahedron.
  EXPECT_NEAR(aVolume.Mass(), 4.0, 1.0e-12); // 2 * 3 * 4 / 6
  EXPECT_LE(aVolume.CentreOfMass().Distance(gp_Pnt(0.5, 0.75, 1.0)), 1.0e-12);
  double aIx = 0.0, aIy = 0.0, aIz = 0.0;
  aVolume.StaticMoments(aIx, aIy, aIz); // about the origin of an unlocated accumulator
  EXPECT_NEAR(aIx, 4.0 * 0.5, 1.0e-11);
  EXPECT_NEAR(aIz, 4.0 * 1.0, 1.0e-11);
}

TEST(GProp_GProps, CancellingMassesAndRefusedDensities)
{
  const gp_Pnt aA(0, 0, 0), aB(1, 0, 0), aC(0, 1, 0), anApex(0, 0, 1);
  GProp_GProps aSum(gp_Pnt(3, 3, 3));
  aSum.Add(triangle(aA, aB, aC, anApex));
  aSum.Add(triangle(aA, aC, aB, anApex)); // the same cone inside out
  EXPECT_EQ(aSum.Mass(), 0.0);
  EXPECT_TRUE(aSum.CentreOfMass().IsEqual(gp_Pnt(3, 3, 3), 0.0));
  EXPECT_NEAR(aSum.MatrixOfInertia().Value(1, 1), 0.0, 1.0e-14);

  GProp_GProps anEmpty;
  EXPECT_THROW(anEmpty.Add(triangle(aA, aB, aC, anApex), 0.0), Standard_DomainError);
  EXPECT_THROW(anEmpty.Add(triangle(aA, aB, aC, anApex), -1.0), Standard_DomainError);
  EXPECT_THROW(anEmpty.Add(triangle(aA, aB, aC, anApex), NAN), Standard_DomainError);
  EXPECT_EQ(anEmpty.Mass(), 0.0);
}
