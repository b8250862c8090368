#include "StepRead_TestModel.hxx"

#include <BRepBndLib.hxx>
#include <BRepTools.hxx>
#include <Message_ProgressIndicator.hxx>
#include <OSD_ThreadPool.hxx>
#include <STEPControl_Controller.hxx>
#include <STEPControl_Writer.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepGProp_Sinert.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Interface_Static.hxx>
#include <StepRead_Topology.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <BRep_Builder.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <thread>
#include <unistd.h>
#include <vector>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Surface.hxx>

namespace
{
  // The shape items of every representation of a model, each built once in
  // the units of the representation's context.
  struct Built
  {
    TopoDS_Compound Shape;
    int NbItems = 0;
    int NbFails = 0;
    std::string FirstFails;
    quorvane::handle<StepData_StepModel> Model;
    quorvane::handle<Transfer_TransientProcess> Process;
  };

  bool isShapeItem(const quorvane::handle<StepData_Entity>& theItem)
  {
    return theItem->IsKind("MANIFOLD_SOLID_BREP") || theItem->IsKind("SHELL_BASED_SURFACE_MODEL")
           || theItem->IsKind("BREP_WITH_VOIDS") || theItem->IsKind("FACETED_BREP");
  }

  Built buildAll(const std::string& thePath, const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr)
  {
    Built aBuilt;
    quorvane::handle<StepData_StepModel> aModel = new StepData_StepModel();
    quorvane::handle<Interface_Check> aCheck = new Interface_Check();
    EXPECT_EQ(StepData_StepReader::ReadFile(thePath.c_str(), aModel, aCheck), 0) << thePath;
    quorvane::handle<Transfer_TransientProcess> aProcess = new Transfer_TransientProcess();
    aProcess->SetModel(aModel);
    StepRead_Context aContext(aModel, aProcess, theProgress);
    BRep_Builder aBuilder;
    aBuilder.MakeCompound(aBuilt.Shape);
    std::set<const Standard_Transient*> aDone;
    for (int i = 1; i <= aModel->NbEntities(); ++i)
    {
      const auto aRep = quorvane::handle<StepData_Entity>::DownCast(aModel->Value(i));
      if (aRep.IsNull() || aRep->IsComplex())
        continue;
      const std::string aType = aRep->Type().ToCString();
      if (aType.size() < 14 || aType.compare(aType.size() - 14, 14, "REPRESENTATION") != 0)
        continue;
      const auto& aFields = aRep->PartValue(1).Fields;
      if (aFields.size() != 3 || aFields[1].Kind() != StepData_ParamKind_List)
        continue;
      const auto aContextEntity = quorvane::handle<StepData_Entity>::DownCast(aFields[2].Entity());
      for (int j = 1; j <= aFields[1].NbItems(); ++j)
      {
        const auto anItem = quorvane::handle<StepData_Entity>::DownCast(aFields[1].Item(j).Entity());
        if (anItem.IsNull() || !isShapeItem(anItem) || !aDone.insert(anItem.get()).second)
          continue;
        aContext.SetUnits(aContextEntity);
        const TopoDS_Shape aShape = StepRead_Topology::Shape(anItem, aContext);
        if (!aShape.IsNull())
          aBuilder.Add(aBuilt.Shape, aShape);
        ++aBuilt.NbItems;
      }
    }
    for (int i = 1; i <= aModel->NbEntities(); ++i)
    {
      const quorvane::handle<Interface_Check> anEntityCheck = aProcess->Check(aModel->Value(i));
      aBuilt.NbFails += anEntityCheck->NbFails();
      for (int j = 1; j <= anEntityCheck->NbFails() && aBuilt.FirstFails.size() < 2000; ++j)
        aBuilt.FirstFails += "#" + std::to_string(i) + " " + aModel->Value(i)->DynamicType()->Name() + ": "
                             + anEntityCheck->CFail(j) + "\n";
    }
    aBuilt.Model = aModel;
    aBuilt.Process = aProcess;
    return aBuilt;
  }

  // The file's own count of a simple instance type, by its bytes.
  int countInstances(const std::string& thePath, const std::string& theType)
  {
    std::ifstream aFile(thePath, std::ios::binary);
    const std::string aText((std::istreambuf_iterator<char>(aFile)), std::istreambuf_iterator<char>());
    int aCount = 0;
    const std::string aKey = "=" + theType + "(";
    std::string aCompact;
    aCompact.reserve(aText.size());
    for (const char c : aText)
      if (c != ' ' && c != '\r' && c != '\n' && c != '\t')
        aCompact.push_back(c);
    for (size_t aPos = aCompact.find(aKey); aPos != std::string::npos; aPos = aCompact.find(aKey, aPos + 1))
      ++aCount;
    return aCount;
  }

  std::string sample(const std::string& theName) { return std::string(ZELVORA_SAMPLES) + "/step/" + theName; }
} // namespace

namespace
{
  struct RealFile
  {
    const char* Name;
    bool Valid;
  };

  const RealFile THE_REAL_FILES[] = {{"base_interface_AP203.STEP", true},
                                     {"base_interface_AP214.STEP", true},
                                     {"dm1-id-214.stp", true},
                                     {"io1-cm-214.stp", true},
                                     {"nist_ctc_01_asme1_ap203.stp", true},
                                     {"nist_ctc_01_asme1_ap242-e1.stp", true},
                                     {"nist_ctc_02_asme1_ap242-e2.stp", true},
                                     {"nist_ctc_03_asme1_ap242-e2.stp", true},
                                     {"nist_ctc_05_asme1_rd.stp", true},
                                     {"nist_ftc_07_asme1_rd.stp", true},
                                     {"nist_ftc_10_asme1_ap242-e2.stp", true},
                                     {"nist_ftc_11_asme1_rb.stp", true},
                                     {"sg1-c5-214.stp", true},
                                     {"ATS1-out.stp", true},
                                     {"s1-c5-214/FOOT_BACK_000.stp", true},
                                     {"s1-c5-214/FOOT_FRONT_000.stp", true},
                                     {"s1-c5-214/HEAD_BACK.stp", true},
                                     {"s1-c5-214/HEAD_FRONT.stp", true},
                                     {"s1-c5-214/MAINBODY_BACK.stp", true},
                                     {"s1-c5-214/MAINBODY_FRONT.stp", true},
                                     {"s1-c5-214/TAIL_MIDDLE_PART.stp", true},
                                     {"s1-c5-214/TAIL_TURBINE.stp", true}};

  //! One real file each: the large ones spread over the processors.
  class StepRead_TopologyRealFiles : public ::testing::TestWithParam<RealFile>
  {
  };
} // namespace

// Every B-Rep of the real files: as many faces as ADVANCED_FACE instances,
// no fail, closed shells using each edge twice; valid shapes (the files
// marked so: the others hold faces whose wires are not yet read right).
TEST_P(StepRead_TopologyRealFiles, GiveValidShapesWithEveryFace)
{
  const RealFile& aCase = GetParam();
  const Built aBuilt = buildAll(sample(aCase.Name));
  EXPECT_EQ(aBuilt.NbFails, 0) << aBuilt.FirstFails;
  TopTools_IndexedMapOfShape aFaces;
  TopExp::MapShapes(aBuilt.Shape, TopAbs_FACE, aFaces);
  EXPECT_EQ(aFaces.Extent(), countInstances(sample(aCase.Name), "ADVANCED_FACE"));
  if (aFaces.Extent() == 0)
    return;
  if (aCase.Valid)
  {
    // The open shells of surface models have free edges by nature; every
    // other fault counts.
    BRepCheck_Analyzer aCheck(aBuilt.Shape);
    std::string aText;
    for (const auto& aFault : aCheck.Faults())
      if (aFault.Status != BRepCheck_NotClosed || aFault.Shape.ShapeType() != TopAbs_SHELL
          || BRep_Tool::IsClosed(aFault.Shape))
        aText += std::to_string(static_cast<int>(aFault.Status)) + " ";
    EXPECT_TRUE(aText.empty()) << aText;
  }
  for (TopExp_Explorer aShell(aBuilt.Shape, TopAbs_SHELL); aShell.More(); aShell.Next())
  {
    if (!BRep_Tool::IsClosed(aShell.Current()))
      continue;
    TopTools_IndexedDataMapOfShapeListOfShape anEdgeFaces;
    TopExp::MapShapesAndAncestors(aShell.Current(), TopAbs_EDGE, TopAbs_FACE, anEdgeFaces);
    std::map<const TopoDS_TShape*, int> aUses;
    for (TopExp_Explorer anEdge(aShell.Current(), TopAbs_EDGE); anEdge.More(); anEdge.Next())
      ++aUses[anEdge.Current().TShape().get()];
    for (int i = 1; i <= anEdgeFaces.Extent(); ++i)
    {
      const TopoDS_Edge& anEdge = TopoDS::Edge(anEdgeFaces.FindKey(i));
      if (!BRep_Tool::Degenerated(anEdge))
        ASSERT_EQ(aUses[anEdge.TShape().get()], 2) << "edge " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(StepRead_Topology, StepRead_TopologyRealFiles, ::testing::ValuesIn(THE_REAL_FILES),
                         [](const ::testing::TestParamInfo<RealFile>& theInfo) {
                           std::string aName = theInfo.param.Name;
                           for (char& aChar : aName)
                             if (!std::isalnum(static_cast<unsigned char>(aChar)))
                               aChar = '_';
                           return aName;
                         });

// Lengths in inches come out in millimetres: the shapes' bounds are the
// file's vertex coordinates times 25.4, the same for both schemas of the
// part. Angles in degrees: the cones and circles of the degree file meet
// their edges within the file's precision, which they would not with the
// angles taken as radians.
TEST(StepRead_Topology, FileUnitsBecomeMillimetresAndRadians)
{
  for (const char* aName : {"base_interface_AP203.STEP", "base_interface_AP214.STEP"})
  {
    SCOPED_TRACE(aName);
    quorvane::handle<StepData_StepModel> aModel = new StepData_StepModel();
    quorvane::handle<Interface_Check> aCheck = new Interface_Check();
    ASSERT_EQ(StepData_StepReader::ReadFile(sample(aName).c_str(), aModel, aCheck), 0);
    Bnd_Box aRaw;
    for (int i = 1; i <= aModel->NbEntities(); ++i)
    {
      const auto aVertex = quorvane::handle<StepData_Entity>::DownCast(aModel->Value(i));
      if (aVertex.IsNull() || !aVertex->IsKind("VERTEX_POINT"))
        continue;
      const auto aPoint = quorvane::handle<StepData_Entity>::DownCast(aVertex->PartValue(1).Fields[1].Entity());
      const StepData_Field& aCoords = aPoint->PartValue(1).Fields[1];
      aRaw.Add(gp_Pnt(aCoords.Item(1).Real(), aCoords.Item(2).Real(), aCoords.Item(3).Real()));
    }
    const Built aBuilt = buildAll(sample(aName));
    Bnd_Box aBox;
    for (TopExp_Explorer aVertex(aBuilt.Shape, TopAbs_VERTEX); aVertex.More(); aVertex.Next())
      aBox.Add(BRep_Tool::Pnt(TopoDS::Vertex(aVertex.Current())));
    double aRawMin[3], aRawMax[3], aMin[3], aMax[3];
    aRaw.Get(aRawMin[0], aRawMin[1], aRawMin[2], aRawMax[0], aRawMax[1], aRawMax[2]);
    aBox.Get(aMin[0], aMin[1], aMin[2], aMax[0], aMax[1], aMax[2]);
    for (int d = 0; d < 3; ++d)
    {
      EXPECT_NEAR(aMin[d], aRawMin[d] * 25.4, 1e-9);
      EXPECT_NEAR(aMax[d], aRawMax[d] * 25.4, 1e-9);
    }
  }

  const Built aDegrees = buildAll(sample("nist_ftc_07_asme1_rd.stp"));
  int aNbConeEdges = 0;
  for (TopExp_Explorer aFace(aDegrees.Shape, TopAbs_FACE); aFace.More(); aFace.Next())
  {
    const TopoDS_Face& aFaceShape = TopoDS::Face(aFace.Current());
    if (BRep_Tool::Surface(aFaceShape)->DynamicType()->Name() != std::string("Geom_ConicalSurface"))
      continue;
    for (TopExp_Explorer anEdge(aFaceShape, TopAbs_EDGE); anEdge.More(); anEdge.Next())
    {
      ++aNbConeEdges;
      EXPECT_LT(BRep_Tool::Tolerance(TopoDS::Edge(anEdge.Current())), 0.05);
    }
  }
  EXPECT_GT(aNbConeEdges, 0);
}

namespace
{
  // DATA lines numbered in order, so that the entity of number n is #n.
  struct Lines
  {
    std::string Text;
    int Next = 1;
    int Add(const std::string& theInstance)
    {
      Text += "#" + std::to_string(Next) + "=" + theInstance + ";\n";
      return Next++;
    }
    static std::string Ref(const int theNumber) { return "#" + std::to_string(theNumber); }
  };

  // A closed shell of an axis-aligned cube with poly loops; with
  // theAgainst, every plane looks inwards and its face says so
  // (same_sense .F.); with theReversedLoops, loops run the other way round
  // and their bounds say so.
  int addCube(Lines& theLines, const gp_Pnt& theOrigin, const double theSize, const bool theAgainst,
              const bool theReversedLoops)
  {
    int aPoints[8];
    for (int i = 0; i < 8; ++i)
      aPoints[i] = theLines.Add("CARTESIAN_POINT('',(" + std::to_string(theOrigin.X() + theSize * (i & 1)) + ","
                                + std::to_string(theOrigin.Y() + theSize * ((i >> 1) & 1)) + ","
                                + std::to_string(theOrigin.Z() + theSize * ((i >> 2) & 1)) + "))");
    // Outer loops counter-clockwise about the outward normal.
    const int THE_FACES[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    const char* THE_NORMALS[6] = {"0.,0.,-1.", "0.,0.,1.", "0.,-1.,0.", "0.,1.,0.", "-1.,0.,0.", "1.,0.,0."};
    const char* THE_INWARDS[6] = {"0.,0.,1.", "0.,0.,-1.", "0.,1.,0.", "0.,-1.,0.", "1.,0.,0.", "-1.,0.,0."};
    std::string aFaces;
    for (int f = 0; f < 6; ++f)
    {
      std::string aLoop;
      for (int k = 0; k < 4; ++k)
      {
        const int aCorner = THE_FACES[f][theReversedLoops ? 3 - k : k];
        aLoop += (k > 0 ? "," : "") + Lines::Ref(aPoints[aCorner]);
      }
      const int aPolyLoop = theLines.Add("POLY_LOOP('',(" + aLoop + "))");
      const int aBound = theLines.Add("FACE_OUTER_BOUND(''," + Lines::Ref(aPolyLoop) + (theReversedLoops ? ",.F.)" : ",.T.)"));
      const int aDir = theLines.Add(std::string("DIRECTION('',(") + (theAgainst ? THE_INWARDS[f] : THE_NORMALS[f]) + "))");
      const int aPlacement = theLines.Add("AXIS2_PLACEMENT_3D(''," + Lines::Ref(aPoints[THE_FACES[f][0]]) + ","
                                          + Lines::Ref(aDir) + ",$)");
      const int aPlane = theLines.Add("PLANE(''," + Lines::Ref(aPlacement) + ")");
      const int aFace = theLines.Add("ADVANCED_FACE('',(" + Lines::Ref(aBound) + ")," + Lines::Ref(aPlane)
                                     + (theAgainst ? ",.F.)" : ",.T.)"));
      aFaces += (f > 0 ? "," : "") + Lines::Ref(aFace);
    }
    return theLines.Add("CLOSED_SHELL('',(" + aFaces + "))");
  }

  int count(const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theType)
  {
    TopTools_IndexedMapOfShape aMap;
    TopExp::MapShapes(theShape, theType, aMap);
    return aMap.Extent();
  }

  Bnd_Box boundsOf(const TopoDS_Shape& theShape)
  {
    Bnd_Box aBox;
    for (TopExp_Explorer aVertex(theShape, TopAbs_VERTEX); aVertex.More(); aVertex.Next())
      aBox.Add(BRep_Tool::Pnt(TopoDS::Vertex(aVertex.Current())));
    return aBox;
  }
} // namespace

// Faceted solids: however the file orients surfaces and loops, the solid is
// valid, its edges shared by two faces.
TEST(StepRead_Topology, FacetedSolidsWhateverTheOrientations)
{
  struct Case
  {
    const char* Name;
    bool Against;
    bool ReversedLoops;
  };
  const Case THE_CASES[] = {{"as is", false, false},
                            {"planes looking inwards", true, false},
                            {"loops reversed", false, true},
                            {"both", true, true}};
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    Lines aLines;
    const int aShell = addCube(aLines, gp_Pnt(0.0, 0.0, 0.0), 2.0, aCase.Against, aCase.ReversedLoops);
    const int aSolid = aLines.Add("FACETED_BREP(''," + Lines::Ref(aShell) + ")");
    StepRead_TestModel aModel(aLines.Text);
    ASSERT_EQ(aModel.Status, 0);
    const TopoDS_Shape aShape = StepRead_Topology::Shape(aModel.Entity(aSolid), aModel.Context);
    ASSERT_FALSE(aShape.IsNull());
    EXPECT_EQ(aModel.NbFails(), 0);
    EXPECT_EQ(aShape.ShapeType(), TopAbs_SOLID);
    EXPECT_EQ(count(aShape, TopAbs_FACE), 6);
    EXPECT_EQ(count(aShape, TopAbs_EDGE), 12);
    EXPECT_EQ(count(aShape, TopAbs_VERTEX), 8);
    EXPECT_TRUE(BRepCheck_Analyzer(aShape).IsValid());
  }
}

// A solid with a void: the inner shell given reversed; a surface model of
// open shells; mapped items placed, in their own units, a loop of them
// refused.
TEST(StepRead_Topology, VoidsSurfaceModelsAndMappedItems)
{
  Lines aLines;
  const int anOuter = addCube(aLines, gp_Pnt(0.0, 0.0, 0.0), 3.0, false, false);
  const int anInner = addCube(aLines, gp_Pnt(1.0, 1.0, 1.0), 1.0, false, false);
  const int aVoid = aLines.Add("ORIENTED_CLOSED_SHELL('',*," + Lines::Ref(anInner) + ",.F.)");
  const int aHollow = aLines.Add("BREP_WITH_VOIDS(''," + Lines::Ref(anOuter) + ",(" + Lines::Ref(aVoid) + "))");
  // The inner cube's faces as an open shell of a surface model.
  const int aSolid = aLines.Add("MANIFOLD_SOLID_BREP(''," + Lines::Ref(anInner) + ")");
  const int aModelItem = aLines.Add("SHELL_BASED_SURFACE_MODEL('',(" + Lines::Ref(anOuter) + "))");
  // The solid mapped from a representation in inches onto a placement
  // 10 mm along X.
  const int aMilli = aLines.Add("(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.))");
  const int aFactor = aLines.Add("LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(25.4)," + Lines::Ref(aMilli) + ")");
  const int anInch = aLines.Add("(CONVERSION_BASED_UNIT('INCH'," + Lines::Ref(aFactor) + ")LENGTH_UNIT()NAMED_UNIT(*))");
  const int aRadian = aLines.Add("(NAMED_UNIT(*)PLANE_ANGLE_UNIT()SI_UNIT($,.RADIAN.))");
  const int anInchContext =
      aLines.Add("(GEOMETRIC_REPRESENTATION_CONTEXT(3)GLOBAL_UNIT_ASSIGNED_CONTEXT((" + Lines::Ref(anInch) + ","
                 + Lines::Ref(aRadian) + "))REPRESENTATION_CONTEXT('',''))");
  const int anOrigin = aLines.Add("CARTESIAN_POINT('',(0.,0.,0.))");
  const int aTargetPoint = aLines.Add("CARTESIAN_POINT('',(10.,0.,0.))");
  const int aSource = aLines.Add("AXIS2_PLACEMENT_3D(''," + Lines::Ref(anOrigin) + ",$,$)");
  const int aTarget = aLines.Add("AXIS2_PLACEMENT_3D(''," + Lines::Ref(aTargetPoint) + ",$,$)");
  const int aRep = aLines.Add("SHAPE_REPRESENTATION('',(" + Lines::Ref(aSolid) + "," + Lines::Ref(aSource) + "),"
                              + Lines::Ref(anInchContext) + ")");
  const int aMap = aLines.Add("REPRESENTATION_MAP(" + Lines::Ref(aSource) + "," + Lines::Ref(aRep) + ")");
  const int aMapped = aLines.Add("MAPPED_ITEM(''," + Lines::Ref(aMap) + "," + Lines::Ref(aTarget) + ")");
  // A representation holding a mapped item of itself.
  const int aLoopRep = aLines.Next + 2;
  const int aLoopMap = aLines.Add("REPRESENTATION_MAP(" + Lines::Ref(aSource) + "," + Lines::Ref(aLoopRep) + ")");
  const int aLoopItem = aLines.Add("MAPPED_ITEM(''," + Lines::Ref(aLoopMap) + "," + Lines::Ref(aTarget) + ")");
  ASSERT_EQ(aLines.Add("SHAPE_REPRESENTATION('',(" + Lines::Ref(aLoopItem) + ")," + Lines::Ref(anInchContext) + ")"),
            aLoopRep);
  StepRead_TestModel aModel(aLines.Text);
  ASSERT_EQ(aModel.Status, 0);

  const TopoDS_Shape aWithVoid = StepRead_Topology::Shape(aModel.Entity(aHollow), aModel.Context);
  ASSERT_FALSE(aWithVoid.IsNull());
  EXPECT_EQ(count(aWithVoid, TopAbs_SHELL), 2);
  EXPECT_EQ(count(aWithVoid, TopAbs_FACE), 12);
  EXPECT_TRUE(BRepCheck_Analyzer(aWithVoid).IsValid());

  const TopoDS_Shape aSurfaces = StepRead_Topology::Shape(aModel.Entity(aModelItem), aModel.Context);
  ASSERT_FALSE(aSurfaces.IsNull());
  EXPECT_EQ(count(aSurfaces, TopAbs_SHELL), 1);
  EXPECT_EQ(count(aSurfaces, TopAbs_SOLID), 0);

  const TopoDS_Shape aPlaced = StepRead_Topology::Shape(aModel.Entity(aMapped), aModel.Context);
  ASSERT_FALSE(aPlaced.IsNull()) << aModel.Fails(aMapped);
  double aMin[3], aMax[3];
  boundsOf(aPlaced).Get(aMin[0], aMin[1], aMin[2], aMax[0], aMax[1], aMax[2]);
  EXPECT_NEAR(aMin[0], 10.0 + 25.4, 1e-9);
  EXPECT_NEAR(aMax[0], 10.0 + 50.8, 1e-9);
  EXPECT_NEAR(aMax[2], 50.8, 1e-9);
  EXPECT_EQ(aModel.NbFails(), 0);
  // The context's own units are back once the mapped item is read.
  EXPECT_EQ(aModel.Context.LengthFactor(), 1.0);

  EXPECT_TRUE(StepRead_Topology::Shape(aModel.Entity(aLoopItem), aModel.Context).IsNull());
  EXPECT_GT(aModel.NbFails(), 0);
}

// Curve sets: bounded curves as edges, points as vertices; an unbounded
// line is left out with a warning.
TEST(StepRead_Topology, CurveSets)
{
  StepRead_TestModel aModel("#1=CARTESIAN_POINT('',(0.,0.,0.));\n"
                            "#2=DIRECTION('',(1.,0.,0.));\n"
                            "#3=VECTOR('',#2,1.);\n"
                            "#4=LINE('',#1,#3);\n"
                            "#5=TRIMMED_CURVE('',#4,(PARAMETER_VALUE(0.)),(PARAMETER_VALUE(4.)),.T.,.PARAMETER.);\n"
                            "#6=CARTESIAN_POINT('',(7.,7.,7.));\n"
                            "#7=GEOMETRIC_CURVE_SET('',(#5,#6,#4));\n");
  const TopoDS_Shape aSet = StepRead_Topology::Shape(aModel.Entity(7), aModel.Context);
  ASSERT_FALSE(aSet.IsNull());
  EXPECT_EQ(count(aSet, TopAbs_EDGE), 1);
  EXPECT_EQ(count(aSet, TopAbs_VERTEX), 3);
  EXPECT_GT(aModel.Process->Check(aModel.Entity(4))->NbWarnings(), 0);
  EXPECT_EQ(aModel.NbFails(), 0);
}

// A cylinder between two circles whose vertices lie at different angles,
// closed by two discs: the band gets a seam from one circle to the other,
// the solid is valid.
TEST(StepRead_Topology, BandOfACylinderBetweenTwoCircles)
{
  StepRead_TestModel aModel("#1=CARTESIAN_POINT('',(0.,0.,0.));\n"
                            "#2=CARTESIAN_POINT('',(0.,0.,5.));\n"
                            "#3=DIRECTION('',(0.,0.,1.));\n"
                            "#4=DIRECTION('',(1.,0.,0.));\n"
                            "#5=DIRECTION('',(0.,1.,0.));\n"
                            "#6=AXIS2_PLACEMENT_3D('',#1,#3,#4);\n"
                            "#7=AXIS2_PLACEMENT_3D('',#2,#3,#4);\n"
                            "#8=CIRCLE('',#6,2.);\n"
                            "#9=CIRCLE('',#7,2.);\n"
                            "#10=CARTESIAN_POINT('',(2.,0.,0.));\n"
                            "#11=CARTESIAN_POINT('',(0.,2.,5.));\n"
                            "#12=VERTEX_POINT('',#10);\n"
                            "#13=VERTEX_POINT('',#11);\n"
                            "#14=EDGE_CURVE('',#12,#12,#8,.T.);\n"
                            "#15=EDGE_CURVE('',#13,#13,#9,.T.);\n"
                            "#16=ORIENTED_EDGE('',*,*,#14,.T.);\n"
                            "#17=ORIENTED_EDGE('',*,*,#15,.T.);\n"
                            "#18=ORIENTED_EDGE('',*,*,#14,.F.);\n"
                            "#19=ORIENTED_EDGE('',*,*,#15,.F.);\n"
                            "#20=EDGE_LOOP('',(#16));\n"
                            "#21=EDGE_LOOP('',(#19));\n"
                            "#22=EDGE_LOOP('',(#18));\n"
                            "#23=EDGE_LOOP('',(#17));\n"
                            "#24=CYLINDRICAL_SURFACE('',#6,2.);\n"
                            "#25=FACE_BOUND('',#20,.T.);\n"
                            "#26=FACE_BOUND('',#21,.T.);\n"
                            "#27=ADVANCED_FACE('',(#25,#26),#24,.T.);\n"
                            "#28=PLANE('',#6);\n"
                            "#29=PLANE('',#7);\n"
                            "#30=FACE_OUTER_BOUND('',#22,.T.);\n"
                            "#31=FACE_OUTER_BOUND('',#23,.T.);\n"
                            "#32=ADVANCED_FACE('',(#30),#28,.F.);\n"
                            "#33=ADVANCED_FACE('',(#31),#29,.T.);\n"
                            "#34=CLOSED_SHELL('',(#27,#32,#33));\n"
                            "#35=MANIFOLD_SOLID_BREP('',#34);\n");
  ASSERT_EQ(aModel.Status, 0);
  const TopoDS_Shape aSolid = StepRead_Topology::Shape(aModel.Entity(35), aModel.Context);
  ASSERT_FALSE(aSolid.IsNull());
  EXPECT_EQ(aModel.NbFails(), 0);
  EXPECT_EQ(count(aSolid, TopAbs_FACE), 3);
  // Two circles and the seam.
  EXPECT_EQ(count(aSolid, TopAbs_EDGE), 3);
  BRepCheck_Analyzer aCheck(aSolid);
  std::string aText;
  for (const auto& aFault : aCheck.Faults())
    aText += std::to_string(static_cast<int>(aFault.Status)) + " ";
  EXPECT_TRUE(aCheck.IsValid()) << aText;
}

// The pcurves a file gives are taken (in the surface's parameter units)
// unless "read.surfacecurve.mode" trusts the 3D curves; either way the
// face is valid.
TEST(StepRead_Topology, FilePcurvesOrProjections)
{
  const std::string aData =
      "#1=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.));\n"
      "#2=LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(25.4),#1);\n"
      "#3=(CONVERSION_BASED_UNIT('INCH',#2)LENGTH_UNIT()NAMED_UNIT(*));\n"
      "#4=(NAMED_UNIT(*)PLANE_ANGLE_UNIT()SI_UNIT($,.RADIAN.));\n"
      "#5=(GEOMETRIC_REPRESENTATION_CONTEXT(3)GLOBAL_UNIT_ASSIGNED_CONTEXT((#3,#4))REPRESENTATION_CONTEXT('',''));\n"
      "#6=CARTESIAN_POINT('',(0.,0.,0.));\n"
      "#7=CARTESIAN_POINT('',(1.,0.,0.));\n"
      "#8=CARTESIAN_POINT('',(1.,1.,0.));\n"
      "#9=CARTESIAN_POINT('',(0.,1.,0.));\n"
      "#10=DIRECTION('',(0.,0.,1.));\n"
      "#11=AXIS2_PLACEMENT_3D('',#6,#10,$);\n"
      "#12=PLANE('',#11);\n"
      "#13=VERTEX_POINT('',#6);\n"
      "#14=VERTEX_POINT('',#7);\n"
      "#15=VERTEX_POINT('',#8);\n"
      "#16=VERTEX_POINT('',#9);\n"
      // the first side: a 3D line as a B-spline, its pcurve of degree 2
      "#17=B_SPLINE_CURVE_WITH_KNOTS('',1,(#6,#7),.UNSPECIFIED.,.F.,.F.,(2,2),(0.,1.),.UNSPECIFIED.);\n"
      "#18=CARTESIAN_POINT('',(0.,0.));\n"
      "#19=CARTESIAN_POINT('',(0.5,0.));\n"
      "#20=CARTESIAN_POINT('',(1.,0.));\n"
      "#21=B_SPLINE_CURVE_WITH_KNOTS('',2,(#18,#19,#20),.UNSPECIFIED.,.F.,.F.,(3,3),(0.,1.),.UNSPECIFIED.);\n"
      "#22=(GEOMETRIC_REPRESENTATION_CONTEXT(2)PARAMETRIC_REPRESENTATION_CONTEXT()REPRESENTATION_CONTEXT('',''));\n"
      "#23=DEFINITIONAL_REPRESENTATION('',(#21),#22);\n"
      "#24=PCURVE('',#12,#23);\n"
      "#25=SURFACE_CURVE('',#17,(#24),.CURVE_3D.);\n"
      "#26=EDGE_CURVE('',#13,#14,#25,.T.);\n"
      "#27=POLYLINE('',(#7,#8));\n"
      "#28=POLYLINE('',(#8,#9));\n"
      "#29=POLYLINE('',(#9,#6));\n"
      "#30=EDGE_CURVE('',#14,#15,#27,.T.);\n"
      "#31=EDGE_CURVE('',#15,#16,#28,.T.);\n"
      "#32=EDGE_CURVE('',#16,#13,#29,.T.);\n"
      "#33=ORIENTED_EDGE('',*,*,#26,.T.);\n"
      "#34=ORIENTED_EDGE('',*,*,#30,.T.);\n"
      "#35=ORIENTED_EDGE('',*,*,#31,.T.);\n"
      "#36=ORIENTED_EDGE('',*,*,#32,.T.);\n"
      "#37=EDGE_LOOP('',(#33,#34,#35,#36));\n"
      "#38=FACE_OUTER_BOUND('',#37,.T.);\n"
      "#39=ADVANCED_FACE('',(#38),#12,.T.);\n";
  struct Case
  {
    const char* Name;
    int Mode;
    bool FromFile;
  };
  const Case THE_CASES[] = {{"default", 0, true}, {"2D preferred", 2, true}, {"3D preferred", 3, false}};
  const Standard_Integer aSaved = Interface_Static::IVal("read.surfacecurve.mode");
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    ASSERT_TRUE(Interface_Static::SetIVal("read.surfacecurve.mode", aCase.Mode));
    StepRead_TestModel aModel(aData);
    ASSERT_EQ(aModel.Status, 0);
    aModel.Context.SetUnits(aModel.Entity(5));
    const TopoDS_Shape aFace = StepRead_Topology::Shape(aModel.Entity(39), aModel.Context);
    ASSERT_FALSE(aFace.IsNull()) << aModel.Fails(39);
    EXPECT_TRUE(BRepCheck_Analyzer(aFace).IsValid());
    TopoDS_Edge aFirst;
    for (TopExp_Explorer anEdge(aFace, TopAbs_EDGE); anEdge.More() && aFirst.IsNull(); anEdge.Next())
    {
      Standard_Real aF = 0.0, aL = 0.0;
      const quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(TopoDS::Edge(anEdge.Current()), aF, aL);
      if (!quorvane::handle<Geom_BSplineCurve>::DownCast(aCurve).IsNull())
        aFirst = TopoDS::Edge(anEdge.Current());
    }
    ASSERT_FALSE(aFirst.IsNull());
    Standard_Real aF = 0.0, aL = 0.0;
    const auto aPcurve = quorvane::handle<Geom2d_BSplineCurve>::DownCast(
        BRep_Tool::CurveOnSurface(aFirst, TopoDS::Face(aFace), aF, aL));
    const bool isFromFile = !aPcurve.IsNull() && aPcurve->NbPoles() == 3;
    EXPECT_EQ(isFromFile, aCase.FromFile);
    if (isFromFile)
      EXPECT_NEAR(aPcurve->Pole(3).Distance(gp_Pnt2d(25.4, 0.0)), 0.0, 1e-9);
  }
  Interface_Static::SetIVal("read.surfacecurve.mode", aSaved);
}

// A whole sphere, bounded by a vertex only: the surface's natural bounds.
TEST(StepRead_Topology, SphereBoundedByAVertex)
{
  StepRead_TestModel aModel("#1=CARTESIAN_POINT('',(0.,0.,0.));\n"
                            "#2=AXIS2_PLACEMENT_3D('',#1,$,$);\n"
                            "#3=SPHERICAL_SURFACE('',#2,3.);\n"
                            "#4=CARTESIAN_POINT('',(0.,0.,3.));\n"
                            "#5=VERTEX_POINT('',#4);\n"
                            "#6=VERTEX_LOOP('',#5);\n"
                            "#7=FACE_OUTER_BOUND('',#6,.T.);\n"
                            "#8=ADVANCED_FACE('',(#7),#3,.T.);\n"
                            "#9=CLOSED_SHELL('',(#8));\n"
                            "#10=MANIFOLD_SOLID_BREP('',#9);\n");
  const TopoDS_Shape aSolid = StepRead_Topology::Shape(aModel.Entity(10), aModel.Context);
  ASSERT_FALSE(aSolid.IsNull()) << aModel.Fails(8);
  EXPECT_EQ(aModel.NbFails(), 0);
  EXPECT_EQ(count(aSolid, TopAbs_FACE), 1);
  TopExp_Explorer aFace(aSolid, TopAbs_FACE);
  EXPECT_TRUE(BRep_Tool::NaturalRestriction(TopoDS::Face(aFace.Current())));
}

namespace
{
  std::string real(const double theValue)
  {
    char aText[64];
    std::snprintf(aText, sizeof(aText), "%.17g", theValue);
    std::string aResult(aText);
    if (aResult.find_first_of(".eE") == std::string::npos)
      aResult += ".";
    return aResult;
  }

  std::string point(const gp_Pnt& theP)
  {
    return "CARTESIAN_POINT('',(" + real(theP.X()) + "," + real(theP.Y()) + "," + real(theP.Z()) + "))";
  }

  double faceArea(const TopoDS_Shape& theFace)
  {
    BRepGProp_Face aFace(TopoDS::Face(theFace));
    return BRepGProp_Sinert(aFace, gp_Pnt()).Mass();
  }
} // namespace

// Faces of a cone reaching its apex, where u means nothing: a tip bounded
// by its rim and a vertex loop at the apex, and sectors between two lines
// through the apex. The face lies left of its loop, so a sector over three
// quarters of the turn is not taken for the quarter beside it.
TEST(StepRead_Topology, ConeFacesReachingTheApex)
{
  const double aRadius = 2.0, aSemiAngle = M_PI / 6.0;
  const double aSlant = aRadius / std::sin(aSemiAngle);
  const gp_Pnt anApex(0.0, 0.0, -aRadius / std::tan(aSemiAngle));
  struct Case
  {
    const char* Name;
    double Sweep; //!< of the sector; 0 for the whole tip
  };
  const Case THE_CASES[] = {{"whole tip", 0.0}, {"quarter", M_PI / 2.0}, {"half", M_PI}, {"three quarters", 1.5 * M_PI}};
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    Lines aLines;
    const int anOrigin = aLines.Add(point(gp::Origin()));
    const int aZ = aLines.Add("DIRECTION('',(0.,0.,1.))");
    const int anX = aLines.Add("DIRECTION('',(1.,0.,0.))");
    const int aPlacement = aLines.Add("AXIS2_PLACEMENT_3D(''," + Lines::Ref(anOrigin) + "," + Lines::Ref(aZ) + ","
                                      + Lines::Ref(anX) + ")");
    const int aCone = aLines.Add("CONICAL_SURFACE(''," + Lines::Ref(aPlacement) + "," + real(aRadius) + ","
                                 + real(aSemiAngle) + ")");
    const int aCircle = aLines.Add("CIRCLE(''," + Lines::Ref(aPlacement) + "," + real(aRadius) + ")");
    const gp_Pnt aStart(aRadius, 0.0, 0.0);
    const int aStartVertex = aLines.Add("VERTEX_POINT(''," + Lines::Ref(aLines.Add(point(aStart))) + ")");
    const int anApexVertex = aLines.Add("VERTEX_POINT(''," + Lines::Ref(aLines.Add(point(anApex))) + ")");
    std::string aBounds;
    if (aCase.Sweep == 0.0)
    {
      // The rim run backwards: the tip lies below it.
      const int aRim = aLines.Add("EDGE_CURVE(''," + Lines::Ref(aStartVertex) + "," + Lines::Ref(aStartVertex) + ","
                                  + Lines::Ref(aCircle) + ",.T.)");
      const int aLoop = aLines.Add("EDGE_LOOP('',(" + Lines::Ref(aLines.Add("ORIENTED_EDGE('',*,*," + Lines::Ref(aRim) + ",.F.)"))
                                   + "))");
      const int anApexLoop = aLines.Add("VERTEX_LOOP(''," + Lines::Ref(anApexVertex) + ")");
      aBounds = Lines::Ref(aLines.Add("FACE_OUTER_BOUND(''," + Lines::Ref(aLoop) + ",.T.)")) + ","
                + Lines::Ref(aLines.Add("FACE_BOUND(''," + Lines::Ref(anApexLoop) + ",.T.)"));
    }
    else
    {
      const gp_Pnt anEnd(aRadius * std::cos(aCase.Sweep), aRadius * std::sin(aCase.Sweep), 0.0);
      const int anEndVertex = aLines.Add("VERTEX_POINT(''," + Lines::Ref(aLines.Add(point(anEnd))) + ")");
      const auto line = [&](const gp_Pnt& theFrom, const gp_Pnt& theTo) {
        const gp_Dir aDir(theTo.XYZ() - theFrom.XYZ());
        const int aDirection = aLines.Add("DIRECTION('',(" + real(aDir.X()) + "," + real(aDir.Y()) + "," + real(aDir.Z()) + "))");
        const int aVector = aLines.Add("VECTOR(''," + Lines::Ref(aDirection) + ",1.)");
        return aLines.Add("LINE(''," + Lines::Ref(aLines.Add(point(theFrom))) + "," + Lines::Ref(aVector) + ")");
      };
      // Up from the apex at the sector's end, back along the rim, down to
      // the apex at its start.
      const int anUp = aLines.Add("EDGE_CURVE(''," + Lines::Ref(anApexVertex) + "," + Lines::Ref(anEndVertex) + ","
                                  + Lines::Ref(line(anApex, anEnd)) + ",.T.)");
      const int anArc = aLines.Add("EDGE_CURVE(''," + Lines::Ref(aStartVertex) + "," + Lines::Ref(anEndVertex) + ","
                                   + Lines::Ref(aCircle) + ",.T.)");
      const int aDown = aLines.Add("EDGE_CURVE(''," + Lines::Ref(aStartVertex) + "," + Lines::Ref(anApexVertex) + ","
                                   + Lines::Ref(line(aStart, anApex)) + ",.T.)");
      const int aLoop = aLines.Add("EDGE_LOOP('',(" + Lines::Ref(aLines.Add("ORIENTED_EDGE('',*,*," + Lines::Ref(anUp) + ",.T.)"))
                                   + "," + Lines::Ref(aLines.Add("ORIENTED_EDGE('',*,*," + Lines::Ref(anArc) + ",.F.)"))
                                   + "," + Lines::Ref(aLines.Add("ORIENTED_EDGE('',*,*," + Lines::Ref(aDown) + ",.T.)"))
                                   + "))");
      aBounds = Lines::Ref(aLines.Add("FACE_OUTER_BOUND(''," + Lines::Ref(aLoop) + ",.T.)"));
    }
    const int aFace = aLines.Add("ADVANCED_FACE('',(" + aBounds + ")," + Lines::Ref(aCone) + ",.T.)");
    StepRead_TestModel aModel(aLines.Text);
    ASSERT_EQ(aModel.Status, 0);
    const TopoDS_Shape aShape = StepRead_Topology::Shape(aModel.Entity(aFace), aModel.Context);
    ASSERT_FALSE(aShape.IsNull()) << aModel.Fails(aFace);
    EXPECT_EQ(aModel.NbFails(), 0);
    BRepCheck_Analyzer aCheck(aShape);
    std::string aText;
    for (const auto& aFault : aCheck.Faults())
      aText += std::to_string(static_cast<int>(aFault.Status)) + " ";
    EXPECT_TRUE(aCheck.IsValid()) << aText;
    // The sector's share of the whole side, pi * radius * slant.
    const double aShare = aCase.Sweep == 0.0 ? 1.0 : aCase.Sweep / (2.0 * M_PI);
    EXPECT_NEAR(faceArea(aShape), aShare * M_PI * aRadius * aSlant, 1.0e-6 * aRadius * aSlant);
  }
}

namespace
{
  //! Never breaks before its theLimit-th question; remembers how often it was
  //! asked and whether any question came from another thread than its maker.
  class BreakAfter : public Message_ProgressIndicator
  {
  public:
    explicit BreakAfter(const int theLimit) : myLimit(theLimit), myThread(std::this_thread::get_id()) {}
    Standard_Boolean UserBreak() override
    {
      if (std::this_thread::get_id() != myThread)
        myIsAskedElsewhere = true;
      return ++myNbAsked >= myLimit;
    }
    Standard_Boolean Show(const Standard_Boolean) override { return Standard_True; }
    int NbAsked() const { return myNbAsked; }
    bool IsAskedElsewhere() const { return myIsAskedElsewhere; }

  private:
    int myLimit;
    std::thread::id myThread;
    int myNbAsked = 0;
    bool myIsAskedElsewhere = false;
  };

  //! The shape items of a file built with the pool launching theNbThreads,
  //! as the B-Rep text of their compound, then every message in the order
  //! the transfer recorded them (by entity, each entity where it first
  //! spoke), then how often the user was asked.
  std::string builtText(const std::string& thePath, const int theNbThreads, const int theBreakAfter = INT_MAX)
  {
    const quorvane::handle<OSD_ThreadPool>& aPool = OSD_ThreadPool::DefaultPool();
    const Standard_Integer aSaved = aPool->NbDefaultThreadsToLaunch();
    aPool->SetNbDefaultThreadsToLaunch(theNbThreads);
    const quorvane::handle<BreakAfter> aBreak = new BreakAfter(theBreakAfter);
    const Built aBuilt = buildAll(thePath, aBreak);
    aPool->SetNbDefaultThreadsToLaunch(aSaved);
    const quorvane::handle<StepData_StepModel>& aModel = aBuilt.Model;
    const quorvane::handle<Transfer_TransientProcess>& aProcess = aBuilt.Process;
    std::ostringstream aText;
    BRepTools::Write(aBuilt.Shape, aText);
    for (int i = 1; i <= aProcess->NbMapped(); ++i)
    {
      const quorvane::handle<Interface_Check> anEntityCheck = aProcess->MapItem(i)->Check();
      const std::string aNumber = "#" + std::to_string(aModel->Number(aProcess->Mapped(i)));
      for (int j = 1; j <= anEntityCheck->NbFails(); ++j)
        aText << aNumber << " fail: " << anEntityCheck->CFail(j) << "\n";
      for (int j = 1; j <= anEntityCheck->NbWarnings(); ++j)
        aText << aNumber << " warning: " << anEntityCheck->CWarning(j) << "\n";
    }
    aText << "asked " << aBreak->NbAsked() << (aBreak->IsAskedElsewhere() ? " on other threads" : "") << "\n";
    return aText.str();
  }

  //! theText with every occurrence of each first replaced by its second.
  std::string edited(std::string theText, const std::vector<std::pair<std::string, std::string>>& theEdits)
  {
    for (const auto& [aFrom, aTo] : theEdits)
    {
      EXPECT_NE(theText.find(aFrom), std::string::npos) << aFrom;
      for (size_t aPos = theText.find(aFrom); aPos != std::string::npos; aPos = theText.find(aFrom, aPos + aTo.size()))
        theText.replace(aPos, aFrom.size(), aTo);
    }
    return theText;
  }

  std::string textOf(const std::string& thePath)
  {
    std::ifstream aFile(thePath, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(aFile)), std::istreambuf_iterator<char>());
  }

  std::string written(const std::string& theName, const std::string& theText)
  {
    const std::string aPath = ::testing::TempDir() + "/faces_ahead_" + std::to_string(::getpid()) + "_" + theName;
    std::ofstream(aPath, std::ios::binary) << theText;
    return aPath;
  }

  //! A file for the faces made ahead: its path, made when first asked.
  struct AheadFile
  {
    const char* Name;
    std::string (*Path)();
    //! Whether the build has fails or warnings to keep in order.
    bool HasMessages;
    //! Whether Path writes a file of the test's own, removed after it.
    bool IsMade;
  };

  const AheadFile THE_AHEAD_FILES[] = {
      // One solid of 637 faces, no pcurves: every edge projected onto its
      // two faces.
      {"ctc_02", [] { return sample("nist_ctc_02_asme1_ap242-e2.stp"); }, false, false},
      {"ftc_10", [] { return sample("nist_ftc_10_asme1_ap242-e2.stp"); }, false, false},
      // A solid written back with the pcurves of its edges: the file's
      // pcurves taken, none projected ahead for nothing.
      {"ctc_01_with_pcurves",
       [] {
         const std::string aPath = ::testing::TempDir() + "/faces_ahead_" + std::to_string(::getpid()) + "_pcurves.stp";
         const Built aBuilt = buildAll(sample("nist_ctc_01_asme1_ap242-e1.stp"));
         STEPControl_Controller::Init();
         STEPControl_Writer aWriter;
         EXPECT_EQ(aWriter.Transfer(aBuilt.Shape, STEPControl_AsIs), IFSelect_RetDone);
         EXPECT_EQ(aWriter.Write(aPath.c_str()), IFSelect_RetDone);
         EXPECT_GT(countInstances(aPath, "PCURVE"), 100);
         return aPath;
       },
       false, true},
      // Faults among the faces of one shell: a surface without its axis, an
      // edge without its curve.
      {"ftc_11_faults",
       [] {
         return written("faults.stp", edited(textOf(sample("nist_ftc_11_asme1_rb.stp")),
                                             {{"#120=CYLINDRICAL_SURFACE('',#119,", "#120=CYLINDRICAL_SURFACE('',$,"},
                                              {"#108=EDGE_CURVE('',#102,#102,#107,", "#108=EDGE_CURVE('',#102,#102,$,"}}));
       },
       true, true}};

  class StepRead_TopologyAhead : public ::testing::TestWithParam<AheadFile>
  {
  };
} // namespace

// Faces whose surfaces, edge curves and projections are made ahead on the
// thread pool give the B-Rep of the build on one thread byte for byte, the
// same messages in the same order, and the user is asked as often and only
// on the calling thread; a break stops both builds at the same face.
TEST_P(StepRead_TopologyAhead, SameShapesAndMessagesAsOnOneThread)
{
  if (!OSD_ThreadPool::DefaultPool()->HasThreads())
    GTEST_SKIP() << "a pool of one thread";
  const AheadFile& aCase = GetParam();
  const std::string aPath = aCase.Path();
  const int aNbAhead = StepRead_Topology::NbFacesMadeAhead();
  const std::string aSerial = builtText(aPath, 1);
  ASSERT_EQ(StepRead_Topology::NbFacesMadeAhead(), aNbAhead);
  const std::string aPooled = builtText(aPath, 8);
  EXPECT_GT(StepRead_Topology::NbFacesMadeAhead(), aNbAhead);
  EXPECT_EQ(aSerial.find("on other threads"), std::string::npos);
  EXPECT_EQ(aSerial.find(" fail: ") != std::string::npos, aCase.HasMessages)
      << aSerial.substr(aSerial.find(" fail: ") == std::string::npos ? 0 : aSerial.find(" fail: ") - 10, 300);
  // The texts are large: the first difference tells more than both.
  const auto aMismatch = std::mismatch(aSerial.begin(), aSerial.end(), aPooled.begin(), aPooled.end());
  EXPECT_TRUE(aMismatch.first == aSerial.end() && aMismatch.second == aPooled.end())
      << "first difference at byte " << (aMismatch.first - aSerial.begin()) << ": \""
      << std::string(aMismatch.first, aSerial.end()).substr(0, 200) << "\" against \""
      << std::string(aMismatch.second, aPooled.end()).substr(0, 200) << "\"";
  // A break half-way through the faces of the first shell.
  const std::string aBrokenSerial = builtText(aPath, 1, 3);
  EXPECT_EQ(aBrokenSerial, builtText(aPath, 8, 3));
  EXPECT_NE(aBrokenSerial, aSerial);
  // Only the test's own files go: a checkout may itself lie under the
  // temporary folder.
  if (aCase.IsMade)
    std::remove(aPath.c_str());
}

INSTANTIATE_TEST_SUITE_P(StepRead_Topology, StepRead_TopologyAhead, ::testing::ValuesIn(THE_AHEAD_FILES),
                         [](const ::testing::TestParamInfo<AheadFile>& theInfo) { return std::string(theInfo.param.Name); });
