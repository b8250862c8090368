// The JT document reader: scenes built in memory walked into shapes,
// names, materials and named data; late loading of levels of detail;
// primitive sets as solids; graphs that lead back to themselves.
#include "JtTestTools.h"

#include <JTCAFControl_NamedData.h>
#include <JTCAFControl_Reader.h>

#include <BRepBndLib.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <OSD_ThreadPool.hxx>
#include <TDF_Data.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <XCAFDoc_VisMaterial.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <filesystem>

namespace
{
  //! The reader's walk and late loading on scenes held in memory.
  class TestReader : public JTCAFControl_Reader
  {
  public:
    bool Walk(const quorvane::handle<JtNode_Partition>& theRoot)
    {
      myErrorPrefix = "test\n";
      return parseScene(theRoot, TCollection_AsciiString(), quorvane::handle<NCollection_BaseAllocator>(),
                        quorvane::handle<Message_ProgressIndicator>());
    }
    bool LoadLate() { return readLateData(myLateFaces, TCollection_AsciiString(), quorvane::handle<Message_ProgressIndicator>()); }
    bool ShapeSet(TopoDS_Shape& theShape, const quorvane::handle<JtNode_Shape_PrimitiveSet>& theNode)
    {
      return parseShapeSet(theShape, theNode);
    }
    const RWMesh_NodeAttributes* Attributes(const TopoDS_Shape& theShape) const { return myAttribMap.Seek(theShape); }
    using JTCAFControl_Reader::setShapeNamedData;
  };

  //! A tri-strip shape node whose one level holds theNbTriangles triangles
  //! in a row along X.
  quorvane::handle<JtNode_Shape_TriStripSet> mesh(const char* theName, int theNbTriangles)
  {
    quorvane::handle<JtElement_ShapeLOD_TriStripSet> anElement = new JtElement_ShapeLOD_TriStripSet();
    for (int aNode = 0; aNode <= theNbTriangles + 1; ++aNode)
      anElement->ChangeCoords().Append(JtData_Tuple<float, 3>{{float(aNode), float(aNode % 2), 0.0f}});
    for (int aTri = 0; aTri < theNbTriangles; ++aTri)
      for (int aCorner : {aTri, aTri + 1, aTri + 2})
        anElement->ChangeIndices().Append(aCorner);
    quorvane::handle<JtProperty_LateLoaded> aLate = new JtProperty_LateLoaded();
    aLate->SetPayload(anElement);
    quorvane::handle<JtNode_Shape_TriStripSet> aShape = new JtNode_Shape_TriStripSet();
    aShape->BindName(theName);
    aShape->AddLateLoaded(aLate);
    return aShape;
  }

  template <class NodeT>
  quorvane::handle<NodeT> node(const char* theName, std::initializer_list<quorvane::handle<JtData_Object>> theChildren = {})
  {
    quorvane::handle<NodeT> aNode = new NodeT();
    aNode->BindName(theName);
    for (const quorvane::handle<JtData_Object>& aChild : theChildren)
      aNode->AddChild(aChild);
    return aNode;
  }

  quorvane::handle<JtAttribute_GeometricTransform> translation(double theX, double theY, double theZ)
  {
    quorvane::handle<JtAttribute_GeometricTransform> aTransform = new JtAttribute_GeometricTransform();
    double* aMatrix = aTransform->ChangeMatrix();
    aMatrix[12] = theX;
    aMatrix[13] = theY;
    aMatrix[14] = theZ;
    return aTransform;
  }

  quorvane::handle<JtAttribute_Material> material(float theRed)
  {
    quorvane::handle<JtAttribute_Material> aMaterial = new JtAttribute_Material();
    for (int aColor = 0; aColor < 4; ++aColor)
      for (int aComp = 0; aComp < 4; ++aComp)
        aMaterial->Colors[aColor][aComp] = aComp == 3 ? 1.0f : 0.5f;
    aMaterial->Colors[1][0] = theRed;
    aMaterial->Shininess = 15.0f;
    return aMaterial;
  }

  JtProperty_NamedProperty stringPair(const char* theKey, const char* theValue)
  {
    quorvane::handle<JtProperty_String> aKey = new JtProperty_String();
    aKey->BindValue(theKey);
    quorvane::handle<JtProperty_String> aValue = new JtProperty_String();
    aValue->BindValue(theValue);
    return JtProperty_NamedProperty{aKey, aValue};
  }

  std::vector<TopoDS_Shape> members(const TopoDS_Shape& theShape)
  {
    std::vector<TopoDS_Shape> aMembers;
    for (TopoDS_Iterator anIter(theShape); anIter.More(); anIter.Next())
      aMembers.push_back(anIter.Value());
    return aMembers;
  }

  int nbTriangles(const TopoDS_Face& theFace)
  {
    TopLoc_Location aLoc;
    const quorvane::handle<Poly_Triangulation>& aMesh = BRep_Tool::Triangulation(theFace, aLoc);
    return aMesh.IsNull() ? -1 : aMesh->NbTriangles();
  }

  bool contains(const std::vector<std::string>& theTexts, const std::string& theText)
  {
    return std::any_of(theTexts.begin(), theTexts.end(),
                       [&](const std::string& aText) { return aText.find(theText) != std::string::npos; });
  }
}

// Two instances of one part: the part is walked once, both instances show
// its geometry placed by their own transforms; the part's short name, its
// material and its string property reach the attributes.
TEST(JTCAFControl_Reader, InstancesShareThePartAndCarryNamesAndMaterials)
{
  quorvane::handle<JtNode_Part> aPart = node<JtNode_Part>("bracket.part", {mesh("plate", 2)});
  aPart->AddAttribute(material(1.0f));
  aPart->AddNamedProperty(stringPair("Supplier", "Acme"));
  quorvane::handle<JtNode_Instance> aLeft = node<JtNode_Instance>("left", {aPart});
  aLeft->AddAttribute(translation(10, 0, 0));
  quorvane::handle<JtNode_Instance> aRight = node<JtNode_Instance>("right", {aPart});
  aRight->AddAttribute(translation(0, 20, 0));
  quorvane::handle<JtNode_Partition> aRoot = node<JtNode_Partition>("assy.asm", {aLeft, aRight});

  TestReader aReader;
  ASSERT_TRUE(aReader.Walk(aRoot));
  ASSERT_EQ(aReader.RootShapes().Length(), 1);
  const std::vector<TopoDS_Shape> anInstances = members(aReader.RootShapes().First());
  ASSERT_EQ(anInstances.size(), 2u);
  EXPECT_TRUE(anInstances[0].IsPartner(anInstances[1]));
  EXPECT_TRUE(anInstances[0].Location().Transformation().TranslationPart().IsEqual(gp_XYZ(10, 0, 0), 1e-12));
  EXPECT_TRUE(anInstances[1].Location().Transformation().TranslationPart().IsEqual(gp_XYZ(0, 20, 0), 1e-12));
  const RWMesh_NodeAttributes* aLeftAttribs = aReader.Attributes(anInstances[0]);
  ASSERT_NE(aLeftAttribs, nullptr);
  EXPECT_EQ(aLeftAttribs->Name, TCollection_AsciiString("left"));
  ASSERT_FALSE(aLeftAttribs->Style.Material().IsNull());
  EXPECT_EQ(TCollection_AsciiString(aLeftAttribs->Style.Material()->RawName()->String()),
            TCollection_AsciiString("Material_1"));
  // The part at its own place: its names and its property.
  TopoDS_Shape aPartShape = anInstances[0];
  aPartShape.Location(TopLoc_Location());
  const RWMesh_NodeAttributes* aPartAttribs = aReader.Attributes(aPartShape);
  ASSERT_NE(aPartAttribs, nullptr);
  EXPECT_EQ(aPartAttribs->Name, TCollection_AsciiString("bracket"));
  EXPECT_EQ(aPartAttribs->RawName, TCollection_AsciiString("bracket.part"));
  ASSERT_FALSE(aPartAttribs->NamedData.IsNull());
  EXPECT_EQ(TCollection_AsciiString(aPartAttribs->NamedData->GetString("Supplier")), TCollection_AsciiString("Acme"));

  ASSERT_EQ(aReader.LateFaces().Length(), 1);
  EXPECT_EQ(nbTriangles(aReader.LateFaces().Value(0)), 1); // the placeholder
  ASSERT_TRUE(aReader.LoadLate());
  EXPECT_EQ(nbTriangles(aReader.LateFaces().Value(0)), 2);
}

// Three levels under a range LOD, the mesh two groups down: each level's
// mesh is found by the same child indices; a level whose tree differs
// leaves the face without triangles, reported once for the file.
TEST(JTCAFControl_Reader, LevelsFoundByThePathBelowTheRangeLod)
{
  const auto level = [](int theNbTriangles, bool theWithMesh) {
    quorvane::handle<JtNode_Group> anInner = node<JtNode_Group>("", {mesh("other", 1)});
    if (theWithMesh)
      anInner->AddChild(mesh("m", theNbTriangles));
    return node<JtNode_Group>("", {node<JtNode_Group>("x"), anInner});
  };
  const quorvane::handle<JtNode_RangeLOD> aRange =
    node<JtNode_RangeLOD>("lods", {level(8, true), level(4, true), level(2, false)});
  const quorvane::handle<JtNode_Partition> aRoot = node<JtNode_Partition>("root", {aRange});

  const int THE_EXPECTED[3] = {8, 4, -1};
  for (int aLevel = 0; aLevel < 3; ++aLevel)
  {
    SCOPED_TRACE(aLevel);
    TestReader aReader;
    aReader.SetLodIndex(aLevel);
    ASSERT_TRUE(aReader.Walk(aRoot));
    EXPECT_EQ(aReader.NbLods(), 3);
    ASSERT_EQ(aReader.LateFaces().Length(), 2);
    JtTest::MessageCatcher aMessages;
    ASSERT_TRUE(aReader.LoadLate());
    EXPECT_EQ(nbTriangles(aReader.LateFaces().Value(1)), THE_EXPECTED[aLevel]);
    const bool isMissing = THE_EXPECTED[aLevel] < 0;
    EXPECT_EQ(contains(aMessages.Texts(), "1 faces are left without triangles: 'm'"), isMissing);
    EXPECT_EQ(aMessages.Texts().size(), isMissing ? 1u : 0u);
  }
}

// Nothing is loaded at a negative level, yet no placeholder is left on a
// face to reach a document.
TEST(JTCAFControl_Reader, NegativeLevelLeavesNoPlaceholder)
{
  TestReader aReader;
  aReader.SetLodIndex(-1);
  ASSERT_TRUE(aReader.Walk(node<JtNode_Partition>("root", {mesh("a", 2), mesh("b", 3)})));
  JtTest::MessageCatcher aMessages;
  ASSERT_TRUE(aReader.LoadLate());
  EXPECT_EQ(nbTriangles(aReader.LateFaces().Value(0)), -1);
  EXPECT_EQ(nbTriangles(aReader.LateFaces().Value(1)), -1);
  EXPECT_TRUE(contains(aMessages.Texts(), "2 faces are left without triangles: 'a', 'b'"));
}

// Many faces load on the pool with the same result as on one thread.
TEST(JTCAFControl_Reader, ParallelLoadingGivesEveryFaceItsMesh)
{
  quorvane::handle<JtNode_Partition> aRoot = node<JtNode_Partition>("root");
  for (int aFace = 0; aFace < 64; ++aFace)
    aRoot->AddChild(mesh("f", 1 + aFace % 7));
  TestReader aReader;
  aReader.SetParallel(true);
  ASSERT_TRUE(aReader.Walk(aRoot));
  ASSERT_TRUE(aReader.LoadLate());
  ASSERT_EQ(aReader.LateFaces().Length(), 64);
  for (int aFace = 0; aFace < 64; ++aFace)
    EXPECT_EQ(nbTriangles(aReader.LateFaces().Value(aFace)), 1 + aFace % 7) << aFace;
}

namespace
{
  //! Records the threads that load faces.
  class ThreadRecorder : public TestReader
  {
  public:
    std::set<std::thread::id> Threads;

  protected:
    bool loadFace(const TopoDS_Face& theFace, const JTCAFControl_Triangulation& thePlaceholder, int theLevel,
                  JtData_SharedIStream& theStream) override
    {
      {
        std::lock_guard<std::mutex> aLock(myMutex);
        Threads.insert(std::this_thread::get_id());
      }
      // Long enough for every thread taking part to get a face.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      return TestReader::loadFace(theFace, thePlaceholder, theLevel, theStream);
    }

  private:
    std::mutex myMutex;
  };
}

// The threads loading faces: one without parallel loading or with three
// faces or fewer, never more than the pool is told to launch.
TEST(JTCAFControl_Reader, LoadingThreadsHonourTheSettingAndThePoolsLimit)
{
  struct Case
  {
    bool Parallel;
    int PoolLimit;  //!< threads the pool launches by default, -1 for all
    int NbFaces;
    size_t MaxThreads;
  };
  const Case THE_CASES[] = {{false, -1, 16, 1}, {true, -1, 3, 1}, {true, 2, 16, 2}, {true, 1, 16, 1}};
  const quorvane::handle<OSD_ThreadPool>& aPool = OSD_ThreadPool::DefaultPool();
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(testing::Message() << aCase.Parallel << " " << aCase.PoolLimit << " " << aCase.NbFaces);
    quorvane::handle<JtNode_Partition> aRoot = node<JtNode_Partition>("root");
    for (int aFace = 0; aFace < aCase.NbFaces; ++aFace)
      aRoot->AddChild(mesh("f", 2));
    ThreadRecorder aReader;
    aReader.SetParallel(aCase.Parallel);
    aPool->SetNbDefaultThreadsToLaunch(aCase.PoolLimit);
    ASSERT_TRUE(aReader.Walk(aRoot));
    const bool isLoaded = aReader.LoadLate();
    aPool->SetNbDefaultThreadsToLaunch(-1);
    ASSERT_TRUE(isLoaded);
    EXPECT_GE(aReader.Threads.size(), 1u);
    EXPECT_LE(aReader.Threads.size(), aCase.MaxThreads);
    for (int aFace = 0; aFace < aCase.NbFaces; ++aFace)
      EXPECT_EQ(nbTriangles(aReader.LateFaces().Value(aFace)), 2) << aFace;
  }
}

// A graph leading back to a node being walked is cut there with a warning
// instead of being walked forever; the rest of the scene is read.
TEST(JTCAFControl_Reader, CycleIsCutWhereItLeadsBack)
{
  quorvane::handle<JtNode_Group> aLoop = node<JtNode_Group>("loop", {mesh("inside", 1)});
  quorvane::handle<JtNode_Instance> aBack = node<JtNode_Instance>("back", {aLoop});
  aLoop->AddChild(aBack);
  TestReader aReader;
  JtTest::MessageCatcher aMessages;
  ASSERT_TRUE(aReader.Walk(node<JtNode_Partition>("root", {aLoop, mesh("beside", 1)})));
  EXPECT_TRUE(contains(aMessages.Texts(), "The node 'loop' lies among its own descendants"));
  EXPECT_EQ(aReader.LateFaces().Length(), 2);
  // The nodes hold each other: let go of the cycle so that they are freed.
  aLoop->ChangeChildren().Clear();
}

TEST(JTCAFControl_Reader, DeepNestingStopsAtTheLimit)
{
  quorvane::handle<JtNode_Group> aTop = node<JtNode_Group>("deep", {mesh("leaf", 1)});
  for (int aLevel = 0; aLevel < 2 * JTCAFControl_Reader::THE_MAX_WALK_DEPTH; ++aLevel)
    aTop = node<JtNode_Group>("deep", {aTop});
  TestReader aReader;
  JtTest::MessageCatcher aMessages;
  ASSERT_TRUE(aReader.Walk(node<JtNode_Partition>("root", {aTop, mesh("beside", 1)})));
  EXPECT_TRUE(contains(aMessages.Texts(), "levels and is skipped"));
  EXPECT_EQ(aReader.LateFaces().Length(), 1);
}

// A singular or non-finite transform is ignored with a warning; the node
// is read at the identity.
TEST(JTCAFControl_Reader, SingularTransformIsIgnored)
{
  for (double aBad : {0.0, std::nan("")})
  {
    quorvane::handle<JtAttribute_GeometricTransform> aTransform = translation(5, 0, 0);
    aTransform->ChangeMatrix()[0] = aBad;
    quorvane::handle<JtNode_Shape_TriStripSet> aMesh = mesh("flat", 1);
    aMesh->AddAttribute(aTransform);
    TestReader aReader;
    JtTest::MessageCatcher aMessages;
    ASSERT_TRUE(aReader.Walk(node<JtNode_Partition>("root", {aMesh, mesh("other", 1)})));
    EXPECT_TRUE(contains(aMessages.Texts(), "The transform of the node 'flat' is singular or not finite"));
    EXPECT_TRUE(aReader.LateFaces().Value(0).Location().IsIdentity());
  }
}

// An unnamed group with a transform is flattened into its parent: its
// members move, and their names and materials go with them.
TEST(JTCAFControl_Reader, FlattenedGroupKeepsItsMembersAttributes)
{
  quorvane::handle<JtNode_Shape_TriStripSet> aNamed = mesh("screw", 1);
  aNamed->AddAttribute(material(0.25f));
  quorvane::handle<JtNode_Group> anUnnamed = node<JtNode_Group>("", {aNamed, mesh("nut", 1)});
  anUnnamed->AddAttribute(translation(0, 0, 7));
  TestReader aReader;
  ASSERT_TRUE(aReader.Walk(node<JtNode_Partition>("root", {anUnnamed, mesh("washer", 1)})));
  const std::vector<TopoDS_Shape> aMembers = members(aReader.RootShapes().First());
  ASSERT_EQ(aMembers.size(), 3u);
  EXPECT_TRUE(aMembers[0].Location().Transformation().TranslationPart().IsEqual(gp_XYZ(0, 0, 7), 1e-12));
  const RWMesh_NodeAttributes* anAttribs = aReader.Attributes(aMembers[0]);
  ASSERT_NE(anAttribs, nullptr);
  EXPECT_EQ(anAttribs->Name, TCollection_AsciiString("screw"));
  EXPECT_FALSE(anAttribs->Style.Material().IsNull());
}

// Equal materials share one visual material; a refused one uses up a
// number of the sequence.
TEST(JTCAFControl_Reader, VisualMaterialsNumberedOncePerDistinctMaterial)
{
  TestReader aReader;
  aReader.Walk(node<JtNode_Partition>("root", {mesh("a", 1)}));
  JtTest::MessageCatcher aMessages;
  EXPECT_TRUE(aReader.getVisMaterial(material(1.5f)).IsNull());
  EXPECT_TRUE(contains(aMessages.Texts(), "Some color component of node material has invalid value."));
  const quorvane::handle<XCAFDoc_VisMaterial> aFirst = aReader.getVisMaterial(material(0.5f));
  ASSERT_FALSE(aFirst.IsNull());
  EXPECT_EQ(aReader.getVisMaterial(material(0.5f)), aFirst);
  EXPECT_EQ(TCollection_AsciiString(aFirst->RawName()->String()), TCollection_AsciiString("Material_2"));
  EXPECT_NE(aReader.getVisMaterial(material(0.75f)), aFirst);
}

TEST(JTCAFControl_Reader, NodeNames)
{
  const std::pair<const char*, const char*> THE_NAMES[] = {
    {"rod.part", "rod"}, {"rod.asm", "rod"}, {"ROD.PART", "ROD.PART"}, {".part", ".part"}, {"rod", "rod"}};
  for (const auto& aName : THE_NAMES)
    EXPECT_EQ(JTCAFControl_Reader::getNodeShortName(node<JtNode_Group>(aName.first)),
              TCollection_AsciiString(aName.second));
}

namespace
{
  //! Distance from the Z axis of the vertices at the lowest and highest Z,
  //! and that highest Z.
  struct Profile
  {
    double BottomRadius = -1.0, TopRadius = -1.0, TopZ = 0.0;
  };
  Profile profile(const TopoDS_Shape& theShape)
  {
    double aMinZ = 1e100, aMaxZ = -1e100;
    Profile aProfile;
    for (TopExp_Explorer anExp(theShape, TopAbs_VERTEX); anExp.More(); anExp.Next())
    {
      const gp_Pnt aPoint = BRep_Tool::Pnt(TopoDS::Vertex(anExp.Current()));
      const double aRadius = std::hypot(aPoint.X(), aPoint.Y());
      if (aPoint.Z() < aMinZ - 1e-9)
      {
        aMinZ = aPoint.Z();
        aProfile.BottomRadius = aRadius;
      }
      if (aPoint.Z() > aMaxZ + 1e-9)
      {
        aMaxZ = aPoint.Z();
        aProfile.TopRadius = aRadius;
      }
    }
    aProfile.TopZ = aMaxZ;
    return aProfile;
  }
}

struct ConeCase
{
  const char* Name;
  float R1, R2;
  double BottomRadius, TopRadius, TopZ;
};

class JTCAFControl_ReaderCone : public testing::TestWithParam<ConeCase>
{
};

// Height 10 along Z from the origin: the solid's radius at each end.
TEST_P(JTCAFControl_ReaderCone, RadiiAtBothEnds)
{
  const ConeCase& aCase = GetParam();
  JTCAFControl_Reader::CylinderCfg aCfg;
  aCfg.Height = 10.0;
  aCfg.R1 = aCase.R1;
  aCfg.R2 = aCase.R2;
  const TopoDS_Shape aSolid = JTCAFControl_Reader::buildCylinder(aCfg, gp_Ax3());
  ASSERT_FALSE(aSolid.IsNull());
  EXPECT_EQ(aSolid.ShapeType(), TopAbs_SOLID);
  const Profile aProfile = profile(aSolid);
  EXPECT_NEAR(aProfile.BottomRadius, aCase.BottomRadius, 1e-6);
  EXPECT_NEAR(aProfile.TopRadius, aCase.TopRadius, 1e-6);
  EXPECT_NEAR(aProfile.TopZ, aCase.TopZ, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Cases, JTCAFControl_ReaderCone,
                         testing::Values(ConeCase{"Cylinder", 2.0f, 2.0f, 2.0, 2.0, 10.0},
                                         ConeCase{"NearlyEqualRadii", 1.0f, 1.00000005f, 1.0, 1.0, 10.0},
                                         ConeCase{"NarrowingCone", 2.0f, 1.0f, 2.0, 1.0, 10.0},
                                         ConeCase{"WideningCone", 1.0f, 2.0f, 1.0, 2.0, 10.0},
                                         ConeCase{"CutAtTheApex", 2.0f, -2.0f, 2.0, 0.0, 5.0}),
                         [](const testing::TestParamInfo<ConeCase>& theInfo) { return theInfo.param.Name; });

struct ShapeSetCase
{
  const char* Name;
  std::vector<std::vector<float>> Primitives;
  int NbSolids; //!< 0: no shape
  const char* Message;
};

class JTCAFControl_ReaderShapeSet : public testing::TestWithParam<ShapeSetCase>
{
};

TEST_P(JTCAFControl_ReaderShapeSet, SolidsAndMessages)
{
  const ShapeSetCase& aCase = GetParam();
  TestReader aReader;
  JtTest::MessageCatcher aMessages;
  TopoDS_Shape aShape;
  ASSERT_TRUE(aReader.ShapeSet(aShape, JtTest::PrimitiveSet(aCase.Primitives)));
  if (aCase.NbSolids == 0)
    EXPECT_TRUE(aShape.IsNull());
  else if (aCase.NbSolids == 1)
  {
    ASSERT_FALSE(aShape.IsNull());
    EXPECT_EQ(aShape.ShapeType(), TopAbs_SOLID);
  }
  else
  {
    ASSERT_FALSE(aShape.IsNull());
    EXPECT_EQ(aShape.ShapeType(), TopAbs_COMPOUND);
    EXPECT_EQ(int(members(aShape).size()), aCase.NbSolids);
  }
  if (aCase.Message[0] != '\0')
  {
    EXPECT_TRUE(contains(aMessages.Texts(), aCase.Message));
  }
}

INSTANTIATE_TEST_SUITE_P(
  Cases, JTCAFControl_ReaderShapeSet,
  testing::Values(
    ShapeSetCase{"OneSphere", {{3, 1, 2, 3, 5, 0, 0, 0, 0, 0, 0}}, 1, ""},
    ShapeSetCase{"BoxAndCylinder", {{0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 10, 2, 2, 0, 0}}, 1,
                 "Box primitive 'prims' is skipped."},
    ShapeSetCase{"UnknownKindIgnored", {{7, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0}, {3, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}}, 1, ""},
    ShapeSetCase{"ZeroAxis", {{1, 0, 0, 0, 0, 0, 0, 2, 2, 0, 0}, {3, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}}, 1,
                 "Invalid cylinder 'prims' is skipped."},
    ShapeSetCase{"NonFiniteRadius", {{1, 0, 0, 0, 0, 0, 1, NAN, 2, 0, 0}}, 0, "Invalid cylinder 'prims' is skipped."},
    ShapeSetCase{"NegativeRadii", {{1, 0, 0, 0, 0, 0, 1, -1, -2, 0, 0}}, 0, "Invalid cylinder 'prims' is skipped."},
    ShapeSetCase{"ZeroSphere", {{3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}, 0, "Invalid sphere 'prims' is skipped."},
    ShapeSetCase{"TwoCylinders", {{1, 0, 0, 0, 0, 0, 10, 2, 2, 0, 0}, {1, 5, 5, 5, 10, 0, 0, 2, 2, 0, 0}}, 2, ""}),
  [](const testing::TestParamInfo<ShapeSetCase>& theInfo) { return theInfo.param.Name; });

// Equal cylinders and spheres share one solid, each placed by its own
// location onto the file's axis; without sharing each has its own.
TEST(JTCAFControl_Reader, EqualPrimitivesShareOneSolid)
{
  const std::vector<std::vector<float>> aPrims = {{1, 0, 0, 0, 0, 0, 10, 2, 2, 0, 0},
                                                  {1, 1, 2, 3, 10, 0, 0, 2, 2, 0, 0},
                                                  {3, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0},
                                                  {3, 7, 0, 0, 4, 0, 0, 0, 0, 0, 0}};
  for (bool isShared : {true, false})
  {
    TestReader aReader;
    aReader.SetDeduplicatePrims(isShared);
    TopoDS_Shape aShape;
    ASSERT_TRUE(aReader.ShapeSet(aShape, JtTest::PrimitiveSet(aPrims)));
    const std::vector<TopoDS_Shape> aSolids = members(aShape);
    ASSERT_EQ(aSolids.size(), 4u);
    EXPECT_EQ(aSolids[0].IsPartner(aSolids[1]), isShared);
    EXPECT_EQ(aSolids[2].IsPartner(aSolids[3]), isShared);
    // The second cylinder runs along X from (1, 2, 3).
    Bnd_Box aBox;
    BRepBndLib::AddOptimal(aSolids[1], aBox, Standard_False, Standard_False);
    EXPECT_NEAR(aBox.CornerMin().X(), 1.0, 1e-6);
    EXPECT_NEAR(aBox.CornerMax().X(), 11.0, 1e-6);
    EXPECT_NEAR(aBox.CornerMin().Y(), 0.0, 1e-6);
    EXPECT_NEAR(aBox.CornerMax().Z(), 5.0, 1e-6);
    Bnd_Box aSphereBox;
    BRepBndLib::AddOptimal(aSolids[3], aSphereBox, Standard_False, Standard_False);
    EXPECT_NEAR(aSphereBox.CornerMin().X(), 3.0, 1e-6);
    EXPECT_NEAR(aSphereBox.CornerMax().X(), 11.0, 1e-6);
  }
}

TEST(JTCAFControl_NamedData, TypedValuesOfAPropertyProxy)
{
  quorvane::handle<JtElement_MetaData_PropertyProxy> aProxy = new JtElement_MetaData_PropertyProxy();
  // The proxy is filled by reading only: its values are appended here as a
  // reader would.
  auto& aValues = const_cast<JtElement_MetaData_PropertyProxy::Values&>(aProxy->Properties());
  quorvane::handle<JtElement_MetaData_PropertyProxy_DateValue> aDate =
    new JtElement_MetaData_PropertyProxy_DateValue("Created");
  aDate->Year = 2019;
  aDate->Month = 3;
  aDate->Day = 7;
  aDate->Hour = 9;
  aDate->Minute = 5;
  aValues.Append(aDate);
  quorvane::handle<JtElement_MetaData_PropertyProxy_FloatValue> aFloat =
    new JtElement_MetaData_PropertyProxy_FloatValue("Mass");
  aFloat->Value = 0.1f;
  aValues.Append(aFloat);
  quorvane::handle<JtElement_MetaData_PropertyProxy_IntegerValue> anInteger =
    new JtElement_MetaData_PropertyProxy_IntegerValue("Count");
  anInteger->Value = -3;
  aValues.Append(anInteger);
  aValues.Append(quorvane::handle<JtElement_MetaData_PropertyProxy_Value>());

  quorvane::handle<JtProperty_LateLoaded> aLate = new JtProperty_LateLoaded();
  aLate->SetPayload(aProxy);
  quorvane::handle<JTCAFControl_NamedData> aData = new JTCAFControl_NamedData(aLate);
  aData->ChangePropertyPairs().push_back(stringPair("Maker", "Acme"));
  EXPECT_TRUE(aData->HasDeferredData());
  ASSERT_TRUE(aData->LoadDeferredData(Standard_True));
  EXPECT_EQ(TCollection_AsciiString(aData->GetString("Created")), TCollection_AsciiString("2019-03-07 09:05:00"));
  EXPECT_EQ(aData->GetReal("Mass"), double(0.1f));
  EXPECT_EQ(aData->GetInteger("Count"), -3);
  EXPECT_EQ(TCollection_AsciiString(aData->GetString("Maker")), TCollection_AsciiString("Acme"));
  // Loaded once; unloading a kept load empties it for good.
  EXPECT_FALSE(aData->LoadDeferredData(Standard_True));
  EXPECT_TRUE(aData->UnloadDeferredData());
  EXPECT_FALSE(aData->HasStrings());
  EXPECT_FALSE(aData->LoadDeferredData(Standard_True));
  EXPECT_FALSE(aData->HasStrings());
}

// Filling a document: named data still to be read go onto the label as
// they are, and a second label holding the same gets a copy that reads the
// same values; plain named data are copied value by value.
TEST(JTCAFControl_NamedData, DeferredDataReachDocumentLabels)
{
  const quorvane::handle<TDF_Data> aDocData = new TDF_Data();
  const TDF_Label aFirst = aDocData->Root().FindChild(1), aSecond = aDocData->Root().FindChild(2);
  const TDF_Label aThird = aDocData->Root().FindChild(3);
  quorvane::handle<JTCAFControl_NamedData> aDeferred = new JTCAFControl_NamedData(quorvane::handle<JtProperty_LateLoaded>());
  aDeferred->ChangePropertyPairs().push_back(stringPair("Maker", "Acme"));
  TestReader::setShapeNamedData(aFirst, aDeferred);
  TestReader::setShapeNamedData(aSecond, aDeferred);
  quorvane::handle<TDataStd_NamedData> aPlain = new TDataStd_NamedData();
  aPlain->SetInteger("Count", 3);
  TestReader::setShapeNamedData(aThird, aPlain);

  for (const TDF_Label& aLabel : {aFirst, aSecond})
  {
    quorvane::handle<TDataStd_NamedData> anAttribute;
    ASSERT_TRUE(aLabel.FindAttribute(TDataStd_NamedData::GetID(), anAttribute));
    EXPECT_EQ(anAttribute == aDeferred, aLabel == aFirst);
    EXPECT_TRUE(anAttribute->HasDeferredData());
    anAttribute->LoadDeferredData();
    EXPECT_EQ(TCollection_AsciiString(anAttribute->GetString("Maker")), TCollection_AsciiString("Acme"));
  }
  quorvane::handle<TDataStd_NamedData> aCopied;
  ASSERT_TRUE(aThird.FindAttribute(TDataStd_NamedData::GetID(), aCopied));
  EXPECT_NE(aCopied, aPlain);
  EXPECT_EQ(aCopied->GetInteger("Count"), 3);
}

TEST(JTCAFControl_NamedData, PairsOnlyAreAddedAgainOnEachRequest)
{
  quorvane::handle<JTCAFControl_NamedData> aData = new JTCAFControl_NamedData(quorvane::handle<JtProperty_LateLoaded>());
  aData->ChangePropertyPairs().push_back(stringPair("A", "1"));
  for (int aRequest = 0; aRequest < 2; ++aRequest)
  {
    EXPECT_FALSE(aData->LoadDeferredData(Standard_False));
    EXPECT_EQ(TCollection_AsciiString(aData->GetString("A")), TCollection_AsciiString("1"));
  }
  // A metadata segment of another kind gives nothing and stays unloaded.
  quorvane::handle<JtProperty_LateLoaded> aLate = new JtProperty_LateLoaded();
  aLate->SetPayload(new JtNode_Group());
  quorvane::handle<TDataStd_NamedData> aPlain = new TDataStd_NamedData();
  EXPECT_FALSE(JTCAFControl_NamedData::load(*aPlain, aLate, nullptr));
  EXPECT_FALSE(aLate->Payload().IsNull());
}

namespace
{
  std::string freshDir(const std::string& theName)
  {
    const std::filesystem::path aDir = std::filesystem::path(ZELVORA_JT_TEST_OUT) / theName;
    std::filesystem::remove_all(aDir);
    std::filesystem::create_directories(aDir);
    return aDir.string();
  }

  //! A file reader whose faces are loaded on the calling thread.
  class FileReader : public JTCAFControl_Reader
  {
  public:
    bool Read(const std::string& thePath)
    {
      return ReadFile(thePath.c_str(), nullptr) && readLateData(myLateFaces, TCollection_AsciiString(), nullptr);
    }
    int NbPartitionFiles() const { return myPartitionMap.Extent(); }
  };

  int countFaces(const TopoDS_Shape& theShape, int& theNbTriangles)
  {
    int aNbFaces = 0;
    theNbTriangles = 0;
    for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next(), ++aNbFaces)
      theNbTriangles += std::max(0, nbTriangles(TopoDS::Face(anExp.Current())));
    return aNbFaces;
  }
}

// The sample: its own tables give 29 placed faces sharing 9 meshes of
// 56,669 triangles in all (placed), one level of detail; some of them are
// degenerate.
TEST(JTCAFControl_Reader, ConrodSample)
{
  FileReader aReader;
  aReader.SetSkipDegenerates(false);
  ASSERT_TRUE(aReader.Read(std::string(ZELVORA_SAMPLES) + "/jt/conrod.jt"));
  EXPECT_EQ(aReader.NbLods(), 1);
  EXPECT_EQ(aReader.LateFaces().Length(), 9);
  ASSERT_EQ(aReader.RootShapes().Length(), 1);
  int aNbTriangles = 0;
  EXPECT_EQ(countFaces(aReader.RootShapes().First(), aNbTriangles), 29);
  EXPECT_EQ(aNbTriangles, 56669);

  FileReader aSkipping;
  ASSERT_TRUE(aSkipping.Read(std::string(ZELVORA_SAMPLES) + "/jt/conrod.jt"));
  int aNbKept = 0;
  EXPECT_EQ(countFaces(aSkipping.RootShapes().First(), aNbKept), 29);
  EXPECT_LT(aNbKept, aNbTriangles);
}

// A partition file referenced twice is read once and both references show
// its shape; a missing one is left out with the file model's failure; a
// file whose root refers to the file itself is cut there.
TEST(JTCAFControl_Reader, PartitionFilesReadOnceAndMissingOnesLeftOut)
{
  const std::string aDir = freshDir("partitions");
  const auto reference = [](const char* theFile) {
    quorvane::handle<JtNode_Partition> aReference = node<JtNode_Partition>("ref");
    aReference->SetFileName(theFile);
    return aReference;
  };
  // Storing references without content writes files whose root refers to
  // the file itself.
  quorvane::handle<JtNode_Partition> aTwice =
    node<JtNode_Partition>("twice", {reference("sub.jt"), reference("sub.jt"), reference("gone.jt")});
  ASSERT_TRUE(JtData_Model::Store(new JtData_Model((aDir + "/twice.jt").c_str(), nullptr), aTwice, nullptr));
  {
    FileReader aReader;
    JtTest::MessageCatcher aMessages;
    aReader.Read(aDir + "/twice.jt");
    EXPECT_TRUE(contains(aMessages.Texts(), "sub.jt' refers back to itself and is skipped"));
  }

  quorvane::handle<JtNode_Partition> aSub = reference("sub.jt");
  aSub->AddChild(node<JtNode_Part>("inner", {node<JtNode_Part>("bolt")}));
  ASSERT_TRUE(JtData_Model::Store(new JtData_Model((aDir + "/main.jt").c_str(), nullptr),
                                  node<JtNode_Partition>("main", {aSub}), nullptr));
  std::filesystem::remove(aDir + "/gone.jt");
  FileReader aReader;
  JtTest::MessageCatcher aMessages;
  ASSERT_TRUE(aReader.Read(aDir + "/twice.jt"));
  EXPECT_EQ(aReader.NbPartitionFiles(), 1);
  EXPECT_TRUE(contains(aMessages.Texts(), "gone.jt"));
  const std::vector<TopoDS_Shape> aMembers = members(aReader.RootShapes().First());
  ASSERT_EQ(aMembers.size(), 2u);
  EXPECT_TRUE(aMembers[0].IsPartner(aMembers[1]));
  const RWMesh_NodeAttributes* anInner = aReader.Attributes().Seek(members(aMembers[0]).at(0));
  ASSERT_NE(anInner, nullptr);
  EXPECT_EQ(anInner->Name, TCollection_AsciiString("inner"));
}

// A file that cannot be read fails the reading with the model's message.
TEST(JTCAFControl_Reader, UnreadableFileFails)
{
  const std::string aPath = freshDir("unreadable") + "/bad.jt";
  {
    std::ofstream aFile(aPath, std::ios::binary);
    aFile << "Version 8.1 JT not really";
  }
  FileReader aReader;
  JtTest::MessageCatcher aMessages;
  EXPECT_FALSE(aReader.Read(aPath));
  EXPECT_FALSE(aReader.Read(aPath + ".missing"));
  EXPECT_TRUE(aReader.RootShapes().IsEmpty());
  EXPECT_FALSE(aMessages.Texts().empty());
}
