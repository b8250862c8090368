#include "PresentationTestTools.h"

#include <MeshData_Adaptor.h>

#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>

#include <gtest/gtest.h>

#include <cmath>

using namespace PresentationTestTools;

namespace
{
  gp_Trsf mirrorTrsf()
  {
    gp_Trsf aTrsf;
    aTrsf.SetMirror(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)));
    return aTrsf;
  }

  gp_Trsf rotationZ90()
  {
    gp_Trsf aTrsf;
    aTrsf.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), M_PI / 2.0);
    return aTrsf;
  }
}

TEST(MeshData_Adaptor, OrientationFlagsOfAContainerElement)
{
  struct Case
  {
    const char* Name;
    gp_Trsf Trsf;
    TopAbs_Orientation Orient;
    bool IsMirrored;
    Vec4i Triangle;
    Vec4i Quad;
  };
  const Case aCases[] = {
    {"plain", gp_Trsf(), TopAbs_FORWARD, false, Vec4i(0, 1, 2, -1), Vec4i(0, 1, 2, 3)},
    {"reversed face", gp_Trsf(), TopAbs_REVERSED, false, Vec4i(0, 2, 1, -1), Vec4i(0, 3, 2, 1)},
    {"mirrored location", mirrorTrsf(), TopAbs_FORWARD, true, Vec4i(0, 2, 1, -1), Vec4i(0, 3, 2, 1)},
    {"mirrored and reversed cancel", mirrorTrsf(), TopAbs_REVERSED, true, Vec4i(0, 1, 2, -1), Vec4i(0, 1, 2, 3)},
    {"rotation keeps winding", rotationZ90(), TopAbs_REVERSED, false, Vec4i(0, 2, 1, -1), Vec4i(0, 3, 2, 1)},
  };
  quorvane::handle<MeshData_Data> aMesh =
    makeMesh({Vec3f(0, 0, 0), Vec3f(1, 0, 0), Vec3f(1, 1, 0), Vec3f(0, 1, 0)}, {Vec4i(0, 1, 2, -1), Vec4i(0, 1, 2, 3)});
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const TopLoc_Location aLoc = aCase.Trsf.Form() == gp_Identity ? TopLoc_Location() : TopLoc_Location(aCase.Trsf);
    const MeshData_Adaptor<MeshData_Data> anAdaptor(*aMesh, aLoc, aCase.Orient);
    EXPECT_EQ(aCase.IsMirrored, anAdaptor.IsMirrored);
    EXPECT_EQ(aCase.Orient == TopAbs_REVERSED, anAdaptor.IsReversed);
    Vec4i anElem;
    anAdaptor.ElementOriented(anElem, 0);
    EXPECT_EQ(aCase.Triangle, anElem);
    anAdaptor.ElementOriented(anElem, 1);
    EXPECT_EQ(aCase.Quad, anElem);
    EXPECT_EQ(Vec4i(0, 1, 2, 3), anAdaptor.Element(1)) << "stored order is never changed";
  }
}

TEST(MeshData_Adaptor, VolumeFaceTablesAndNumbering)
{
  quorvane::handle<MeshData_VolumeData> aMesh = new MeshData_VolumeData();
  for (int aNode = 0; aNode < 16; ++aNode)
    aMesh->myPositions.Append(Vec3f(float(aNode), 0.0f, 0.0f));
  MeshData_VolumeData::VolumeElementT<4> aTet;
  MeshData_VolumeData::VolumeElementT<5> aPyr;
  MeshData_VolumeData::VolumeElementT<6> aPrism;
  MeshData_VolumeData::VolumeElementT<8> aHex;
  for (int i = 0; i < 4; ++i) aTet[i] = i;
  for (int i = 0; i < 5; ++i) aPyr[i] = i;
  for (int i = 0; i < 6; ++i) aPrism[i] = i;
  for (int i = 0; i < 8; ++i) aHex[i] = i;
  aMesh->AddTetrahedron(aTet);
  aMesh->AddPyramid(aPyr);
  aMesh->AddPrism(aPrism);
  for (int aCopy = 0; aCopy < 3; ++aCopy)
  {
    // shifted copies tell the third hexahedron apart
    MeshData_VolumeData::VolumeElementT<8> aShifted = aHex;
    for (int i = 0; i < 8; ++i) aShifted[i] += aCopy;
    aMesh->AddHexahedron(aShifted);
  }

  struct Case
  {
    const char* Name;
    int NbElems;       // presented elements of the view
    int NbTris;
    int NbQuads;
    int Index;         // one presented element
    Vec4i Expected;
  };
  const TopLoc_Location aLoc;
  const MeshData_AdaptorTetrahedra aTets(*aMesh, aLoc);
  const MeshData_AdaptorPyramids aPyrs(*aMesh, aLoc);
  const MeshData_AdaptorPrisms aPrisms(*aMesh, aLoc);
  const MeshData_AdaptorHexahedra aHexes(*aMesh, aLoc);
  const Case aCases[] = {
    {"tetrahedron face 0", 4, 4, 0, 0, Vec4i(0, 2, 1, -1)},
    {"pyramid quad base", 5, 4, 1, 4, Vec4i(0, 1, 2, 3)},
    {"prism triangle cap", 5, 2, 3, 3, Vec4i(4, 3, 5, -1)},
    {"hexahedron index 14 is face 2 of the third", 18, 0, 18, 14, Vec4i(5 + 2, 1 + 2, 2 + 2, 6 + 2)},
  };
  auto check = [](const Case& theCase, const auto& theAdaptor) {
    SCOPED_TRACE(theCase.Name);
    EXPECT_EQ(0, theAdaptor.ElemLower());
    EXPECT_EQ(theCase.NbElems - 1, theAdaptor.ElemUpper());
    int aTris = -1, aQuads = -1;
    theAdaptor.NbWholeElements(aTris, aQuads);
    EXPECT_EQ(theCase.NbTris, aTris);
    EXPECT_EQ(theCase.NbQuads, aQuads);
    // the counting shortcut must agree with what the faces really are
    int aSeenTris = 0, aSeenQuads = 0;
    for (int anElem = theAdaptor.ElemLower(); anElem <= theAdaptor.ElemUpper(); ++anElem)
      ++(theAdaptor.Element(anElem)[3] == -1 ? aSeenTris : aSeenQuads);
    EXPECT_EQ(aTris, aSeenTris);
    EXPECT_EQ(aQuads, aSeenQuads);
    EXPECT_EQ(theCase.Expected, theAdaptor.Element(theCase.Index));
  };
  check(aCases[0], aTets);
  check(aCases[1], aPyrs);
  check(aCases[2], aPrisms);
  check(aCases[3], aHexes);
  EXPECT_EQ(2, aHexes.ElementValueIndex(14));
  EXPECT_EQ(15, aHexes.NodeUpper());
}

TEST(MeshData_Adaptor, VolumeFacesPointOutwardOfAUnitCell)
{
  // One cell per kind, numbered as the volume readers number them (prism caps clockwise
  // seen from the other cap); every face of the table must point away from the centre.
  // The pyramid's table winds its base against its sides, so it has no row here.
  struct Case
  {
    const char* Name;
    std::vector<Vec3f> Nodes;
  };
  const Case aCases[] = {
    {"tetrahedron", {Vec3f(0, 0, 0), Vec3f(1, 0, 0), Vec3f(0, 1, 0), Vec3f(0, 0, 1)}},
    {"prism", {Vec3f(0, 0, 0), Vec3f(0, 1, 0), Vec3f(1, 0, 0), Vec3f(0, 0, 1), Vec3f(0, 1, 1), Vec3f(1, 0, 1)}},
    {"hexahedron", {Vec3f(0, 0, 0), Vec3f(1, 0, 0), Vec3f(1, 1, 0), Vec3f(0, 1, 0),
                    Vec3f(0, 0, 1), Vec3f(1, 0, 1), Vec3f(1, 1, 1), Vec3f(0, 1, 1)}},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    quorvane::handle<MeshData_VolumeData> aMesh = new MeshData_VolumeData();
    Vec3f aCentre;
    for (const Vec3f& aNode : aCase.Nodes)
    {
      aMesh->myPositions.Append(aNode);
      aCentre += aNode / float(aCase.Nodes.size());
    }
    auto checkView = [&](const auto& theAdaptor) {
      for (int anElem = 0; anElem <= theAdaptor.ElemUpper(); ++anElem)
      {
        const Vec4i aFace = theAdaptor.Element(anElem);
        const Vec3f aP0 = aMesh->myPositions.Value(aFace[0]);
        const Vec3f aNorm = Vec3f::Cross(aMesh->myPositions.Value(aFace[1]) - aP0, aMesh->myPositions.Value(aFace[2]) - aP0);
        EXPECT_LT(aNorm.Dot(aCentre - aP0), 0.0f) << "face " << anElem;
      }
    };
    const TopLoc_Location aLoc;
    switch (aCase.Nodes.size())
    {
      case 4: { MeshData_VolumeData::VolumeElementT<4> e; for (int i = 0; i < 4; ++i) e[i] = i; aMesh->AddTetrahedron(e); checkView(MeshData_AdaptorTetrahedra(*aMesh, aLoc)); break; }
      case 6: { MeshData_VolumeData::VolumeElementT<6> e; for (int i = 0; i < 6; ++i) e[i] = i; aMesh->AddPrism(e); checkView(MeshData_AdaptorPrisms(*aMesh, aLoc)); break; }
      default: { MeshData_VolumeData::VolumeElementT<8> e; for (int i = 0; i < 8; ++i) e[i] = i; aMesh->AddHexahedron(e); checkView(MeshData_AdaptorHexahedra(*aMesh, aLoc)); break; }
    }
  }
}

TEST(MeshData_Adaptor, NormalsIntoThePlacement)
{
  quorvane::handle<MeshData_Data> aMesh = makeMesh({Vec3f(0, 0, 0), Vec3f(1, 0, 0)}, {});
  aMesh->myNormals.Append(Vec3f(1, 0, 0));
  aMesh->myNormals.Append(Vec3f(0, 0, 0));
  struct Case
  {
    const char* Name;
    gp_Trsf Trsf;
    TopAbs_Orientation Orient;
    Vec3f Expected;
  };
  gp_Trsf aScale;
  aScale.SetScale(gp_Pnt(0, 0, 0), 2.0);
  const Case aCases[] = {
    {"rotation", rotationZ90(), TopAbs_FORWARD, Vec3f(0, 1, 0)},
    {"rotation on a reversed face", rotationZ90(), TopAbs_REVERSED, Vec3f(0, -1, 0)},
    {"scale keeps unit length", aScale, TopAbs_FORWARD, Vec3f(1, 0, 0)},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const MeshData_Adaptor<MeshData_Data> anAdaptor(*aMesh, TopLoc_Location(aCase.Trsf), aCase.Orient);
    Vec3f aNorm;
    anAdaptor.NodeNormalTransformed(aNorm, 0);
    EXPECT_NEAR(aCase.Expected.x(), aNorm.x(), 1e-6);
    EXPECT_NEAR(aCase.Expected.y(), aNorm.y(), 1e-6);
    EXPECT_NEAR(aCase.Expected.z(), aNorm.z(), 1e-6);
    anAdaptor.NodeNormalTransformed(aNorm, 1);
    EXPECT_EQ(Vec3f(0, 0, 0), aNorm) << "a zero normal stays zero";
  }
}

TEST(MeshData_Adaptor, PropertyFoundByIdentityAcrossMeshes)
{
  quorvane::handle<MeshData_Data> aMesh1 = makeMesh({Vec3f(0, 0, 0)}, {});
  quorvane::handle<MeshData_Data> aMesh2 = makeMesh({Vec3f(0, 0, 0)}, {});
  quorvane::handle<MeshData_ScalarProperty> aProp1 = new MeshData_ScalarProperty("p", MeshData_Property::MappingType_Nodal, 4);
  quorvane::handle<MeshData_ScalarProperty> aProp2 = new MeshData_ScalarProperty("p", MeshData_Property::MappingType_Nodal, 4);
  aProp2->myId = aProp1->myId;
  aMesh1->myNodalQuantities.Append(aProp1);
  aMesh2->myNodalQuantities.Append(aProp2);

  const MeshData_Adaptor<MeshData_Data> anAdaptor2(*aMesh2, TopLoc_Location(), TopAbs_FORWARD);
  EXPECT_EQ(aProp2.get(), anAdaptor2.HasProperty(aProp1).get());
  const quorvane::handle<MeshData_ScalarProperty> aNull;
  EXPECT_EQ(&aNull, &anAdaptor2.HasProperty(aNull)) << "a null handle comes back as itself";

  aProp2->myTimeStep = 3;
  EXPECT_TRUE(anAdaptor2.HasProperty(aProp1).IsNull()) << "another time step is another quantity";

  const quorvane::handle<Poly_Triangulation> aPoly =
    makePoly({gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0)}, {Poly_Triangle(1, 2, 3)});
  const MeshData_Adaptor<Poly_Triangulation> aPolyAdaptor(*aPoly, TopLoc_Location(), TopAbs_REVERSED);
  EXPECT_TRUE(aPolyAdaptor.HasProperty(aProp1).IsNull());
  EXPECT_EQ(1, aPolyAdaptor.NodeLower());
  Vec4i anElem;
  aPolyAdaptor.ElementOriented(anElem, 1);
  EXPECT_EQ(Vec4i(1, 3, 2, -1), anElem);
}
