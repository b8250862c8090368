// The shape processing of the exchange translators: the broken shapes of
// tests/data/heal come out valid, with their geometry and a watertight mesh
// of the right volume; valid shapes keep their TShapes; the history follows
// the replacements into transfer results; unknown sequences, failures and
// stops leave the input as it was; tolerances stay under the maximum.

#include <BRepCheck_Analyzer.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom2d_Line.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>
#include <Message_ProgressIndicator.hxx>
#include <Poly_Triangulation.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <ShapeBuild_Edge.hxx>
#include <ShapeBuild_ReShape.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <Transfer_FinderProcess.hxx>
#include <Transfer_TransientProcess.hxx>
#include <TransferBRep.hxx>
#include <TransferBRep_ShapeBinder.hxx>
#include <TransferBRep_ShapeMapper.hxx>
#include <XSAlgo.hxx>
#include <XSAlgo_AlgoContainer.hxx>

#include "../Algorithms/FaceAreas.hxx"
#include "../Algorithms/HealTestTools.hxx"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

using HealTestTools::ReadFixture;

namespace
{
  TopoDS_Shape process(const TopoDS_Shape& theShape, const char* theSequence,
                       quorvane::handle<Standard_Transient>& theInfo, const Standard_Real theMaxTol = 1.0,
                       const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr)
  {
    XSAlgo::Init();
    return XSAlgo::AlgoContainer()->ProcessShape(theShape, 1.0e-7, theMaxTol, "read.xt.resource.name", theSequence,
                                                 theInfo, theProgress);
  }

  TopoDS_Shape process(const TopoDS_Shape& theShape, const char* theSequence)
  {
    quorvane::handle<Standard_Transient> anInfo;
    return process(theShape, theSequence, anInfo);
  }

  bool isValid(const TopoDS_Shape& theShape)
  {
    const BRepCheck_Analyzer aCheck(theShape);
    for (NCollection_Vector<BRepCheck_Analyzer::Fault>::Iterator anIt(aCheck.Faults()); anIt.More(); anIt.Next())
      ADD_FAILURE() << "fault " << int(anIt.Value().Status) << " on a shape of type "
                    << int(anIt.Value().Shape.ShapeType());
    return aCheck.IsValid();
  }

  //! Writes the faces' triangles (turned with their faces) as binary STL.
  bool writeStl(const TopoDS_Shape& theShape, const std::string& thePath)
  {
    std::string aBody;
    std::uint32_t aCount = 0;
    for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
    {
      const TopoDS_Face& aFace = TopoDS::Face(anExp.Current());
      TopLoc_Location aLoc;
      const quorvane::handle<Poly_Triangulation>& aMesh = BRep_Tool::Triangulation(aFace, aLoc);
      if (aMesh.IsNull())
        return false;
      for (Standard_Integer t = 1; t <= aMesh->NbTriangles(); ++t)
      {
        Standard_Integer n[3];
        aMesh->Triangle(t).Get(n[0], n[1], n[2]);
        if (aFace.Orientation() == TopAbs_REVERSED)
          std::swap(n[1], n[2]);
        gp_Pnt aP[3];
        for (int k = 0; k < 3; ++k)
          aP[k] = aMesh->Node(n[k]).Transformed(aLoc.Transformation());
        // admesh takes the volume from the facets' normals.
        gp_Vec aNormal = gp_Vec(aP[0], aP[1]).Crossed(gp_Vec(aP[0], aP[2]));
        if (aNormal.Magnitude() > 0.0)
          aNormal.Normalize();
        float aFacet[12] = {float(aNormal.X()), float(aNormal.Y()), float(aNormal.Z())};
        for (int k = 0; k < 3; ++k)
        {
          aFacet[3 + 3 * k] = float(aP[k].X());
          aFacet[4 + 3 * k] = float(aP[k].Y());
          aFacet[5 + 3 * k] = float(aP[k].Z());
        }
        aBody.append(reinterpret_cast<const char*>(aFacet), sizeof(aFacet));
        aBody.append(2, '\0');
        ++aCount;
      }
    }
    std::ofstream aFile(thePath, std::ios::binary);
    aFile << std::string(80, ' ');
    aFile.write(reinterpret_cast<const char*>(&aCount), 4);
    aFile << aBody;
    return aFile.good() && aCount > 0;
  }

  //! Counts the warnings sent while it is installed.
  class WarningCounter : public Message_Printer
  {
  public:
    WarningCounter() { Message::DefaultMessenger()->AddPrinter(this); }
    ~WarningCounter() override = default;
    void Detach() { Message::DefaultMessenger()->RemovePrinter(this); }
    void Send(const TCollection_ExtendedString&, const Message_Gravity theGravity,
              const Standard_Boolean) const override
    {
      if (theGravity == Message_Warning)
        ++myCount;
    }
    int Count() const { return myCount; }

  private:
    mutable int myCount = 0;
  };

  //! Fails (throws) at its first move, or asks to stop.
  class FailingProgress : public Message_ProgressIndicator
  {
  public:
    explicit FailingProgress(const bool theToStop) : myToStop(theToStop) {}
    Standard_Boolean UserBreak() override { return myToStop; }
    Standard_Boolean Show(const Standard_Boolean) override
    {
      if (!myToStop)
        throw Standard_Failure("the display went away");
      return Standard_True;
    }

  private:
    bool myToStop;
  };

  class Entity : public Standard_Transient
  {
  };

  Standard_Real maxTolerance(const TopoDS_Shape& theShape)
  {
    Standard_Real aMax = 0.0;
    for (TopExp_Explorer anExp(theShape, TopAbs_VERTEX); anExp.More(); anExp.Next())
      aMax = std::max(aMax, BRep_Tool::Tolerance(TopoDS::Vertex(anExp.Current())));
    for (TopExp_Explorer anExp(theShape, TopAbs_EDGE); anExp.More(); anExp.Next())
      aMax = std::max(aMax, BRep_Tool::Tolerance(TopoDS::Edge(anExp.Current())));
    return aMax;
  }

  void translateEdgePCurve(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, const gp_Vec2d& theShift)
  {
    Standard_Real aFirst = 0.0, aLast = 0.0;
    const TopoDS_Edge aForward = TopoDS::Edge(theEdge.Oriented(TopAbs_FORWARD));
    const quorvane::handle<Geom2d_Curve> aC1 = BRep_Tool::CurveOnSurface(aForward, theFace, aFirst, aLast);
    const quorvane::handle<Geom2d_Curve> aC2 =
      BRep_Tool::CurveOnSurface(TopoDS::Edge(theEdge.Oriented(TopAbs_REVERSED)), theFace, aFirst, aLast);
    const auto aMoved = [&](const quorvane::handle<Geom2d_Curve>& c) {
      return quorvane::handle<Geom2d_Curve>::DownCast(c->Translated(theShift));
    };
    BRep_Builder aBuilder;
    if (aC1 != aC2)
      aBuilder.UpdateEdge(aForward, aMoved(aC1), aMoved(aC2), theFace, BRep_Tool::Tolerance(theEdge));
    else
      aBuilder.UpdateEdge(aForward, aMoved(aC1), theFace, BRep_Tool::Tolerance(theEdge));
    aBuilder.Range(aForward, theFace, aFirst, aLast);
  }

  struct NamedShape
  {
    const char* Name;
    TopoDS_Shape Shape;
  };

  //! New sound solids: a box, a cylinder (a seam) and a sphere (poles).
  std::vector<NamedShape> solids()
  {
    return {{"box", BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape()},
            {"cylinder", BRepPrimAPI_MakeCylinder(2.0, 5.0).Shape()},
            {"sphere", BRepPrimAPI_MakeSphere(3.0).Shape()}};
  }

  TopoDS_Face lateralFace(const TopoDS_Shape& theCylinder)
  {
    for (TopExp_Explorer anExp(theCylinder, TopAbs_FACE); anExp.More(); anExp.Next())
      if (BRep_Tool::Surface(TopoDS::Face(anExp.Current()))->IsUPeriodic())
        return TopoDS::Face(anExp.Current());
    return TopoDS_Face();
  }
}

TEST(XSAlgo_AlgoContainer, BrokenShapesComeOutValidAndWatertight)
{
  const struct
  {
    const char* Name;
    double Area;
    double Volume; //!< NaN for an open sheet
  } aCases[] = {
    {"reversed_face", 2200.0, 6000.0},
    {"shuffled_wire", 2200.0, 6000.0},
    {"wire_gap", 2200.0, 6000.0},
    {"small_edge", 2200.0, 6000.0},
    {"no_pcurves", 2200.0, 6000.0},
    {"not_same_parameter", 2200.0, 6000.0},
    {"sphere_without_degenerated", 100.0 * M_PI, 500.0 * M_PI / 3.0},
    {"cylinder_without_seam", 28.0 * M_PI, 20.0 * M_PI},
    {"counter_clockwise_hole", 91.0, NAN},
  };
  const Standard_Real aDeflection = 0.02;
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const TopoDS_Shape aBroken = ReadFixture(aCase.Name);
    ASSERT_FALSE(aBroken.IsNull());
    ASSERT_FALSE(BRepCheck_Analyzer(aBroken).IsValid());
    quorvane::handle<Standard_Transient> anInfo;
    const TopoDS_Shape aFixed = process(aBroken, "FromXT", anInfo);
    ASSERT_FALSE(aFixed.IsNull());
    EXPECT_TRUE(isValid(aFixed));
    EXPECT_NEAR(FaceAreas(aFixed), aCase.Area, aCase.Area * 1.0e-7);
    EXPECT_LE(maxTolerance(aFixed), 1.0);
    if (std::isnan(aCase.Volume))
      continue;
    BRepMesh_IncrementalMesh(aFixed, aDeflection);
    const std::string aPath = testing::TempDir() + "/xsalgo_" + aCase.Name + ".stl";
    ASSERT_TRUE(writeStl(aFixed, aPath));
    const HealTestTools::AdmeshFacts aFacts = HealTestTools::Admesh(aPath);
    std::remove(aPath.c_str());
    if (aFacts.Disconnected < 0)
    {
      ADD_FAILURE() << "admesh could not judge the mesh";
      continue;
    }
    EXPECT_EQ(aFacts.Disconnected, 0);
    EXPECT_NEAR(aFacts.Volume, aCase.Volume, aCase.Area * aDeflection);
  }
}

TEST(XSAlgo_AlgoContainer, ValidShapesKeepTheirTShapes)
{
  TopoDS_Compound aPair;
  BRep_Builder().MakeCompound(aPair);
  const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(1.0, 2.0, 3.0).Shape();
  BRep_Builder().Add(aPair, aBox);
  gp_Trsf aMove;
  aMove.SetTranslation(gp_Vec(10.0, 0.0, 0.0));
  BRep_Builder().Add(aPair, aBox.Moved(TopLoc_Location(aMove)));
  std::vector<NamedShape> aCases = solids();
  aCases.push_back({"box placed twice", aPair});
  aCases.push_back({"square with its hole mended", process(ReadFixture("counter_clockwise_hole"), "FromXT")});
  for (const auto& aCase : aCases)
    for (const char* aSequence : {"FromXT", "FromSAT", "FromDXF", "ToSAT", "ToDXF"})
    {
      SCOPED_TRACE(std::string(aCase.Name) + " " + aSequence);
      quorvane::handle<Standard_Transient> anInfo;
      const TopoDS_Shape aResult = process(aCase.Shape, aSequence, anInfo);
      EXPECT_TRUE(aResult.IsEqual(aCase.Shape));
      const auto aHistory = quorvane::handle<ShapeBuild_ReShape>::DownCast(anInfo);
      ASSERT_FALSE(aHistory.IsNull());
      EXPECT_TRUE(aHistory->History().IsEmpty());
    }
}

TEST(XSAlgo_AlgoContainer, SequenceNamedByParameterOrDirectly)
{
  const TopoDS_Shape aShuffled = ReadFixture("shuffled_wire");
  Interface_Static::Init("XSTEP", "test.xsalgo.sequence", 't', "FromSAT");
  Interface_Static::Init("XSTEP", "test.xsalgo.nonsense", 't', "FromNowhere");
  WarningCounter* aWarnings = new WarningCounter();
  const quorvane::handle<Message_Printer> aKeep = aWarnings;
  EXPECT_TRUE(BRepCheck_Analyzer(process(aShuffled, "test.xsalgo.sequence")).IsValid());
  EXPECT_TRUE(BRepCheck_Analyzer(process(aShuffled, "FromDXF")).IsValid());
  EXPECT_EQ(aWarnings->Count(), 0);

  // An unknown name, given as a parameter's value or directly: the shape
  // as it was, an empty history and one warning each time.
  for (const char* aName : {"test.xsalgo.nonsense", "FromMars"})
  {
    quorvane::handle<Standard_Transient> anInfo;
    const int aBefore = aWarnings->Count();
    EXPECT_TRUE(process(aShuffled, aName, anInfo).IsEqual(aShuffled)) << aName;
    EXPECT_EQ(aWarnings->Count(), aBefore + 1) << aName;
    EXPECT_TRUE(quorvane::handle<ShapeBuild_ReShape>::DownCast(anInfo)->History().IsEmpty());
  }
  aWarnings->Detach();
}

TEST(XSAlgo_AlgoContainer, FailureOrStopGivesTheInputBack)
{
  for (const bool isStop : {false, true})
  {
    SCOPED_TRACE(isStop ? "stop" : "failure");
    const TopoDS_Shape aGap = ReadFixture("wire_gap");
    quorvane::handle<Standard_Transient> anInfo;
    const TopoDS_Shape aResult = process(aGap, "FromXT", anInfo, 1.0, new FailingProgress(isStop));
    EXPECT_TRUE(aResult.IsEqual(aGap));
    EXPECT_TRUE(quorvane::handle<ShapeBuild_ReShape>::DownCast(anInfo)->History().IsEmpty());
    EXPECT_FALSE(BRepCheck_Analyzer(aResult).IsValid());
  }
}

TEST(XSAlgo_AlgoContainer, HistoryFollowsIntoTransferResults)
{
  const TopoDS_Shape aGap = ReadFixture("wire_gap");
  TopTools_IndexedMapOfShape aFaces;
  TopExp::MapShapes(aGap, TopAbs_FACE, aFaces);
  ASSERT_EQ(aFaces.Extent(), 6);

  quorvane::handle<Transfer_TransientProcess> aProcess = new Transfer_TransientProcess();
  const quorvane::handle<Standard_Transient> anEarly = new Entity(), aShell = new Entity(), aGapFace = new Entity(),
                                             anOther = new Entity();
  TransferBRep::SetShapeResult(aProcess, anEarly, aGap);
  const Standard_Integer aStart = aProcess->NbMapped() + 1;
  TransferBRep::SetShapeResult(aProcess, aShell, aGap);
  TransferBRep::SetShapeResult(aProcess, aGapFace, aFaces(2).Reversed());
  TransferBRep::SetShapeResult(aProcess, anOther, aFaces(4));

  quorvane::handle<Standard_Transient> anInfo;
  const TopoDS_Shape aFixed = process(aGap, "FromXT", anInfo);
  ASSERT_TRUE(isValid(aFixed));
  XSAlgo::AlgoContainer()->MergeTransferInfo(aProcess, anInfo, aStart);

  TopTools_IndexedMapOfShape aFixedFaces;
  TopExp::MapShapes(aFixed, TopAbs_FACE, aFixedFaces);
  EXPECT_TRUE(TransferBRep::ShapeResult(aProcess, anEarly).IsEqual(aGap)); // before the first item
  EXPECT_TRUE(TransferBRep::ShapeResult(aProcess, aShell).IsEqual(aFixed));
  const TopoDS_Shape aNewFace = TransferBRep::ShapeResult(aProcess, aGapFace);
  EXPECT_FALSE(aNewFace.IsSame(aFaces(2)));
  EXPECT_TRUE(aFixedFaces.Contains(aNewFace));
  EXPECT_EQ(aNewFace.Orientation(), TopAbs::Reverse(aFaces(2).Orientation()));
  EXPECT_TRUE(aFixedFaces.Contains(TransferBRep::ShapeResult(aProcess, anOther)));

  // Writing: a shape given to the transfer finds the result of what it became.
  quorvane::handle<Transfer_FinderProcess> aWriter = new Transfer_FinderProcess();
  const quorvane::handle<Transfer_Binder> aWritten = new TransferBRep_ShapeBinder(aFixed);
  aWriter->Bind(TransferBRep::ShapeMapper(aWriter, aFixed), aWritten);
  ASSERT_TRUE(TransferBRep::ResultFromShape(aWriter, aGap).IsNull());
  XSAlgo::AlgoContainer()->MergeTransferInfo(aWriter, anInfo);
  EXPECT_EQ(TransferBRep::ResultFromShape(aWriter, aGap), aWritten);
}

TEST(XSAlgo_AlgoContainer, TolerancesStayUnderTheMaximum)
{
  // A vertex far too loose is brought down; a gap that would need more
  // than the maximum is left open.
  const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape();
  BRep_Builder().UpdateVertex(TopoDS::Vertex(TopExp_Explorer(aBox, TopAbs_VERTEX).Current()), 5.0);
  for (const char* aSequence : {"FromXT", "ToSAT"})
  {
    quorvane::handle<Standard_Transient> anInfo;
    const TopoDS_Shape aResult = process(aBox, aSequence, anInfo, 0.5);
    EXPECT_LE(maxTolerance(aResult), 0.5) << aSequence;
  }
  const TopoDS_Shape aGap = ReadFixture("wire_gap");
  quorvane::handle<Standard_Transient> anInfo;
  const TopoDS_Shape aResult = process(aGap, "FromXT", anInfo, 1.0e-6);
  EXPECT_LE(maxTolerance(aResult), 1.0e-6);
  EXPECT_FALSE(BRepCheck_Analyzer(aResult).IsValid());

  // Writing makes edges same-parameter.
  EXPECT_TRUE(isValid(process(ReadFixture("not_same_parameter"), "ToDXF")));
}

TEST(XSAlgo_AlgoContainer, ReadSequencesRestoreRemovedPCurves)
{
  for (const NamedShape& aCase : solids())
  {
    SCOPED_TRACE(aCase.Name);
    // Every pcurve an edge can be given back: those of edges with a 3D curve.
    for (TopExp_Explorer aFaces(aCase.Shape, TopAbs_FACE); aFaces.More(); aFaces.Next())
      for (TopExp_Explorer anEdges(aFaces.Current(), TopAbs_EDGE); anEdges.More(); anEdges.Next())
        if (!BRep_Tool::Degenerated(TopoDS::Edge(anEdges.Current())))
          ShapeBuild_Edge::RemovePCurve(TopoDS::Edge(anEdges.Current()), TopoDS::Face(aFaces.Current()));
    ASSERT_FALSE(BRepCheck_Analyzer(aCase.Shape).IsValid());
    const TopoDS_Shape aResult = process(aCase.Shape, "FromSAT");
    EXPECT_TRUE(isValid(aResult));
    for (TopExp_Explorer aFaces(aResult, TopAbs_FACE); aFaces.More(); aFaces.Next())
      for (TopExp_Explorer anEdges(aFaces.Current(), TopAbs_EDGE); anEdges.More(); anEdges.Next())
        EXPECT_TRUE(ShapeAnalysis_Edge::HasPCurve(TopoDS::Edge(anEdges.Current()), TopoDS::Face(aFaces.Current())));
  }
}

TEST(XSAlgo_AlgoContainer, CheckPCurveBringsPCurvesBackToTheirEdge)
{
  const quorvane::handle<XSAlgo_AlgoContainer> aContainer = XSAlgo::AlgoContainer();
  const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder(2.0, 5.0).Shape();
  const TopoDS_Face aFace = lateralFace(aCylinder);
  ASSERT_FALSE(aFace.IsNull());
  TopoDS_Edge aSeam, aCircle;
  for (TopExp_Explorer anExp(aFace, TopAbs_EDGE); anExp.More(); anExp.Next())
  {
    const TopoDS_Edge& anEdge = TopoDS::Edge(anExp.Current());
    (ShapeAnalysis_Edge::IsSeam(anEdge, aFace) ? aSeam : aCircle) = anEdge;
  }
  ASSERT_FALSE(aSeam.IsNull());
  ASSERT_FALSE(aCircle.IsNull());
  EXPECT_FALSE(aContainer->CheckPCurve(aCircle, aFace, 1.0e-7, Standard_False));
  EXPECT_FALSE(aContainer->CheckPCurve(aSeam, aFace, 1.0e-7, Standard_True));

  const struct
  {
    const char* Name;
    TopoDS_Edge Edge;
    bool IsSeam;
    gp_Vec2d Shift;
  } aCases[] = {
    {"circle two periods away", aCircle, false, gp_Vec2d(4.0 * M_PI, 0.0)},
    {"seam a period back", aSeam, true, gp_Vec2d(-2.0 * M_PI, 0.0)},
    {"circle lifted off its vertices", aCircle, false, gp_Vec2d(0.0, 1.5)},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    translateEdgePCurve(aCase.Edge, aFace, aCase.Shift);
    ASSERT_FALSE(BRepCheck_Analyzer(aCylinder).IsValid());
    EXPECT_TRUE(aContainer->CheckPCurve(aCase.Edge, aFace, 1.0e-7, aCase.IsSeam));
    EXPECT_TRUE(isValid(aCylinder));
    EXPECT_EQ(ShapeAnalysis_Edge::IsSeam(aCase.Edge, aFace), aCase.IsSeam);
    EXPECT_FALSE(aContainer->CheckPCurve(aCase.Edge, aFace, 1.0e-7, aCase.IsSeam));
  }
}

TEST(XSAlgo_AlgoContainer, BrokenFilesNeitherCrashNorLoseTheShape)
{
  // The fuzzing corpus of the healing tools, in the ordinary suite.
  const std::string aFolder = std::string(ZELVORA_HEAL_DATA) + "/../corpus/brep_heal";
  int aNbRead = 0;
  for (const char* aName : {"bad_triangle", "empty", "geometry_degree", "gprop_long_periodic_range",
                            "huge_entity_count", "location_self_reference", "vertex_far_out", "heal_wire_gap",
                            "heal_small_edge", "heal_cylinder_without_seam", "heal_sphere_without_degenerated",
                            "periodic_range_far_out"})
  {
    SCOPED_TRACE(aName);
    TopoDS_Shape aShape;
    if (!BRepTools::Read(aShape, (aFolder + "/" + aName + ".brep").c_str(), BRep_Builder()) || aShape.IsNull())
      continue;
    ++aNbRead;
    for (const char* aSequence : {"FromXT", "ToSAT"})
    {
      quorvane::handle<Standard_Transient> anInfo;
      EXPECT_FALSE(process(aShape, aSequence, anInfo).IsNull()) << aSequence;
      EXPECT_FALSE(anInfo.IsNull());
    }
  }
  EXPECT_GE(aNbRead, 4);
}
