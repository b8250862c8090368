// The JT scene of an XCAF document: partitions, assemblies, shared parts,
// levels of detail, winding under mirrors, materials and faces without
// triangles.
#include "JtTestTools.h"

#include <JTCAFControl_XcafToJT.h>
#include <JtAttribute_Base.h>
#include <JtElement_Base.h>
#include <JtNode_Base.h>

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_VisMaterial.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
  struct Doc
  {
    Doc() : Document(new TDocStd_Document("BinXCAF"))
    {
      XCAFDoc_DocumentTool::Set(Document->Main());
      Shapes = XCAFDoc_DocumentTool::ShapeTool(Document->Main());
    }
    TDF_Label Part(const TopoDS_Shape& theShape, const char* theName)
    {
      const TDF_Label aLabel = Shapes->AddShape(theShape, Standard_False);
      if (theName != nullptr)
        TDataStd_Name::Set(aLabel, theName);
      return aLabel;
    }
    TDF_Label Assembly(const char* theName)
    {
      const TDF_Label aLabel = Shapes->NewShape();
      TDataStd_Name::Set(aLabel, theName);
      return aLabel;
    }
    TDF_Label Component(const TDF_Label& theAssembly, const TDF_Label& theShape, const gp_Vec& theMove,
                        const char* theName = nullptr)
    {
      gp_Trsf aMove;
      aMove.SetTranslation(theMove);
      const TDF_Label aRef = Shapes->AddComponent(theAssembly, theShape,
                                                  theMove.Magnitude() == 0.0 ? TopLoc_Location() : TopLoc_Location(aMove));
      if (theName != nullptr)
        TDataStd_Name::Set(aRef, theName);
      return aRef;
    }
    quorvane::handle<JtNode_Partition> Scene(const NCollection_List<IMeshTools_Parameters>& theLods = {},
                                             JTCAFControl_XcafToJT::Report* theReport = nullptr, int theBudget = 0)
    {
      Shapes->UpdateAssemblies();
      return JTCAFControl_XcafToJT::JTModelStructure(Document, theBudget, theLods, theReport);
    }
    quorvane::handle<TDocStd_Document> Document;
    quorvane::handle<XCAFDoc_ShapeTool> Shapes;
  };

  TopoDS_Shape meshedBox()
  {
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(1.0, 2.0, 3.0).Shape();
    BRepMesh_IncrementalMesh aMesher(aBox, 0.1);
    return aBox;
  }

  template <class T>
  quorvane::handle<T> child(const quorvane::handle<JtData_Object>& theGroup, int theIndex)
  {
    const quorvane::handle<JtNode_Group> aGroup = quorvane::handle<JtNode_Group>::DownCast(theGroup);
    if (aGroup.IsNull() || theIndex >= aGroup->Children().Count())
      return quorvane::handle<T>();
    return quorvane::handle<T>::DownCast(aGroup->Children()[theIndex]);
  }

  int nbChildren(const quorvane::handle<JtData_Object>& theGroup)
  {
    const quorvane::handle<JtNode_Group> aGroup = quorvane::handle<JtNode_Group>::DownCast(theGroup);
    return aGroup.IsNull() ? -1 : aGroup->Children().Count();
  }

  quorvane::handle<JtElement_ShapeLOD_TriStripSet> elementOf(const quorvane::handle<JtData_Object>& theShape)
  {
    const quorvane::handle<JtNode_Shape_TriStripSet> aShape = quorvane::handle<JtNode_Shape_TriStripSet>::DownCast(theShape);
    if (aShape.IsNull() || aShape->LateLoads()->size() != 1)
      return quorvane::handle<JtElement_ShapeLOD_TriStripSet>();
    return quorvane::handle<JtElement_ShapeLOD_TriStripSet>::DownCast(aShape->LateLoads()->front()->Payload());
  }

  //! The triangles of the shape nodes below theNode, shared nodes once per path.
  int nbTriangles(const quorvane::handle<JtData_Object>& theNode)
  {
    if (const quorvane::handle<JtElement_ShapeLOD_TriStripSet> anElement = elementOf(theNode))
      return anElement->Indices().Count() / 3;
    int aCount = 0;
    if (const quorvane::handle<JtNode_Group> aGroup = quorvane::handle<JtNode_Group>::DownCast(theNode))
      for (const quorvane::handle<JtData_Object>& aChild : aGroup->Children())
        aCount += nbTriangles(aChild);
    if (const quorvane::handle<JtNode_Instance> anInstance = quorvane::handle<JtNode_Instance>::DownCast(theNode))
      aCount += nbTriangles(anInstance->Object());
    return aCount;
  }

  int nbTransforms(const quorvane::handle<JtNode_Base>& theNode)
  {
    int aCount = 0;
    for (const quorvane::handle<JtData_Object>& anAttribute : theNode->Attributes())
      aCount += anAttribute->IsKind(QRV_TYPE(JtAttribute_GeometricTransform)) ? 1 : 0;
    return aCount;
  }

  quorvane::handle<JtAttribute_Material> materialOf(const quorvane::handle<JtNode_Base>& theNode)
  {
    for (const quorvane::handle<JtData_Object>& anAttribute : theNode->Attributes())
      if (const quorvane::handle<JtAttribute_Material> aMaterial = quorvane::handle<JtAttribute_Material>::DownCast(anAttribute))
        return aMaterial;
    return quorvane::handle<JtAttribute_Material>();
  }

  IMeshTools_Parameters meshing(double theDeflection, double theAngle = 0.5)
  {
    IMeshTools_Parameters aParams;
    aParams.Deflection = theDeflection;
    aParams.Angle = theAngle;
    return aParams;
  }
}

TEST(JTCAFControl_XcafToJT, EmptyAndNullDocuments)
{
  EXPECT_TRUE(JTCAFControl_XcafToJT::JTModelStructure(nullptr, 0, {}).IsNull());
  Doc aDoc;
  const quorvane::handle<JtNode_Partition> aRoot = aDoc.Scene();
  ASSERT_FALSE(aRoot.IsNull());
  EXPECT_EQ(nbChildren(aRoot), 0);
}

// One free part: root, part (named), range LOD, one level group, one shape
// whose element holds the box's triangles with a unit normal per node.
TEST(JTCAFControl_XcafToJT, OneFreePart)
{
  Doc aDoc;
  aDoc.Part(meshedBox(), "P;1");
  const quorvane::handle<JtNode_Partition> aRoot = aDoc.Scene();
  EXPECT_TRUE(aRoot->Name().IsEmpty());
  ASSERT_EQ(nbChildren(aRoot), 1);
  const quorvane::handle<JtNode_Part> aPart = child<JtNode_Part>(aRoot, 0);
  ASSERT_FALSE(aPart.IsNull());
  EXPECT_EQ(aPart->Name(), TCollection_AsciiString("P"));
  EXPECT_TRUE(materialOf(aPart).IsNull());
  const quorvane::handle<JtNode_RangeLOD> aRange = child<JtNode_RangeLOD>(aPart, 0);
  ASSERT_EQ(nbChildren(aRange), 1);
  const quorvane::handle<JtNode_Group> aLevel = child<JtNode_Group>(aRange, 0);
  ASSERT_EQ(nbChildren(aLevel), 1);
  const quorvane::handle<JtElement_ShapeLOD_TriStripSet> anElement = elementOf(child<JtData_Object>(aLevel, 0));
  ASSERT_FALSE(anElement.IsNull());
  EXPECT_EQ(anElement->LevelOfDetail(), 0);
  EXPECT_EQ(anElement->Indices().Count(), 36);
  ASSERT_EQ(anElement->Coords().Count(), 24);
  ASSERT_EQ(anElement->Normals().Count(), 24);
  for (const JtData_Tuple<float, 3>& aNormal : anElement->Normals())
    EXPECT_NEAR(std::hypot(aNormal[0], aNormal[1], aNormal[2]), 1.0, 1e-6);
  for (int anIndex : anElement->Indices())
    EXPECT_TRUE(anIndex >= 0 && anIndex < 24);
}

TEST(JTCAFControl_XcafToJT, TwoFreeShapesShareOneUnnamedGroup)
{
  Doc aDoc;
  aDoc.Part(meshedBox(), "A");
  aDoc.Part(BRepPrimAPI_MakeBox(2.0, 2.0, 2.0).Shape(), "B");
  const quorvane::handle<JtNode_Partition> aRoot = aDoc.Scene();
  ASSERT_EQ(nbChildren(aRoot), 1);
  const quorvane::handle<JtNode_MetaData> aGroup = child<JtNode_MetaData>(aRoot, 0);
  ASSERT_FALSE(aGroup.IsNull());
  EXPECT_TRUE(aGroup->Name().IsEmpty());
  ASSERT_EQ(nbChildren(aGroup), 2);
  EXPECT_EQ(child<JtNode_Part>(aGroup, 0)->Name(), TCollection_AsciiString("A"));
  EXPECT_EQ(child<JtNode_Part>(aGroup, 1)->Name(), TCollection_AsciiString("B"));
}

// Three references to one part: three instances named after it, one placed,
// all holding the one part node, meshed once per level; the root takes the
// assembly's name.
TEST(JTCAFControl_XcafToJT, ThreeReferencesToOnePart)
{
  Doc aDoc;
  const TDF_Label aPart = aDoc.Part(BRepPrimAPI_MakeBox(1.0, 1.0, 1.0).Shape(), "P");
  const TDF_Label anAssembly = aDoc.Assembly("A");
  aDoc.Component(anAssembly, aPart, gp_Vec());
  aDoc.Component(anAssembly, aPart, gp_Vec(10.0, 0.0, 0.0));
  aDoc.Component(anAssembly, aPart, gp_Vec());
  NCollection_List<IMeshTools_Parameters> aLods;
  aLods.Append(meshing(0.01));
  aLods.Append(meshing(0.5));
  const quorvane::handle<JtNode_Partition> aRoot = aDoc.Scene(aLods);
  EXPECT_EQ(aRoot->Name(), TCollection_AsciiString("A"));
  ASSERT_EQ(nbChildren(aRoot), 1);
  const quorvane::handle<JtNode_MetaData> anAssemblyNode = child<JtNode_MetaData>(aRoot, 0);
  ASSERT_FALSE(anAssemblyNode.IsNull());
  EXPECT_TRUE(anAssemblyNode->Name().IsEmpty());
  ASSERT_EQ(nbChildren(anAssemblyNode), 3);
  quorvane::handle<JtData_Object> aShared;
  for (int i = 0; i < 3; ++i)
  {
    const quorvane::handle<JtNode_Instance> anInstance = child<JtNode_Instance>(anAssemblyNode, i);
    ASSERT_FALSE(anInstance.IsNull());
    EXPECT_EQ(anInstance->Name(), TCollection_AsciiString("P"));
    EXPECT_EQ(nbTransforms(anInstance), i == 1 ? 1 : 0);
    ASSERT_FALSE(anInstance->Object().IsNull());
    if (i == 0)
      aShared = anInstance->Object();
    EXPECT_EQ(anInstance->Object(), aShared);
  }
  // A part met through a reference keeps its name on the instances only.
  const quorvane::handle<JtNode_Part> aPartNode = quorvane::handle<JtNode_Part>::DownCast(aShared);
  ASSERT_FALSE(aPartNode.IsNull());
  EXPECT_TRUE(aPartNode->Name().IsEmpty());
  const quorvane::handle<JtNode_RangeLOD> aRange = child<JtNode_RangeLOD>(aPartNode, 0);
  ASSERT_EQ(nbChildren(aRange), 2);
  EXPECT_GE(nbTriangles(child<JtData_Object>(aRange, 0)), nbTriangles(child<JtData_Object>(aRange, 1)));
  // The document keeps its own (absent) triangulation: levels mesh copies.
  TopLoc_Location aLoc;
  for (TopExp_Explorer anExp(XCAFDoc_ShapeTool::GetShape(aPart), TopAbs_FACE); anExp.More(); anExp.Next())
    EXPECT_TRUE(BRep_Tool::Triangulation(TopoDS::Face(anExp.Current()), aLoc).IsNull());
}

// A sub-assembly used twice is built twice, each time placed and named
// from its reference; both hold instances of the one part.
TEST(JTCAFControl_XcafToJT, SubAssemblyUsedTwice)
{
  Doc aDoc;
  const TDF_Label aPart = aDoc.Part(meshedBox(), "P");
  const TDF_Label aSub = aDoc.Assembly("S");
  aDoc.Component(aSub, aPart, gp_Vec());
  const TDF_Label aTop = aDoc.Assembly("A");
  aDoc.Component(aTop, aSub, gp_Vec(0.0, 5.0, 0.0), "left");
  aDoc.Component(aTop, aSub, gp_Vec(0.0, -5.0, 0.0), "right");
  const quorvane::handle<JtNode_Partition> aRoot = aDoc.Scene();
  const quorvane::handle<JtNode_MetaData> aTopNode = child<JtNode_MetaData>(aRoot, 0);
  ASSERT_EQ(nbChildren(aTopNode), 2);
  const char* const THE_NAMES[] = {"left", "right"};
  quorvane::handle<JtData_Object> aParts[2];
  for (int i = 0; i < 2; ++i)
  {
    const quorvane::handle<JtNode_MetaData> aSubNode = child<JtNode_MetaData>(aTopNode, i);
    ASSERT_FALSE(aSubNode.IsNull());
    EXPECT_EQ(aSubNode->Name(), TCollection_AsciiString(THE_NAMES[i]));
    EXPECT_EQ(nbTransforms(aSubNode), 1);
    const quorvane::handle<JtNode_Instance> anInstance = child<JtNode_Instance>(aSubNode, 0);
    ASSERT_FALSE(anInstance.IsNull());
    aParts[i] = anInstance->Object();
  }
  EXPECT_NE(child<JtData_Object>(aTopNode, 0), child<JtData_Object>(aTopNode, 1));
  EXPECT_EQ(aParts[0], aParts[1]);
  EXPECT_EQ(nbTriangles(aRoot), 24);
}

namespace
{
  struct WindingCase
  {
    const char* Name;
    bool IsReversed;
    bool IsMirrored;
    int Second, Third;  //!< written corners after the first
    float NormalZ;
  };

  class JTCAFControl_XcafToJTWinding : public testing::TestWithParam<WindingCase>
  {
  };
}

// A mesh-only triangle in the XY plane with the normal +Z: the face's
// orientation and a mirroring location each flip the winding (together
// they cancel); the normal is negated for the orientation, then mirrored.
TEST_P(JTCAFControl_XcafToJTWinding, WindingAndNormals)
{
  const WindingCase& aCase = GetParam();
  quorvane::handle<Poly_Triangulation> aTris = new Poly_Triangulation(3, 1, Standard_False);
  aTris->SetNode(1, gp_Pnt(0, 0, 0));
  aTris->SetNode(2, gp_Pnt(1, 0, 0));
  aTris->SetNode(3, gp_Pnt(0, 1, 0));
  aTris->SetTriangle(1, Poly_Triangle(1, 2, 3));
  aTris->AddNormals();
  for (int i = 1; i <= 3; ++i)
    aTris->SetNormal(i, gp_Dir(0, 0, 1));
  TopoDS_Face aFace;
  BRep_Builder aBuilder;
  aBuilder.MakeFace(aFace, aTris);
  if (aCase.IsReversed)
    aFace.Reverse();
  if (aCase.IsMirrored)
  {
    gp_Trsf aMirror;
    aMirror.SetMirror(gp_Ax2(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1)));
    aFace.Location(TopLoc_Location(aMirror));
  }
  TopoDS_Compound aShape;
  aBuilder.MakeCompound(aShape);
  aBuilder.Add(aShape, aFace);

  Doc aDoc;
  aDoc.Part(aShape, "T");
  const quorvane::handle<JtNode_Partition> aRoot = aDoc.Scene();
  const quorvane::handle<JtNode_Group> aLevel = child<JtNode_Group>(child<JtNode_RangeLOD>(child<JtNode_Part>(aRoot, 0), 0), 0);
  const quorvane::handle<JtElement_ShapeLOD_TriStripSet> anElement = elementOf(child<JtData_Object>(aLevel, 0));
  ASSERT_FALSE(anElement.IsNull());
  ASSERT_EQ(anElement->Indices().Count(), 3);
  EXPECT_EQ(anElement->Indices()[0], 0);
  EXPECT_EQ(anElement->Indices()[1], aCase.Second);
  EXPECT_EQ(anElement->Indices()[2], aCase.Third);
  for (const JtData_Tuple<float, 3>& aNormal : anElement->Normals())
    EXPECT_NEAR(aNormal[2], aCase.NormalZ, 1e-6);
  for (const JtData_Tuple<float, 3>& aPoint : anElement->Coords())
    EXPECT_NEAR(aPoint[2], aCase.IsMirrored ? 2.0 : 0.0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Cases, JTCAFControl_XcafToJTWinding,
                         testing::Values(WindingCase{"Plain", false, false, 1, 2, 1.0f},
                                         WindingCase{"Reversed", true, false, 2, 1, -1.0f},
                                         WindingCase{"Mirrored", false, true, 2, 1, -1.0f},
                                         WindingCase{"MirroredReversed", true, true, 1, 2, 1.0f}),
                         [](const testing::TestParamInfo<WindingCase>& theInfo) { return theInfo.param.Name; });

// Twelve records: twelve level groups, the levels above 9 written as 9
// (the last segment type 16); a record of deflection 0 takes the faces'
// own triangles.
TEST(JTCAFControl_XcafToJT, TwelveLevels)
{
  Doc aDoc;
  aDoc.Part(meshedBox(), "P");
  NCollection_List<IMeshTools_Parameters> aLods;
  for (int i = 0; i < 12; ++i)
    aLods.Append(meshing(0.0));
  const quorvane::handle<JtNode_RangeLOD> aRange = child<JtNode_RangeLOD>(child<JtNode_Part>(aDoc.Scene(aLods), 0), 0);
  ASSERT_EQ(nbChildren(aRange), 12);
  for (int i = 0; i < 12; ++i)
  {
    const quorvane::handle<JtElement_ShapeLOD_TriStripSet> anElement =
      elementOf(child<JtData_Object>(child<JtNode_Group>(aRange, i), 0));
    ASSERT_FALSE(anElement.IsNull()) << i;
    EXPECT_EQ(anElement->LevelOfDetail(), std::min(i, 9));
    EXPECT_EQ(anElement->SegmentType(), 7 + std::min(i, 9));
    EXPECT_EQ(anElement->Indices().Count(), 36);
  }
}

// Finer records give more triangles, each level within its deflection of
// the exact sphere.
TEST(JTCAFControl_XcafToJT, GeneratedLevelsFollowTheirDeflections)
{
  Doc aDoc;
  aDoc.Part(BRepPrimAPI_MakeSphere(10.0).Shape(), "S");
  NCollection_List<IMeshTools_Parameters> aLods;
  const double THE_DEFLECTIONS[] = {0.01, 0.1, 1.0};
  for (double aDeflection : THE_DEFLECTIONS)
    aLods.Append(meshing(aDeflection, 0.8));
  const quorvane::handle<JtNode_RangeLOD> aRange = child<JtNode_RangeLOD>(child<JtNode_Part>(aDoc.Scene(aLods), 0), 0);
  ASSERT_EQ(nbChildren(aRange), 3);
  int aPrevious = -1;
  for (int i = 0; i < 3; ++i)
  {
    const quorvane::handle<JtElement_ShapeLOD_TriStripSet> anElement =
      elementOf(child<JtData_Object>(child<JtNode_Group>(aRange, i), 0));
    ASSERT_FALSE(anElement.IsNull());
    const int aCount = anElement->Indices().Count() / 3;
    if (aPrevious >= 0)
      EXPECT_LE(aCount, aPrevious);
    aPrevious = aCount;
    for (const JtData_Tuple<float, 3>& aPoint : anElement->Coords())
      EXPECT_NEAR(std::hypot(aPoint[0], aPoint[1], aPoint[2]), 10.0, 1e-4);
    // Triangle centres lie within the deflection inside the sphere.
    for (int t = 0; t + 2 < anElement->Indices().Count(); t += 3)
    {
      double aCentre[3] = {0, 0, 0};
      for (int k = 0; k < 3; ++k)
        for (int c = 0; c < 3; ++c)
          aCentre[c] += anElement->Coords()[anElement->Indices()[t + k]][c] / 3.0;
      ASSERT_LE(10.0 - std::hypot(aCentre[0], aCentre[1], aCentre[2]), THE_DEFLECTIONS[i] * 1.5 + 1e-4);
    }
  }
}

// Colours are written as sRGB: a plain colour gives a quarter of it as
// ambient and black specular; a visual material gives its own colours and
// shininess.
TEST(JTCAFControl_XcafToJT, Materials)
{
  Doc aDoc;
  const TDF_Label aColored = aDoc.Part(meshedBox(), "C");
  XCAFDoc_DocumentTool::ColorTool(aDoc.Document->Main())
    ->SetColor(aColored, Quantity_ColorRGBA(Quantity_Color(0.5, 0.25, 0.0, Quantity_TOC_RGB), 0.5f), XCAFDoc_ColorSurf);
  const TDF_Label aShiny = aDoc.Part(BRepPrimAPI_MakeBox(2.0, 2.0, 2.0).Shape(), "M");
  quorvane::handle<XCAFDoc_VisMaterial> aMaterial = new XCAFDoc_VisMaterial();
  XCAFDoc_VisMaterialCommon aCommon;
  aCommon.DiffuseColor = Quantity_Color(0.0, 1.0, 0.0, Quantity_TOC_RGB);
  aCommon.Shininess = 0.25f;
  aCommon.IsDefined = Standard_True;
  aMaterial->SetCommonMaterial(aCommon);
  const quorvane::handle<XCAFDoc_VisMaterialTool> aMaterials = XCAFDoc_DocumentTool::VisMaterialTool(aDoc.Document->Main());
  aMaterials->SetShapeMaterial(aShiny, aMaterials->AddMaterial(aMaterial, "shiny"));

  const quorvane::handle<JtNode_MetaData> aGroup = child<JtNode_MetaData>(aDoc.Scene(), 0);
  const quorvane::handle<JtAttribute_Material> aPlain = materialOf(child<JtNode_Part>(aGroup, 0));
  ASSERT_FALSE(aPlain.IsNull());
  const float aRed = 1.055f * std::pow(0.5f, 1.0f / 2.4f) - 0.055f;
  const float aGreen = 1.055f * std::pow(0.25f, 1.0f / 2.4f) - 0.055f;
  EXPECT_NEAR(aPlain->Colors[1][0], aRed, 1e-5);
  EXPECT_NEAR(aPlain->Colors[1][1], aGreen, 1e-5);
  EXPECT_NEAR(aPlain->Colors[1][2], 0.0, 1e-6);
  EXPECT_NEAR(aPlain->Colors[1][3], 0.5, 1e-6);
  EXPECT_NEAR(aPlain->Colors[0][0], 0.25 * aRed, 1e-5);
  EXPECT_EQ(aPlain->Colors[0][3], 1.0f);
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(aPlain->Colors[2][k], 0.0f);
  EXPECT_EQ(aPlain->Shininess, 0.0f);

  const quorvane::handle<JtAttribute_Material> aVis = materialOf(child<JtNode_Part>(aGroup, 1));
  ASSERT_FALSE(aVis.IsNull());
  EXPECT_NEAR(aVis->Colors[1][1], 1.0, 1e-5);
  EXPECT_NEAR(aVis->Colors[1][0], 0.0, 1e-6);
  EXPECT_NEAR(aVis->Shininess, 32.0, 1e-4);
}

// Faces without triangles are warned of, counted and their part named;
// the part still gets one shape with an empty element.
TEST(JTCAFControl_XcafToJT, FacesWithoutTrianglesReported)
{
  Doc aDoc;
  aDoc.Part(BRepPrimAPI_MakeBox(1.0, 1.0, 1.0).Shape(), "Raw");
  JtTest::MessageCatcher aMessages;
  JTCAFControl_XcafToJT::Report aReport;
  const quorvane::handle<JtNode_Partition> aRoot = aDoc.Scene({}, &aReport);
  EXPECT_EQ(aReport.NbFacesWithTriangles, 0);
  EXPECT_EQ(aReport.NbFacesWithout, 6);
  ASSERT_EQ(aReport.PartsWithout.size(), 1u);
  EXPECT_EQ(aReport.PartsWithout[0], TCollection_AsciiString("Raw"));
  EXPECT_FALSE(aMessages.Texts().empty());
  const quorvane::handle<JtNode_Group> aLevel = child<JtNode_Group>(child<JtNode_RangeLOD>(child<JtNode_Part>(aRoot, 0), 0), 0);
  ASSERT_EQ(nbChildren(aLevel), 1);
  const quorvane::handle<JtElement_ShapeLOD_TriStripSet> anElement = elementOf(child<JtData_Object>(aLevel, 0));
  ASSERT_FALSE(anElement.IsNull());
  EXPECT_EQ(anElement->Indices().Count(), 0);
}

// A budget of 3 splits the first two parts into partition files named
// after their entries and names.
TEST(JTCAFControl_XcafToJT, PartitionBudget)
{
  Doc aDoc;
  const TDF_Label aFirst = aDoc.Part(meshedBox(), "A");
  aDoc.Part(BRepPrimAPI_MakeBox(2.0, 1.0, 1.0).Shape(), "B");
  aDoc.Part(BRepPrimAPI_MakeBox(3.0, 1.0, 1.0).Shape(), "C");
  const quorvane::handle<JtNode_MetaData> aGroup = child<JtNode_MetaData>(aDoc.Scene({}, nullptr, 3), 0);
  ASSERT_EQ(nbChildren(aGroup), 3);
  const quorvane::handle<JtNode_Partition> aSplit = child<JtNode_Partition>(aGroup, 0);
  ASSERT_FALSE(aSplit.IsNull());
  EXPECT_EQ(aSplit->FileName(), TCollection_AsciiString(aFirst.Tag()) + "__A.jt");
  EXPECT_FALSE(child<JtNode_Part>(aSplit, 0).IsNull());
  EXPECT_FALSE(child<JtNode_Partition>(aGroup, 1).IsNull());
  EXPECT_FALSE(child<JtNode_Part>(aGroup, 2).IsNull());
}
