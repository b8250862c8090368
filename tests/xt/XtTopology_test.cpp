#include "XtTestModels.h"

#include <XtControl_ActorRead.h>
#include <XtControl_Controller.h>
#include <XtToGeom_MakeCurve2d.h>
#include <XtToTopoDS_TranslateFace.h>

#include <XtData_Model.h>
#include <XtGeom_Circle.h>
#include <XtGeom_Cylinder.h>
#include <XtTopoDS_Shell.h>
#include <XtGeom_Line.h>
#include <XtGeom_Plane.h>
#include <XtGeom_Point.h>
#include <XtGeom_Transform.h>
#include <XtTopoDS_Assembly.h>
#include <XtTopoDS_Body.h>
#include <XtTopoDS_Edge.h>
#include <XtTopoDS_Face.h>
#include <XtTopoDS_Fin.h>
#include <XtTopoDS_Instance.h>
#include <XtTopoDS_Loop.h>
#include <XtTopoDS_Region.h>
#include <XtTopoDS_Vertex.h>

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp_Domain.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepGProp_Sinert.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <Interface_Check.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Iterator.hxx>
#include <TransferBRep.hxx>
#include <Transfer_MapContainer.hxx>
#include <Transfer_TransientProcess.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
  const double THE_UNSET = -3.14158e13;

  struct XtTopology : public ::testing::Test
  {
    quorvane::handle<XtData_Model> Model = new XtData_Model();
    quorvane::handle<Transfer_TransientProcess> Process = new Transfer_TransientProcess();
    quorvane::handle<Transfer_MapContainer> Map = new Transfer_MapContainer();

    XtTopology()
    {
      // The shape processing of bodies reads the norm's parameters.
      XtControl_Controller::Init();
      Model->Header()->SetSchemaNumber(13006);
      Process->SetModel(Model);
      Process->SetActor(new XtControl_ActorRead());
    }

    bool HasWarning(const quorvane::handle<Standard_Transient>& theEntity) const
    {
      return Process->Check(theEntity)->HasWarnings();
    }
    bool HasFail(const quorvane::handle<Standard_Transient>& theEntity) const
    {
      return Process->Check(theEntity)->HasFailed();
    }
  };

  int count(const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theType)
  {
    TopTools_IndexedMapOfShape aMap;
    TopExp::MapShapes(theShape, theType, aMap);
    return aMap.Extent();
  }

  //! A body that gives a shape: one solid region without shells.
  quorvane::handle<XtTopoDS_Body> plainBody()
  {
    quorvane::handle<XtTopoDS_Body> aBody = new XtTopoDS_Body();
    aBody->region = new XtTopoDS_Region();
    return aBody;
  }

  quorvane::handle<XtTopoDS_Instance> instanceOf(const quorvane::handle<XtData_Object>& thePart,
                                                  const quorvane::handle<XtGeom_Transform>& theTransform)
  {
    quorvane::handle<XtTopoDS_Instance> anInstance = new XtTopoDS_Instance();
    anInstance->part = thePart;
    anInstance->transform = theTransform;
    return anInstance;
  }

  quorvane::handle<XtGeom_Transform> translation(const double theX, const int theNbMatrixValues = 9)
  {
    quorvane::handle<XtGeom_Transform> aTransform = new XtGeom_Transform();
    aTransform->rotation_matrix = new TColStd_HArray1OfReal(1, theNbMatrixValues, 0.0);
    for (int i = 1; i <= theNbMatrixValues; i += 4)
      aTransform->rotation_matrix->SetValue(i, 1.0);
    aTransform->translation_vector = gp_XYZ(theX, 0, 0);
    aTransform->scale = 1.0;
    return aTransform;
  }
}

TEST_F(XtTopology, SquareFaceSharesItsFourVertices)
{
  const XtTestModels::SquareFace aSquare;
  const TopoDS_Shape aFace = XtToTopoDS_TranslateFace::Build(aSquare.Face, Process, Map);
  ASSERT_FALSE(aFace.IsNull());
  EXPECT_EQ(1, count(aFace, TopAbs_WIRE));
  EXPECT_EQ(4, count(aFace, TopAbs_EDGE));
  EXPECT_EQ(4, count(aFace, TopAbs_VERTEX));
  for (const auto& anEdge : aSquare.Edges)
    EXPECT_FALSE(HasFail(anEdge));
  // Asked again: the same face, nothing translated twice.
  EXPECT_TRUE(aFace.IsSame(XtToTopoDS_TranslateFace::Build(aSquare.Face, Process, Map)));
}

// A vertex without a usable point gives no kernel vertex and a warning;
// the face still translates, with the edges that could be made.
TEST_F(XtTopology, VertexWithoutUsablePointIsLeftOut)
{
  const struct
  {
    const char* Name;
    bool HasPoint;
    gp_XYZ Point;
  } THE_ROWS[] = { { "no point", false, gp_XYZ() },
                   { "unset point", true, gp_XYZ(THE_UNSET, THE_UNSET, THE_UNSET) },
                   { "non-finite point", true, gp_XYZ(0.01, std::nan(""), 0) } };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    const XtTestModels::SquareFace aSquare;
    if (aRow.HasPoint)
      quorvane::handle<XtGeom_Point>::DownCast(aSquare.Vertices[2]->point)->pvec = aRow.Point;
    else
      aSquare.Vertices[2]->point.Nullify();
    quorvane::handle<Transfer_TransientProcess> aProcess = new Transfer_TransientProcess();
    aProcess->SetModel(Model);
    const TopoDS_Shape aFace = XtToTopoDS_TranslateFace::Build(aSquare.Face, aProcess, Map);
    ASSERT_FALSE(aFace.IsNull());
    EXPECT_TRUE(aProcess->Check(aSquare.Vertices[2])->HasWarnings());
    EXPECT_TRUE(TransferBRep::ShapeResult(aProcess, aSquare.Vertices[2]).IsNull());
    // The edges away from that vertex are whole.
    EXPECT_FALSE(TransferBRep::ShapeResult(aProcess, aSquare.Edges[0]).IsNull());
    EXPECT_FALSE(TransferBRep::ShapeResult(aProcess, aSquare.Edges[3]).IsNull());
    EXPECT_EQ(3, count(aFace, TopAbs_VERTEX));
  }
}

// A fin with an edge but no partner knows no start vertex: a warning, and
// the rest of the loop translates.
TEST_F(XtTopology, FinWithoutPartnerIsWarned)
{
  const XtTestModels::SquareFace aSquare;
  aSquare.Fins[0]->other.Nullify();
  const TopoDS_Shape aFace = XtToTopoDS_TranslateFace::Build(aSquare.Face, Process, Map);
  ASSERT_FALSE(aFace.IsNull());
  EXPECT_TRUE(HasWarning(aSquare.Fins[0]));
  for (int i = 1; i < 4; ++i)
    EXPECT_FALSE(TransferBRep::ShapeResult(Process, aSquare.Edges[i]).IsNull()) << i;
}

// Chains that come back on themselves end: a loop chain closing on its
// first loop gives one wire, a fin ring closing early gives what it met.
TEST_F(XtTopology, ClosedChainsEnd)
{
  const XtTestModels::SquareFace aSquare;
  aSquare.Loop->next = aSquare.Loop;
  aSquare.Fins[1]->forward = aSquare.Fins[0];
  const TopoDS_Shape aFace = XtToTopoDS_TranslateFace::Build(aSquare.Face, Process, Map);
  ASSERT_FALSE(aFace.IsNull());
  EXPECT_EQ(1, count(aFace, TopAbs_WIRE));
  EXPECT_EQ(2, count(aFace, TopAbs_EDGE));

  quorvane::handle<XtTopoDS_Body> aBody = plainBody();
  quorvane::handle<XtTopoDS_Region> aRegion = quorvane::handle<XtTopoDS_Region>::DownCast(aBody->region);
  aRegion->next = aRegion;
  const quorvane::handle<Transfer_Binder> aBinder = Process->Transferring(aBody);
  ASSERT_FALSE(aBinder.IsNull());
  int aNbMembers = 0;
  for (TopoDS_Iterator anIt(TransferBRep::ShapeResult(aBinder)); anIt.More(); anIt.Next())
    ++aNbMembers;
  EXPECT_EQ(1, aNbMembers);
  aRegion->ClearPointers();
}

// One body placed by three instances: translated once, placed by each
// placement; a placement the kernel refuses drops that instance only.
TEST_F(XtTopology, InstancesShareTheirPartAndFailAlone)
{
  const quorvane::handle<XtTopoDS_Body> aBody = plainBody();
  quorvane::handle<XtTopoDS_Assembly> anAssembly = new XtTopoDS_Assembly();
  const quorvane::handle<XtTopoDS_Instance> aPlaced = instanceOf(aBody, translation(0.01));
  const quorvane::handle<XtTopoDS_Instance> aBroken = instanceOf(aBody, translation(0.02, 5));
  const quorvane::handle<XtTopoDS_Instance> aPlain = instanceOf(aBody, nullptr);
  anAssembly->sub_instance = aPlaced;
  aPlaced->next_in_part = aBroken;
  aBroken->next_in_part = aPlain;
  const quorvane::handle<Transfer_Binder> aBinder = Process->Transferring(anAssembly);
  ASSERT_FALSE(aBinder.IsNull());
  std::vector<TopoDS_Shape> aMembers;
  for (TopoDS_Iterator anIt(TransferBRep::ShapeResult(aBinder)); anIt.More(); anIt.Next())
    aMembers.push_back(anIt.Value());
  ASSERT_EQ(2u, aMembers.size());
  EXPECT_TRUE(aMembers[0].IsPartner(aMembers[1]));
  EXPECT_NEAR(10.0, aMembers[0].Location().Transformation().TranslationPart().X(), 1.0e-9);
  EXPECT_TRUE(aMembers[1].Location().IsIdentity());
  EXPECT_TRUE(HasFail(aBroken));
}

// An assembly that places itself, directly or through another, and
// assemblies nested too deeply are fails, not endless recursion.
TEST_F(XtTopology, CyclicAndDeepAssembliesFail)
{
  quorvane::handle<XtTopoDS_Assembly> aSelf = new XtTopoDS_Assembly();
  const quorvane::handle<XtTopoDS_Instance> aSelfInstance = instanceOf(aSelf, nullptr);
  aSelf->sub_instance = aSelfInstance;
  EXPECT_TRUE(TransferBRep::ShapeResult(Process->Transferring(aSelf)).IsNull());
  EXPECT_TRUE(HasFail(aSelfInstance));
  // The cycles are let go, so that the assemblies go with the test.
  aSelfInstance->ClearPointers();

  quorvane::handle<XtTopoDS_Assembly> aFirst = new XtTopoDS_Assembly();
  quorvane::handle<XtTopoDS_Assembly> aSecond = new XtTopoDS_Assembly();
  aFirst->sub_instance = instanceOf(aSecond, nullptr);
  aSecond->sub_instance = instanceOf(aFirst, nullptr);
  EXPECT_TRUE(TransferBRep::ShapeResult(Process->Transferring(aFirst)).IsNull());
  aFirst->sub_instance->ClearPointers();

  const int aDepth = XtControl_ActorRead::THE_MAX_NESTING + 6;
  std::vector<quorvane::handle<XtTopoDS_Assembly>> aChain;
  for (int i = 0; i < aDepth; ++i)
    aChain.push_back(new XtTopoDS_Assembly());
  for (int i = 0; i + 1 < aDepth; ++i)
    aChain[i]->sub_instance = instanceOf(aChain[i + 1], nullptr);
  aChain.back()->sub_instance = instanceOf(plainBody(), nullptr);
  EXPECT_TRUE(TransferBRep::ShapeResult(Process->Transferring(aChain.front())).IsNull());
  EXPECT_TRUE(HasFail(aChain[XtControl_ActorRead::THE_MAX_NESTING]));
  // Within the limit, the same chain places its body.
  quorvane::handle<Transfer_TransientProcess> aFresh = new Transfer_TransientProcess();
  aFresh->SetModel(Model);
  aFresh->SetActor(new XtControl_ActorRead());
  const quorvane::handle<Transfer_Binder> aBinder =
    aFresh->Transferring(aChain[aDepth - XtControl_ActorRead::THE_MAX_NESTING]);
  ASSERT_FALSE(aBinder.IsNull());
  EXPECT_FALSE(TransferBRep::ShapeResult(aBinder).IsNull());
}

// A fin that runs against its edge puts a reversed copy of its curve on
// the face: the curve the cache keeps for the SP-curve keeps its direction.
TEST_F(XtTopology, FinCurveIsReversedAsACopy)
{
  const XtTestModels::SquareFace aSquare;
  // The first edge's line runs from the second corner to the first.
  const quorvane::handle<XtGeom_Line> aLine = quorvane::handle<XtGeom_Line>::DownCast(aSquare.Edges[0]->curve);
  aLine->pvec = gp_XYZ(0.01, 0, 0);
  aLine->direction = gp_XYZ(-1, 0, 0);
  aLine->sense = '-';
  const quorvane::handle<XtGeom_SPCurve> aCurve =
    XtTestModels::Segment(aSquare.Face->surface, gp_XY(0, 0), gp_XY(0.01, 0));
  aSquare.Fins[0]->curve = aCurve;
  const TopoDS_Shape aFace = XtToTopoDS_TranslateFace::Build(aSquare.Face, Process, Map);
  ASSERT_FALSE(aFace.IsNull());
  const quorvane::handle<Geom2d_Curve> aCached = XtToGeom_MakeCurve2d::Build(aCurve, Process, Map);
  ASSERT_FALSE(aCached.IsNull());
  EXPECT_TRUE(aCached->Value(aCached->FirstParameter()).IsEqual(gp_Pnt2d(0, 0), 1.0e-12));
  // On the face the pcurve runs with the edge's line, in document units.
  const TopoDS_Edge anEdge = TopoDS::Edge(TransferBRep::ShapeResult(Process, aSquare.Edges[0]));
  double aFirst = 0.0, aLast = 0.0;
  const quorvane::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface(anEdge, TopoDS::Face(aFace), aFirst, aLast);
  ASSERT_FALSE(aPCurve.IsNull());
  EXPECT_TRUE(aPCurve->Value(aFirst).IsEqual(gp_Pnt2d(10, 0), 1.0e-9));
  EXPECT_TRUE(aPCurve->Value(aLast).IsEqual(gp_Pnt2d(0, 0), 1.0e-9));
}

// Two fins of an edge without 3D curve, each with a curve on a plane that
// cannot be made, ask each other once: no endless recursion, a fail.
TEST_F(XtTopology, PartnerFinsAskEachOtherOnce)
{
  const XtTestModels::SquareFace aSquare;
  aSquare.Edges[0]->curve.Nullify();
  const quorvane::handle<XtGeom_SPCurve> aBroken =
    XtTestModels::Segment(aSquare.Face->surface, gp_XY(0, 0), gp_XY(0.01, 0), 0);
  aSquare.Fins[0]->curve = aBroken;
  aSquare.Partners[0]->curve =
    XtTestModels::Segment(aSquare.Face->surface, gp_XY(0.01, 0), gp_XY(0, 0), 0);
  const TopoDS_Shape aFace = XtToTopoDS_TranslateFace::Build(aSquare.Face, Process, Map);
  ASSERT_FALSE(aFace.IsNull());
  EXPECT_TRUE(TransferBRep::ShapeResult(Process, aSquare.Edges[0]).IsNull());
  EXPECT_TRUE(HasFail(aBroken));
  EXPECT_TRUE(HasFail(aSquare.Loop));
  EXPECT_EQ(3, count(aFace, TopAbs_EDGE));
}

// A cylinder face bounded by two circle edges without vertices, as XT
// stores a tube: the shape processing completes what the file leaves out
// (the pcurves, the seam, one vertex per closed edge) and the face is
// valid, with the tube's area.
TEST_F(XtTopology, VertexlessTubeIsCompletedByProcessing)
{
  quorvane::handle<XtGeom_Cylinder> aCylinder = new XtGeom_Cylinder();
  aCylinder->axis = gp_XYZ(0, 0, 1);
  aCylinder->x_axis = gp_XYZ(1, 0, 0);
  aCylinder->radius = 0.01;
  quorvane::handle<XtTopoDS_Face> aFace = new XtTopoDS_Face();
  aFace->surface = aCylinder;
  // The entities point at one another: their references are dropped when
  // the test ends, so that they go with it.
  struct Release
  {
    std::vector<quorvane::handle<XtData_Object>> Objects;
    ~Release()
    {
      for (const auto& anObject : Objects)
        anObject->ClearPointers();
    }
  } aRelease;
  aRelease.Objects.push_back(aFace);
  quorvane::handle<XtTopoDS_Loop> aPrevious;
  for (const double aHeight : { 0.0, 0.02 })
  {
    quorvane::handle<XtGeom_Circle> aCircle = new XtGeom_Circle();
    aCircle->centre = gp_XYZ(0, 0, aHeight);
    aCircle->normal = gp_XYZ(0, 0, 1);
    aCircle->x_axis = gp_XYZ(1, 0, 0);
    aCircle->radius = 0.01;
    quorvane::handle<XtTopoDS_Edge> anEdge = new XtTopoDS_Edge();
    anEdge->curve = aCircle;
    quorvane::handle<XtTopoDS_Loop> aLoop = new XtTopoDS_Loop();
    quorvane::handle<XtTopoDS_Fin> aFin = new XtTopoDS_Fin();
    quorvane::handle<XtTopoDS_Fin> aPartner = new XtTopoDS_Fin();
    // The face lies above the lower circle and below the upper one.
    aFin->sense = aHeight == 0.0 ? '+' : '-';
    aPartner->sense = aHeight == 0.0 ? '-' : '+';
    aFin->edge = anEdge;
    aFin->loop = aLoop;
    aFin->forward = aFin;
    aFin->other = aPartner;
    aPartner->edge = anEdge;
    aPartner->other = aFin;
    anEdge->halfedge = aFin;
    aLoop->halfedge = aFin;
    aLoop->face = aFace;
    aRelease.Objects.insert(aRelease.Objects.end(), { anEdge, aLoop, aFin, aPartner });
    if (aPrevious.IsNull())
      aFace->loop = aLoop;
    else
      aPrevious->next = aLoop;
    aPrevious = aLoop;
  }
  quorvane::handle<XtTopoDS_Shell> aShell = new XtTopoDS_Shell();
  aShell->face = aFace;
  quorvane::handle<XtTopoDS_Body> aBody = new XtTopoDS_Body();
  quorvane::handle<XtTopoDS_Region> aRegion = new XtTopoDS_Region();
  aRegion->type = 'V';
  aRegion->shell = aShell;
  aBody->region = aRegion;
  aRelease.Objects.insert(aRelease.Objects.end(), { aShell, aBody, aRegion });
  const TopoDS_Shape aShape = TransferBRep::ShapeResult(Process->Transferring(aBody));
  ASSERT_FALSE(aShape.IsNull());
  // The face is valid; its shell, a tube, is open.
  TopExp_Explorer anExp(aShape, TopAbs_FACE);
  ASSERT_TRUE(anExp.More());
  EXPECT_TRUE(BRepCheck_Analyzer(anExp.Current()).IsValid());
  EXPECT_EQ(1, count(aShape, TopAbs_FACE));
  EXPECT_EQ(3, count(aShape, TopAbs_EDGE));
  EXPECT_EQ(2, count(aShape, TopAbs_VERTEX));
  BRepGProp_Face aProps(TopoDS::Face(anExp.Current()));
  BRepGProp_Domain aDomain;
  aDomain.Init(TopoDS::Face(anExp.Current()));
  const double anArea = 2.0 * M_PI * 10.0 * 20.0;
  EXPECT_NEAR(anArea, BRepGProp_Sinert(aProps, aDomain, gp_Pnt()).Mass(), 1.0e-6 * anArea);
}
