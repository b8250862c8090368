#include "AcisShapeTestTools.h"
#include "AcisTestTools.h"

#include <AcisData_MakeCurve.h>
#include <AcisGeom_Analytic.h>
#include <AcisOther_BsData.h>

#include <BRep_Tool.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Interface_Check.hxx>
#include <Interface_CheckIterator.hxx>
#include <Interface_Static.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <Transfer_TransientProcess.hxx>
#include <XSControl_TransferReader.hxx>
#include <XSControl_WorkSession.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>

using namespace AcisTest;

namespace
{
  //! A square sheet of side 1 in a file of unit 10, on the plane z = 0,
  //! whose four coedges carry the kinds of parameter curve: an "exppc", an
  //! "exppc" moved by its u offset, the first curve of the reversed
  //! intcurve of its edge, and an "imppc" (the second curve of its subtype).
  std::string square() { return ReadFile(std::string(ZELVORA_ACIS_TEST_DATA) + "/pcurve_square_700.sat"); }

  //! theText with the first theFrom after theAfter replaced by theTo.
  std::string replaced(std::string theText, const std::string& theAfter, const std::string& theFrom, const std::string& theTo)
  {
    const size_t aStart = theText.find(theAfter);
    const size_t aPos = theText.find(theFrom, aStart);
    EXPECT_NE(std::string::npos, aPos) << theFrom;
    if (aPos != std::string::npos)
      theText.replace(aPos, theFrom.size(), theTo);
    return theText;
  }

  struct Translated
  {
    TopoDS_Shape Shape;
    std::set<std::string> Messages;
  };

  //! The shape of theBytes and the fails and warnings of the translation.
  Translated translate(const std::string& theBytes)
  {
    Translated aResult;
    std::vector<std::string> aMessages;
    aResult.Shape = ReadShapeAndChecks(theBytes, aMessages, false);
    aResult.Messages.insert(aMessages.begin(), aMessages.end());
    return aResult;
  }

  //! Whether the one face of a sheet is valid (its shell is open).
  bool isValidSheet(const TopoDS_Shape& theShape)
  {
    TopExp_Explorer aFaces(theShape, TopAbs_FACE);
    return aFaces.More() && BRepCheck_Analyzer(aFaces.Current()).IsValid();
  }

  //! The largest distance between an edge's 3D curve and its curve on the
  //! face, over its range; the number of such curves that are B-splines
  //! (the file's) goes to theNbSplines.
  double largestGap(const TopoDS_Shape& theShape, int& theNbSplines)
  {
    theNbSplines = 0;
    double aGap = 0.0;
    for (TopExp_Explorer aFaces(theShape, TopAbs_FACE); aFaces.More(); aFaces.Next())
    {
      const TopoDS_Face aFace = TopoDS::Face(aFaces.Current());
      const quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(aFace);
      for (TopExp_Explorer anEdges(aFace, TopAbs_EDGE); anEdges.More(); anEdges.Next())
      {
        const TopoDS_Edge anEdge = TopoDS::Edge(anEdges.Current());
        double aFirst = 0.0, aLast = 0.0, aFirst2d = 0.0, aLast2d = 0.0;
        const quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(anEdge, aFirst, aLast);
        const quorvane::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface(anEdge, aFace, aFirst2d, aLast2d);
        if (aCurve.IsNull() || aPCurve.IsNull())
          return HUGE_VAL;
        if (!quorvane::handle<Geom2d_BSplineCurve>::DownCast(aPCurve).IsNull())
          ++theNbSplines;
        for (int aStep = 0; aStep <= 8; ++aStep)
        {
          const double aRatio = aStep / 8.0;
          const gp_Pnt2d aUV = aPCurve->Value(aFirst2d + (aLast2d - aFirst2d) * aRatio);
          const gp_Pnt aPoint = aCurve->Value(aFirst + (aLast - aFirst) * aRatio);
          aGap = std::max(aGap, aSurface->Value(aUV.X(), aUV.Y()).Distance(aPoint));
        }
      }
    }
    return aGap;
  }

  //! A stored 2D block: "nubs", theDegree, knots 0 and 1 with the
  //! multiplicity theDegree each, and thePoles.
  quorvane::handle<AcisOther_Bs2CurveDef> block(const int theDegree, const std::vector<gp_Pnt2d>& thePoles)
  {
    const quorvane::handle<AcisOther_Bs2CurveDef> aBlock = new AcisOther_Bs2CurveDef();
    aBlock->IsRead = true;
    aBlock->Kind = AcisOther_Nubs;
    aBlock->Degree = theDegree;
    aBlock->Knots = new TColStd_HArray1OfReal(1, 2);
    aBlock->Knots->SetValue(1, 0.0);
    aBlock->Knots->SetValue(2, 1.0);
    aBlock->Multiplicities = new TColStd_HArray1OfInteger(1, 2);
    aBlock->Multiplicities->Init(theDegree);
    aBlock->Poles = new TColgp_HArray1OfPnt2d(1, static_cast<int>(thePoles.size()));
    for (int anIndex = 1; anIndex <= aBlock->Poles->Length(); ++anIndex)
      aBlock->Poles->SetValue(anIndex, thePoles[anIndex - 1]);
    return aBlock;
  }
}

// The file's curves become the edges' curves on the face, scaled by the
// file's unit, moved by their offsets, following the reversed intcurve, in
// the file and in its SAB twins; with "read.surfacecurve.mode" -3 every
// edge gets one by projection (a line on the plane for a straight, a
// B-spline for the intcurve).
TEST(AcisData_MakePCurve, FileCurvesAreTheEdgesCurvesOnTheFace)
{
  const int aMode = Interface_Static::IVal("read.surfacecurve.mode");
  const struct
  {
    int Mode;
    int NbFileCurves;
  } THE_MODES[] = { { 0, 4 }, { -3, 1 } };
  const std::string THE_FORMS[] = { square(),
                                    Write(Read(square()), true, 400),
                                    Write(Read(square()), false, 400),
                                    Write(Read(square()), false, 700),
                                    Write(Read(square()), true, 21500),
                                    Write(Read(square()), false, 21500) };
  for (const auto& aCase : THE_MODES)
    for (const std::string& aBytes : THE_FORMS)
    {
      SCOPED_TRACE(aCase.Mode);
      SCOPED_TRACE(aBytes.substr(0, 15));
      Interface_Static::SetIVal("read.surfacecurve.mode", aCase.Mode);
      const Translated aSquare = translate(aBytes);
      const Measures aMeasures = Measure(aSquare.Shape);
      EXPECT_TRUE(isValidSheet(aSquare.Shape));
      EXPECT_EQ(4, aMeasures.NbEdges);
      EXPECT_NEAR(100.0, aMeasures.Area, 1e-9);
      int aNbSplines = 0;
      EXPECT_LT(largestGap(aSquare.Shape, aNbSplines), 1e-7);
      EXPECT_EQ(aCase.NbFileCurves, aNbSplines);
      EXPECT_TRUE(aSquare.Messages.empty()) << *aSquare.Messages.begin();
    }
  Interface_Static::SetIVal("read.surfacecurve.mode", aMode);
}

// A curve that cannot be made, or that does not follow its edge, says so,
// and the edge gets its curve by projection: the face stays whole.
TEST(AcisData_MakePCurve, CurvesThatDoNotServeAreReplacedByProjection)
{
  const struct
  {
    const char* After;
    const char* From;
    const char* To;
    std::set<std::string> Messages;
    int NbSplines = 3; // on a straight, projection makes a line
  } THE_CASES[] = {
    { "exppc", "nubs", "nubz", { "Cannot translate exppc type of pcurve", "PCurve cannot be translated" } },
    { "{ exppc", "exppc", "lawpc", { "Unsupported type of pcurve", "PCurve cannot be translated" } },
    { "} 2 }", "2 }", "3 }", { "Cannot translate imppc type of pcurve", "PCurve cannot be translated" } },
    { "pcurve $-1 -1 $-1 0 { exppc", "{ exppc", "{ ref", { "PCurve cannot be translated" } },
    // Without its offset the curve lies beside its edge.
    { "} -0.5 0", "-0.5 0", "0 0", { "Cannot compute parametric range of pcurve" } },
    // Reversed, the curve meets the vertices where it should, the wrong way round.
    { "pcurve $-1 -1 $-1 1", "1 $20", "-1 $20", { "Computation of parametric range of pcurve gives bad result" }, 4 },
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.To);
    const Translated aSquare = translate(replaced(square(), aCase.After, aCase.From, aCase.To));
    const Measures aMeasures = Measure(aSquare.Shape);
    EXPECT_TRUE(isValidSheet(aSquare.Shape));
    EXPECT_NEAR(100.0, aMeasures.Area, 1e-9);
    int aNbSplines = 0;
    EXPECT_LT(largestGap(aSquare.Shape, aNbSplines), 1e-7);
    EXPECT_EQ(aCase.NbSplines, aNbSplines);
    EXPECT_EQ(aCase.Messages, aSquare.Messages);
  }
}

// The changes of parameters of stored 2D blocks, pole by pole.
TEST(AcisData_MakePCurve, BlocksInTheKernelsParameters)
{
  // Multiplicities 2, 2 of a quadratic become 3, 3; scales and shifts.
  const quorvane::handle<Geom2d_BSplineCurve> aCurve = AcisData_MakeCurve::BuildApproxCurve2d(
    block(2, { gp_Pnt2d(0, 0), gp_Pnt2d(1, 1), gp_Pnt2d(2, 0) }), 2.0, 1.0, 0.5, 0.0);
  ASSERT_FALSE(aCurve.IsNull());
  EXPECT_EQ(3, aCurve->Multiplicity(1));
  EXPECT_EQ(3, aCurve->Multiplicity(2));
  EXPECT_TRUE(aCurve->Pole(2).IsEqual(gp_Pnt2d(2.5, 1.0), 0.0));
  EXPECT_TRUE(aCurve->Pole(3).IsEqual(gp_Pnt2d(4.5, 0.0), 0.0));
  EXPECT_TRUE(AcisData_MakeCurve::BuildApproxCurve2d(new AcisOther_Bs2CurveDef(), 1.0, 1.0, 0.0, 0.0).IsNull());

  AcisGeom_Cone aCone;
  aCone.UScale = 2.0;
  AcisGeom_Torus aTorus;
  aTorus.VSense = AcisGeom_ReverseV;
  const struct
  {
    const char* Name;
    gp_Pnt2d Pole;
    bool IsReversed;
    gp_Pnt2d Expected;
  } THE_CASES[] = {
    { "cone", gp_Pnt2d(3.0, 0.5), false, gp_Pnt2d(0.5 + 2.0 * M_PI, 6.0) },
    { "cone", gp_Pnt2d(3.0, 0.5), true, gp_Pnt2d(0.5 + 2.0 * M_PI, -6.0) },
    { "torus", gp_Pnt2d(0.25, 1.5), true, gp_Pnt2d(-1.5, 0.25) },
    { "torus", gp_Pnt2d(0.25, 1.5), false, gp_Pnt2d(1.5, 0.25) },
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    const quorvane::handle<AcisOther_Bs2CurveDef> aBlock = block(1, { aCase.Pole, aCase.Pole });
    if (std::string(aCase.Name) == "cone")
    {
      aCone.IsUReversed = aCase.IsReversed;
      AcisData_MakeCurve::ReparameterizePCurveForCone(aBlock, aCone);
    }
    else
    {
      aTorus.VSense = aCase.IsReversed ? AcisGeom_ReverseV : AcisGeom_ForwardV;
      AcisData_MakeCurve::ExchangeForTorus(aBlock, aTorus);
    }
    EXPECT_TRUE(aBlock->Poles->Value(1).IsEqual(aCase.Expected, 1e-15));
  }
}
