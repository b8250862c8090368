#include "XtShapeChecks.h"
#include "XtTestModels.h"

#include <XtControl_ActorRead.h>
#include <XtControl_Controller.h>
#include <XtToGeom_MakeCurve2d.h>
#include <XtToTopoDS_TranslateFace.h>
#include <XtToTopoDS_TranslateShell.h>

#include <XtData_Model.h>
#include <XtGeom_Circle.h>
#include <XtGeom_Cylinder.h>
#include <XtTopoDS_Shell.h>
#include <XtGeom_Line.h>
#include <XtGeom_Plane.h>
#include <XtGeom_Point.h>
#include <XtGeom_Sphere.h>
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
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Standard_Failure.hxx>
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

using XtShapeChecks::Count;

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
  EXPECT_EQ(1, Count(aFace, TopAbs_WIRE));
  EXPECT_EQ(4, Count(aFace, TopAbs_EDGE));
  EXPECT_EQ(4, Count(aFace, TopAbs_VERTEX));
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
    EXPECT_EQ(3, Count(aFace, TopAbs_VERTEX));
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
  EXPECT_EQ(1, Count(aFace, TopAbs_WIRE));
  EXPECT_EQ(2, Count(aFace, TopAbs_EDGE));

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
  EXPECT_EQ(3, Count(aFace, TopAbs_EDGE));
}

namespace
{
  //! A body of one face on theSurface in a void region, bounded by circle
  //! edges without vertices, one loop each; each circle's fin sense says
  //! on which side of it the face lies. The entities point at one another:
  //! their references are dropped when it goes.
  struct CircleBoundedBody
  {
    struct Circle
    {
      gp_XYZ Centre, Normal, XAxis;
      double Radius;
      char Sense;
    };

    quorvane::handle<XtTopoDS_Face> Face = new XtTopoDS_Face();
    quorvane::handle<XtTopoDS_Body> Body = new XtTopoDS_Body();
    std::vector<quorvane::handle<XtData_Object>> Objects;

    CircleBoundedBody(const quorvane::handle<XtGeom_Surface>& theSurface, const std::vector<Circle>& theCircles)
    {
      Face->surface = theSurface;
      Objects.push_back(Face);
      quorvane::handle<XtTopoDS_Loop> aPrevious;
      for (const Circle& aGiven : theCircles)
      {
        quorvane::handle<XtGeom_Circle> aCircle = new XtGeom_Circle();
        aCircle->centre = aGiven.Centre;
        aCircle->normal = aGiven.Normal;
        aCircle->x_axis = aGiven.XAxis;
        aCircle->radius = aGiven.Radius;
        quorvane::handle<XtTopoDS_Edge> anEdge = new XtTopoDS_Edge();
        anEdge->curve = aCircle;
        quorvane::handle<XtTopoDS_Loop> aLoop = new XtTopoDS_Loop();
        quorvane::handle<XtTopoDS_Fin> aFin = new XtTopoDS_Fin();
        quorvane::handle<XtTopoDS_Fin> aPartner = new XtTopoDS_Fin();
        aFin->sense = aGiven.Sense;
        aPartner->sense = aGiven.Sense == '+' ? '-' : '+';
        aFin->edge = anEdge;
        aFin->loop = aLoop;
        aFin->forward = aFin;
        aFin->other = aPartner;
        aPartner->edge = anEdge;
        aPartner->other = aFin;
        anEdge->halfedge = aFin;
        aLoop->halfedge = aFin;
        aLoop->face = Face;
        Objects.insert(Objects.end(), { anEdge, aLoop, aFin, aPartner });
        if (aPrevious.IsNull())
          Face->loop = aLoop;
        else
          aPrevious->next = aLoop;
        aPrevious = aLoop;
      }
      quorvane::handle<XtTopoDS_Shell> aShell = new XtTopoDS_Shell();
      aShell->face = Face;
      quorvane::handle<XtTopoDS_Region> aRegion = new XtTopoDS_Region();
      aRegion->type = 'V';
      aRegion->shell = aShell;
      Body->region = aRegion;
      Objects.insert(Objects.end(), { aShell, Body, aRegion });
    }

    ~CircleBoundedBody()
    {
      for (const auto& anObject : Objects)
        anObject->ClearPointers();
    }
  };

  double areaOf(const TopoDS_Face& theFace)
  {
    BRepGProp_Face aProps(theFace);
    BRepGProp_Domain aDomain;
    aDomain.Init(theFace);
    return BRepGProp_Sinert(aProps, aDomain, gp_Pnt()).Mass();
  }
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
  // The face lies above the lower circle and below the upper one.
  const CircleBoundedBody aTube(aCylinder, { { gp_XYZ(0, 0, 0), gp_XYZ(0, 0, 1), gp_XYZ(1, 0, 0), 0.01, '+' },
                                             { gp_XYZ(0, 0, 0.02), gp_XYZ(0, 0, 1), gp_XYZ(1, 0, 0), 0.01, '-' } });
  const TopoDS_Shape aShape = TransferBRep::ShapeResult(Process->Transferring(aTube.Body));
  ASSERT_FALSE(aShape.IsNull());
  // The face is valid; its shell, a tube, is open.
  TopExp_Explorer anExp(aShape, TopAbs_FACE);
  ASSERT_TRUE(anExp.More());
  EXPECT_TRUE(BRepCheck_Analyzer(anExp.Current()).IsValid());
  EXPECT_EQ(1, Count(aShape, TopAbs_FACE));
  EXPECT_EQ(3, Count(aShape, TopAbs_EDGE));
  EXPECT_EQ(2, Count(aShape, TopAbs_VERTEX));
  const double anArea = 2.0 * M_PI * 10.0 * 20.0;
  EXPECT_NEAR(anArea, areaOf(TopoDS::Face(anExp.Current())), 1.0e-6 * anArea);
}

// A sphere face (radius 10 mm) bounded by one circle. When the circle
// leaves both poles in the face (a hole in its side) the translation adds
// the seam from pole to pole that XT does not store; when it cuts one pole
// off the processing closes the face at the other, valid, with the area of
// the sphere less the cap cut off.
TEST_F(XtTopology, SphereFaceOfOneLoopGetsItsSeam)
{
  const struct
  {
    const char* Name;
    CircleBoundedBody::Circle Circle;
    double Area;
    bool HasPoleToPoleSeam;
  } THE_ROWS[] = {
    // The hole straddles the meridian u = 0: the seam keeps clear of it.
    { "hole in the side", { gp_XYZ(0.008, 0, 0), gp_XYZ(1, 0, 0), gp_XYZ(0, 1, 0), 0.006, '-' }, 360.0 * M_PI, true },
    { "cap cut off", { gp_XYZ(0, 0, 0.005), gp_XYZ(0, 0, 1), gp_XYZ(1, 0, 0), std::sqrt(0.0001 - 0.000025), '-' },
      300.0 * M_PI, false },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    quorvane::handle<XtGeom_Sphere> aSphere = new XtGeom_Sphere();
    aSphere->axis = gp_XYZ(0, 0, 1);
    aSphere->x_axis = gp_XYZ(1, 0, 0);
    aSphere->radius = 0.01;
    const CircleBoundedBody aBody(aSphere, { aRow.Circle });
    // The repair is the face translation's own.
    const TopoDS_Shape aTranslated = XtToTopoDS_TranslateFace::Build(aBody.Face, Process, Map);
    ASSERT_FALSE(aTranslated.IsNull());
    bool hasPoleToPole = false;
    for (TopExp_Explorer anExp(aTranslated, TopAbs_EDGE); anExp.More(); anExp.Next())
    {
      const TopoDS_Edge& anEdge = TopoDS::Edge(anExp.Current());
      TopoDS_Vertex aFirst, aLast;
      TopExp::Vertices(anEdge, aFirst, aLast);
      hasPoleToPole = hasPoleToPole
                      || (BRep_Tool::IsClosed(anEdge, TopoDS::Face(aTranslated)) && !aFirst.IsNull() && !aLast.IsNull()
                          && std::abs(std::abs(BRep_Tool::Pnt(aFirst).Z()) - 10.0) < 1.0e-6
                          && std::abs(BRep_Tool::Pnt(aFirst).Z() + BRep_Tool::Pnt(aLast).Z()) < 1.0e-6);
    }
    EXPECT_EQ(aRow.HasPoleToPoleSeam, hasPoleToPole);
    if (aRow.Area == 0.0)
      continue;
    // The body, through the processing: valid, with its area.
    quorvane::handle<Transfer_TransientProcess> aProcess = new Transfer_TransientProcess();
    aProcess->SetModel(Model);
    aProcess->SetActor(new XtControl_ActorRead());
    const TopoDS_Shape aShape = TransferBRep::ShapeResult(aProcess->Transferring(aBody.Body));
    TopExp_Explorer anExp(aShape, TopAbs_FACE);
    ASSERT_TRUE(anExp.More());
    EXPECT_TRUE(XtShapeChecks::IsValid(anExp.Current()));
    EXPECT_NEAR(aRow.Area, areaOf(TopoDS::Face(anExp.Current())), 1.0e-6 * aRow.Area);
  }
}

namespace
{
  //! The text of the kernel's failure in theCall.
  template <class TheCall>
  std::string failureText(TheCall theCall)
  {
    try
    {
      theCall();
    }
    catch (const Standard_Failure& theFailure)
    {
      return theFailure.GetMessageString();
    }
    return std::string();
  }

  bool hasFailWith(const quorvane::handle<Interface_Check>& theCheck, const std::string& theText)
  {
    for (int i = 1; i <= theCheck->NbFails(); ++i)
      if (theText == theCheck->CFail(i))
        return true;
    return false;
  }
}

// The kernel refusing a fin stops that fin: a fail on its edge carrying
// the kernel's text, no edge, and the rest of the loop translates; the
// kernel refusing a face stops that face, the rest of the shell goes on.
// (An edge or loop already recorded with a vertex makes the kernel's
// casts fail.)
TEST_F(XtTopology, KernelFailuresStopAtTheirFinOrFace)
{
  TopoDS_Vertex aVertex;
  BRep_Builder().MakeVertex(aVertex, gp_Pnt(), 1.0e-7);
  {
    SCOPED_TRACE("fin");
    const XtTestModels::SquareFace aSquare;
    TransferBRep::SetShapeResult(Process, aSquare.Edges[0], aVertex);
    const TopoDS_Shape aFace = XtToTopoDS_TranslateFace::Build(aSquare.Face, Process, Map);
    ASSERT_FALSE(aFace.IsNull());
    const std::string aText = failureText([&] { TopoDS::Edge(aVertex); });
    ASSERT_FALSE(aText.empty());
    EXPECT_TRUE(hasFailWith(Process->Check(aSquare.Edges[0]), aText));
    EXPECT_EQ(3, Count(aFace, TopAbs_EDGE));
    for (int i = 1; i < 4; ++i)
      EXPECT_FALSE(HasFail(aSquare.Edges[i])) << i;
  }
  {
    SCOPED_TRACE("face");
    const XtTestModels::SquareFace aGood, aBad;
    quorvane::handle<Transfer_TransientProcess> aProcess = new Transfer_TransientProcess();
    aProcess->SetModel(Model);
    TransferBRep::SetShapeResult(aProcess, aBad.Loop, aVertex);
    quorvane::handle<XtTopoDS_Shell> aShell = new XtTopoDS_Shell();
    aShell->face = aBad.Face;
    aBad.Face->next = aGood.Face;
    const TopoDS_Shape aShape = XtToTopoDS_TranslateShell::Build(aShell, aProcess, Map);
    aShell->ClearPointers();
    ASSERT_FALSE(aShape.IsNull());
    EXPECT_EQ(1, Count(aShape, TopAbs_FACE));
    EXPECT_EQ(4, Count(aShape, TopAbs_EDGE));
    const std::string aText = failureText([&] { TopoDS::Wire(aVertex); });
    ASSERT_FALSE(aText.empty());
    EXPECT_TRUE(hasFailWith(aProcess->Check(aBad.Face), aText));
    EXPECT_TRUE(TransferBRep::ShapeResult(aProcess, aBad.Face).IsNull());
  }
}
