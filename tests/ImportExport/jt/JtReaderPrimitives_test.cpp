// JT primitive sets as meshes: node and quadrangle counts of cylinders,
// cones and spheres, outward faces, shared meshes, skipped kinds, the
// slice count, and exact solids on request, also read from a written file.
#include "../ImportExportTestTools.h"
#include "ZelDocTestTools.h"
#include "JtTestTools.h"

#include <ZelImportExport.h>
#include <jt/JtReaderContext.h>

#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <BRep_Tool.hxx>
#include <Interface_Static.hxx>
#include <Prs3d_Drawer.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

using namespace IETest;

namespace
{
  class PrimContext : public JtReaderContext
  {
  public:
    PrimContext() { myErrorPrefix = "test\n"; }
    bool ShapeSet(TopoDS_Shape& theShape, const quorvane::handle<JtNode_Shape_PrimitiveSet>& theNode)
    {
      return parseShapeSet(theShape, theNode);
    }
  };

  std::vector<TopoDS_Face> faces(const TopoDS_Shape& theShape)
  {
    std::vector<TopoDS_Face> aFaces;
    for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
      aFaces.push_back(TopoDS::Face(anExp.Current()));
    return aFaces;
  }

  quorvane::handle<MeshData_Data> meshOf(const TopoDS_Face& theFace)
  {
    TopLoc_Location aLoc;
    return quorvane::handle<MeshData_Data>::DownCast(BRep_Tool::Triangulation(theFace, aLoc));
  }

  gp_Pnt nodeAt(const MeshData_Data& theMesh, int theNode, const TopLoc_Location& theLoc)
  {
    const NCollection_Vec3<float>& aPos = theMesh.myPositions.Value(theNode);
    return gp_Pnt(aPos.x(), aPos.y(), aPos.z()).Transformed(theLoc.Transformation());
  }

  //! Every quadrangle of a closed convex mesh around theCentre faces away
  //! from it, its nodes' normals agreeing; degenerate ones are skipped.
  void expectOutward(const TopoDS_Face& theFace, const gp_Pnt& theCentre)
  {
    const quorvane::handle<MeshData_Data> aMesh = meshOf(theFace);
    ASSERT_FALSE(aMesh.IsNull());
    int aNbChecked = 0;
    for (const NCollection_Vec4<int>& aQuad : aMesh->myElements)
    {
      const gp_Pnt p[4] = {nodeAt(*aMesh, aQuad[0], theFace.Location()), nodeAt(*aMesh, aQuad[1], theFace.Location()),
                           nodeAt(*aMesh, aQuad[2], theFace.Location()), nodeAt(*aMesh, aQuad[3], theFace.Location())};
      const gp_Vec aNormal = gp_Vec(p[0], p[2]).Crossed(gp_Vec(p[1], p[3]));
      if (aNormal.Magnitude() < 1e-9)
        continue;
      const gp_XYZ aMid = (p[0].XYZ() + p[1].XYZ() + p[2].XYZ() + p[3].XYZ()) / 4.0;
      ASSERT_GT(aNormal.XYZ().Dot(aMid - theCentre.XYZ()), 0.0);
      const NCollection_Vec3<float>& aNodeNormal = aMesh->myNormals.Value(aQuad[1]);
      const gp_XYZ aPlaced =
        gp_Vec(aNodeNormal.x(), aNodeNormal.y(), aNodeNormal.z()).Transformed(theFace.Location().Transformation()).XYZ();
      ASSERT_GT(aPlaced.Dot(aNormal.XYZ()), 0.0);
      ++aNbChecked;
    }
    EXPECT_GT(aNbChecked, 0);
  }

  struct PrimCase
  {
    const char* Name;
    std::vector<std::vector<float>> Primitives;
    std::vector<int> Nodes;  //!< per face of the result
    std::vector<int> Quads;
    gp_Pnt Centre;  //!< inside every primitive, for the outward test
    const char* Message;
  };

  class JtReaderContextPrimitives : public testing::TestWithParam<PrimCase>
  {
  };
}

TEST_P(JtReaderContextPrimitives, MeshesAndMessages)
{
  const PrimCase& aCase = GetParam();
  PrimContext aContext;
  JtTest::MessageCatcher aMessages;
  TopoDS_Shape aShape;
  ASSERT_TRUE(aContext.ShapeSet(aShape, JtTest::PrimitiveSet(aCase.Primitives)));
  if (aCase.Nodes.empty())
  {
    EXPECT_TRUE(aShape.IsNull());
  }
  else
  {
    ASSERT_FALSE(aShape.IsNull());
    // One face is the result itself, not a compound of it.
    EXPECT_EQ(aShape.ShapeType(), aCase.Nodes.size() == 1 ? TopAbs_FACE : TopAbs_COMPOUND);
    const std::vector<TopoDS_Face> aFaces = faces(aShape);
    ASSERT_EQ(aFaces.size(), aCase.Nodes.size());
    for (size_t i = 0; i < aFaces.size(); ++i)
    {
      const quorvane::handle<MeshData_Data> aMesh = meshOf(aFaces[i]);
      ASSERT_FALSE(aMesh.IsNull());
      EXPECT_EQ(aMesh->myPositions.Length(), aCase.Nodes[i]);
      EXPECT_EQ(aMesh->myNormals.Length(), aCase.Nodes[i]);
      EXPECT_EQ(aMesh->myElements.Length(), aCase.Quads[i]);
      EXPECT_EQ(aMesh->myName, TCollection_AsciiString("prims"));
      expectOutward(aFaces[i], aCase.Centre);
    }
  }
  const bool hasMessage = aCase.Message[0] != '\0';
  EXPECT_EQ(std::count_if(aMessages.Texts().begin(), aMessages.Texts().end(),
                          [&](const std::string& theText) { return hasMessage && theText.find(aCase.Message) != std::string::npos; }),
            hasMessage ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
  Cases, JtReaderContextPrimitives,
  testing::Values(
    PrimCase{"Cylinder", {{1, 0, 0, 0, 0, 0, 10, 2, 2, 0, 0}}, {54}, {24}, gp_Pnt(0, 0, 5), ""},
    PrimCase{"Cone", {{1, 0, 0, 0, 0, 0, 10, 3, 0, 0, 0}}, {54}, {24}, gp_Pnt(0, 0, 2), ""},
    PrimCase{"TiltedCylinder", {{1, 1, 1, 1, 3, 4, 0, 1, 1, 0, 0}}, {54}, {24}, gp_Pnt(2.5, 3, 1), ""},
    PrimCase{"Sphere", {{3, 1, 2, 3, 5, 0, 0, 0, 0, 0, 0}}, {81}, {64}, gp_Pnt(1, 2, 3), ""},
    PrimCase{"BoxSkipped", {{0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0}, {3, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}}, {81}, {64},
             gp_Pnt(0, 0, 0), "Box primitive 'prims' is skipped."},
    PrimCase{"PyramidSkipped", {{2, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0}}, {}, {}, gp_Pnt(), "Pyramid primitive 'prims' is skipped."},
    PrimCase{"UnknownKindIgnored", {{7, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0}, {3, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}}, {81}, {64},
             gp_Pnt(0, 0, 0), ""},
    PrimCase{"ZeroAxis", {{1, 0, 0, 0, 0, 0, 0, 2, 2, 0, 0}}, {}, {}, gp_Pnt(), "Invalid cylinder 'prims' is skipped."},
    PrimCase{"NegativeSphere", {{3, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0}}, {}, {}, gp_Pnt(), "Invalid sphere 'prims' is skipped."},
    PrimCase{"NonFiniteCentre", {{3, NAN, 0, 0, 1, 0, 0, 0, 0, 0, 0}}, {}, {}, gp_Pnt(), "Invalid sphere 'prims' is skipped."}),
  [](const testing::TestParamInfo<PrimCase>& theInfo) { return theInfo.param.Name; });

// A cone's top cap collapses to its apex; the sphere's nodes lie on it.
TEST(JtReaderContext, ConeApexAndSphereSurface)
{
  PrimContext aContext;
  TopoDS_Shape aCone, aSphere;
  ASSERT_TRUE(aContext.ShapeSet(aCone, JtTest::PrimitiveSet({{1, 0, 0, 0, 0, 0, 10, 3, 0, 0, 0}})));
  const quorvane::handle<MeshData_Data> aConeMesh = meshOf(TopoDS::Face(aCone));
  ASSERT_FALSE(aConeMesh.IsNull());
  // The top cap is the last 18 nodes.
  for (int aNode = 36; aNode < 54; ++aNode)
    EXPECT_LT(nodeAt(*aConeMesh, aNode, aCone.Location()).Distance(gp_Pnt(0, 0, 10)), 1e-5);
  ASSERT_TRUE(aContext.ShapeSet(aSphere, JtTest::PrimitiveSet({{3, 1, 2, 3, 5, 0, 0, 0, 0, 0, 0}})));
  const quorvane::handle<MeshData_Data> aSphereMesh = meshOf(TopoDS::Face(aSphere));
  for (int aNode = 0; aNode < aSphereMesh->myPositions.Length(); ++aNode)
    EXPECT_NEAR(nodeAt(*aSphereMesh, aNode, aSphere.Location()).Distance(gp_Pnt(1, 2, 3)), 5.0, 1e-5);
}

// Equal primitives share one mesh placed by locations; without sharing all
// primitives of a node go into one mesh.
TEST(JtReaderContext, EqualPrimitivesShareOneMesh)
{
  const std::vector<std::vector<float>> aPrims = {{1, 0, 0, 0, 0, 0, 10, 2, 2, 0, 0},
                                                  {1, 5, 5, 5, 10, 0, 0, 2, 2, 0, 0},
                                                  {3, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0},
                                                  {3, 7, 0, 0, 4, 0, 0, 0, 0, 0, 0}};
  PrimContext aShared;
  TopoDS_Shape aShape;
  ASSERT_TRUE(aShared.ShapeSet(aShape, JtTest::PrimitiveSet(aPrims)));
  std::vector<TopoDS_Face> aFaces = faces(aShape);
  ASSERT_EQ(aFaces.size(), 4u);
  EXPECT_EQ(meshOf(aFaces[0]), meshOf(aFaces[1]));
  EXPECT_EQ(meshOf(aFaces[2]), meshOf(aFaces[3]));
  EXPECT_FALSE(aFaces[0].Location().IsEqual(aFaces[1].Location()));
  // A second node with the same cylinder reuses the file's mesh.
  TopoDS_Shape anOther;
  ASSERT_TRUE(aShared.ShapeSet(anOther, JtTest::PrimitiveSet({{1, 9, 9, 9, 0, 10, 0, 2, 2, 0, 0}})));
  EXPECT_EQ(meshOf(TopoDS::Face(anOther)), meshOf(aFaces[0]));
  // The second cylinder lies along X from (5, 5, 5).
  const quorvane::handle<MeshData_Data> aMesh = meshOf(aFaces[1]);
  for (int aNode = 0; aNode < aMesh->myPositions.Length(); ++aNode)
  {
    const gp_Pnt aPoint = nodeAt(*aMesh, aNode, aFaces[1].Location());
    EXPECT_TRUE(aPoint.X() > 5.0 - 1e-5 && aPoint.X() < 15.0 + 1e-5);
    EXPECT_LE(std::hypot(aPoint.Y() - 5.0, aPoint.Z() - 5.0), 2.0 + 1e-5);
  }

  PrimContext aSeparate;
  aSeparate.SetDeduplicatePrims(false);
  TopoDS_Shape aOne;
  ASSERT_TRUE(aSeparate.ShapeSet(aOne, JtTest::PrimitiveSet(aPrims)));
  aFaces = faces(aOne);
  ASSERT_EQ(aFaces.size(), 1u);
  EXPECT_EQ(meshOf(aFaces[0])->myPositions.Length(), 2 * 54 + 2 * 81);
  EXPECT_EQ(meshOf(aFaces[0])->myElements.Length(), 2 * 24 + 2 * 64);
}

// Slices: 8 with the defaults, the chord's angle when finer, even, bounded.
TEST(JtReaderContext, SliceCount)
{
  struct Case
  {
    double Linear, Angular, Radius;
    int Slices;
  };
  const Case THE_CASES[] = {{0.0, M_PI / 4.0, 2.0, 8},
                            {0.0, 20.0 * M_PI / 180.0, 2.0, 18},
                            {0.1, M_PI / 4.0, 10.0, 22},
                            {5.0, M_PI / 4.0, 2.0, 8},
                            {0.0, 1.0e-12, 1.0, JtReaderContext::THE_MAX_SLICES}};
  for (const Case& aCase : THE_CASES)
  {
    JtReaderContext aContext;
    aContext.SetDeflections(0.0, aCase.Linear, aCase.Angular);
    EXPECT_EQ(aContext.NbSlices(aCase.Radius), aCase.Slices) << aCase.Linear << " " << aCase.Angular;
  }
}

namespace
{

  //! The kinds of the document's faces: their surface type, or -1 for a mesh.
  std::multiset<int> faceKinds(const quorvane::handle<ZelDocument>& theDoc)
  {
    TDF_LabelSequence aRoots;
    XCAFDoc_DocumentTool::ShapeTool(theDoc->Document()->Main())->GetFreeShapes(aRoots);
    std::multiset<int> aKinds;
    for (const TDF_Label& aRoot : aRoots)
      for (const TopoDS_Face& aFace : faces(XCAFDoc_ShapeTool::GetShape(aRoot)))
        aKinds.insert(BRep_Tool::Surface(aFace).IsNull() ? -1 : int(BRepAdaptor_Surface(aFace).GetType()));
    return aKinds;
  }
}

// A file holding a primitive set of a cylinder, a cone and a sphere, read
// through the factory: three meshes by default, exact solids with
// "read.jt.prim2brep" (cylindrical, conical and spherical faces).
TEST(JtReader, PrimitiveSetFromFile)
{
  const TempDir aDir;
  quorvane::handle<JtNode_Part> aPart = new JtNode_Part();
  aPart->BindName("prims.part");
  const quorvane::handle<JtNode_Shape_PrimitiveSet> aSet = JtTest::PrimitiveSet(
    {{1, 0, 0, 0, 0, 0, 10, 2, 2, 0, 0}, {1, 10, 0, 0, 0, 0, 5, 3, 1, 0, 0}, {3, 0, 20, 0, 4, 0, 0, 0, 0, 0, 0}});
  // The element goes into a segment of its own.
  aSet->LateLoads()->front()->SetModel(new JtData_Model());
  aPart->AddChild(aSet);
  quorvane::handle<JtNode_Partition> aRoot = new JtNode_Partition();
  aRoot->AddChild(aPart);
  const TCollection_AsciiString aPath = aDir("prims.jt");
  ASSERT_TRUE(JtData_Model::Store(new JtData_Model(aPath, quorvane::handle<JtData_Model>()), aRoot, nullptr));

  for (int isExact : {0, 1})
  {
    SCOPED_TRACE(isExact);
    const OptionGuard anExact("read.jt.prim2brep", isExact);
    ZelImportExport::InitStatic();
    const quorvane::handle<ZelDocument> aDoc = ZelDocTest::NewDoc();
    ASSERT_TRUE(ZelImportExport::NewImportTool(FileFormat_JT, aDoc, new Prs3d_Drawer(), -1)->Perform(aPath, nullptr));
    const std::multiset<int> aKinds = faceKinds(aDoc);
    if (isExact == 0)
    {
      EXPECT_EQ(aKinds, std::multiset<int>({-1, -1, -1}));
      continue;
    }
    EXPECT_EQ(aKinds.count(int(GeomAbs_Cylinder)), 1u);
    EXPECT_EQ(aKinds.count(int(GeomAbs_Cone)), 1u);
    EXPECT_EQ(aKinds.count(int(GeomAbs_Sphere)), 1u);
    TDF_LabelSequence aRoots;
    XCAFDoc_DocumentTool::ShapeTool(aDoc->Document()->Main())->GetFreeShapes(aRoots);
    for (const TDF_Label& aRoot : aRoots)
      for (const TopoDS_Face& aFace : faces(XCAFDoc_ShapeTool::GetShape(aRoot)))
      {
        const BRepAdaptor_Surface aSurface(aFace);
        if (aSurface.GetType() == GeomAbs_Cylinder)
          EXPECT_NEAR(aSurface.Cylinder().Radius(), 2.0, 1e-6);
        if (aSurface.GetType() == GeomAbs_Sphere)
        {
          EXPECT_NEAR(aSurface.Sphere().Radius(), 4.0, 1e-6);
          EXPECT_LT(aSurface.Sphere().Location().Distance(gp_Pnt(0, 20, 0)), 1e-6);
        }
      }
  }
}

namespace
{
  std::vector<TopoDS_Face> documentFaces(const quorvane::handle<ZelDocument>& theDoc)
  {
    std::vector<TopoDS_Face> aFaces;
    TDF_LabelSequence aRoots;
    XCAFDoc_DocumentTool::ShapeTool(theDoc->Document()->Main())->GetFreeShapes(aRoots);
    for (const TDF_Label& aRoot : aRoots)
      for (const TopoDS_Face& aFace : faces(XCAFDoc_ShapeTool::GetShape(aRoot)))
        aFaces.push_back(aFace);
    return aFaces;
  }
}

namespace
{
  //! Centre of the box of a face's nodes, placed.
  gp_Pnt placedCentre(const TopoDS_Face& theFace)
  {
    Bnd_Box aBox;
    BRepBndLib::Add(theFace, aBox, Standard_True);
    return aBox.IsVoid() ? gp_Pnt(1e9, 1e9, 1e9) : gp_Pnt((aBox.CornerMin().XYZ() + aBox.CornerMax().XYZ()) / 2.0);
  }
}

// The generator's primitive-set shape (JT 9 lossless, JT 10 in quantized
// blocks): two equal cylinders, two equal cones, two equal spheres and a
// box. Meshes by default, equal ones sharing a mesh (54 nodes for a
// cylinder or cone, 81 for a sphere), each placed where the file puts it; one mesh without sharing;
// exact solids with the file's radii, heights and axes on request.
TEST(JtReader, GeneratedPrimitiveSets)
{
  const std::string aDir = JtTest::RunTool("make_jt.py", "prims_generated");
  ASSERT_FALSE(aDir.empty());
  for (const char* aName : {"prims9le.jt", "prims10be.jt"})
  {
    SCOPED_TRACE(aName);
    const TCollection_AsciiString aPath((aDir + "/" + aName).c_str());
    struct Mode
    {
      int Exact, Shared;
    };
    for (const Mode aMode : {Mode{0, 1}, Mode{0, 0}, Mode{1, 1}})
    {
      SCOPED_TRACE(aMode.Exact * 10 + aMode.Shared);
      const OptionGuard anExact("read.jt.prim2brep", aMode.Exact);
      const OptionGuard aShared("read.jt.primdedupl", aMode.Shared);
      ZelImportExport::InitStatic();
      const quorvane::handle<ZelDocument> aDoc = ZelDocTest::NewDoc();
      const MessageRecorder aMessages;
      // An angle of 45 degrees gives the fewest slices, 8 around.
      const quorvane::handle<Prs3d_Drawer> aDrawer = new Prs3d_Drawer();
      aDrawer->SetHLRAngle(M_PI / 4.0);
      ASSERT_TRUE(ZelImportExport::NewImportTool(FileFormat_JT, aDoc, aDrawer, -1)->Perform(aPath, nullptr));
      EXPECT_EQ(aMessages.Count("Box primitive 'Primitives' is skipped.", Message_Warning), 1);
      const std::vector<TopoDS_Face> aFaces = documentFaces(aDoc);
      if (aMode.Exact == 0)
      {
        std::set<const Poly_Triangulation*> aMeshes;
        std::multiset<int> aNodes;
        for (const TopoDS_Face& aFace : aFaces)
        {
          ASSERT_FALSE(meshOf(aFace).IsNull());
          if (aMeshes.insert(meshOf(aFace).get()).second)
            aNodes.insert(meshOf(aFace)->myPositions.Length());
        }
        if (!aMode.Shared)
        {
          EXPECT_EQ(aFaces.size(), 1u);
          EXPECT_EQ(aNodes, std::multiset<int>({4 * 54 + 2 * 81}));
          continue;
        }
        EXPECT_EQ(aFaces.size(), 6u);
        EXPECT_EQ(aNodes, std::multiset<int>({54, 54, 81}));
        const gp_Pnt THE_CENTRES[] = {gp_Pnt(0, 0, 5),  gp_Pnt(25, 0, 0),  gp_Pnt(0, 20, 3),
                                      gp_Pnt(0, 40, 3), gp_Pnt(0, 0, 30), gp_Pnt(10, 0, 30)};
        for (const gp_Pnt& aCentre : THE_CENTRES)
          EXPECT_EQ(std::count_if(aFaces.begin(), aFaces.end(),
                                  [&](const TopoDS_Face& theFace) { return placedCentre(theFace).Distance(aCentre) < 0.5; }),
                    1)
            << aCentre.X() << " " << aCentre.Y() << " " << aCentre.Z();
        continue;
      }
      std::map<int, std::vector<double>> aRadii;
      std::set<std::string> aCylinders;
      for (const TopoDS_Face& aFace : aFaces)
      {
        const BRepAdaptor_Surface aSurface(aFace);
        if (aSurface.GetType() == GeomAbs_Cylinder)
        {
          aRadii[GeomAbs_Cylinder].push_back(aSurface.Cylinder().Radius());
          // Base, axis and height along it.
          const gp_Ax1 anAxis = aSurface.Cylinder().Axis();
          char aText[128];
          std::snprintf(aText, sizeof(aText), "%g %g %g / %g %g %g / %g", anAxis.Location().X(), anAxis.Location().Y(),
                        anAxis.Location().Z(), anAxis.Direction().X(), anAxis.Direction().Y(),
                        anAxis.Direction().Z(), aSurface.LastVParameter() - aSurface.FirstVParameter());
          aCylinders.insert(aText);
        }
        else if (aSurface.GetType() == GeomAbs_Sphere)
        {
          aRadii[GeomAbs_Sphere].push_back(aSurface.Sphere().Radius());
          const gp_Pnt aCentre = aSurface.Sphere().Location();
          EXPECT_TRUE(aCentre.Distance(gp_Pnt(0, 0, 30)) < 1e-6 || aCentre.Distance(gp_Pnt(10, 0, 30)) < 1e-6);
        }
        else if (aSurface.GetType() == GeomAbs_Cone)
        {
          aRadii[GeomAbs_Cone].push_back(aSurface.Cone().RefRadius());
          EXPECT_TRUE(aSurface.Cone().Axis().Direction().IsParallel(gp::DZ(), 1e-9));
          Bnd_Box aBox;
          BRepBndLib::AddOptimal(aFace, aBox, Standard_False, Standard_False);
          EXPECT_NEAR(aBox.CornerMax().Z() - aBox.CornerMin().Z(), 6.0, 1e-6);
        }
      }
      EXPECT_EQ(aRadii[GeomAbs_Cylinder], std::vector<double>({2.0, 2.0}));
      EXPECT_EQ(aCylinders, std::set<std::string>({"0 0 0 / 0 0 1 / 10", "20 0 0 / 1 0 0 / 10"}));
      EXPECT_EQ(aRadii[GeomAbs_Sphere], std::vector<double>({4.0, 4.0}));
      ASSERT_EQ(aRadii[GeomAbs_Cone].size(), 2u);
      for (double aRadius : aRadii[GeomAbs_Cone])
        EXPECT_TRUE(std::abs(aRadius - 3.0) < 1e-6 || std::abs(aRadius - 1.0) < 1e-6) << aRadius;
    }
  }
}
