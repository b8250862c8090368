#ifndef Fuzz_Classify_HeaderFile
#define Fuzz_Classify_HeaderFile

// Builds faces from any bytes (a plane, sphere, cylinder or trimmed plane,
// up to three wires of lines, circle arcs and small B-splines in (u, v),
// seams, orientations, a tolerance that may be NaN, huge or negative) and
// classifies points against them with IntTools_FClass2d and
// BRepClass_FaceClassifier; also intersects 2D lines and circles with
// IntAna2d_AnaIntersection; the bytes left make a plane, quadrics and
// curves for GeomInt_IntSS and GeomAPI_IntCS. Every answer must be a state,
// every point finite and on both elements. Shared by the fuzz target and
// the replay of its corpus in the test suite.

#include "Fuzz_BSpline.hxx"

#include <BRepClass_FaceClassifier.hxx>
#include <BRep_Builder.hxx>
#include <ElCLib.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <GeomAPI_IntCS.hxx>
#include <GeomInt_IntSS.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <IntAna2d_AnaIntersection.hxx>
#include <IntTools_FClass2d.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Fuzz_Classify
{
  using Fuzz_BSpline::Reader;

  [[noreturn]] inline void Fail(const char* theWhat)
  {
    std::fprintf(stderr, "fuzz check failed: %s\n", theWhat);
    std::abort();
  }

  inline void CheckState(const TopAbs_State theState)
  {
    if (theState != TopAbs_IN && theState != TopAbs_OUT && theState != TopAbs_ON && theState != TopAbs_UNKNOWN)
      Fail("a classifier answered no state");
  }

  inline quorvane::handle<Geom_Surface> ReadSurface(Reader& theR)
  {
    const gp_Ax3 aFrame(gp_Pnt(theR.Real(0.0), theR.Real(0.0), theR.Real(0.0)), gp_Dir(0, 0, 1));
    switch (theR.Byte() % 4)
    {
      case 0:
        return new Geom_Plane(aFrame);
      case 1:
        return new Geom_SphericalSurface(aFrame, theR.Real(2.0));
      case 2:
        return new Geom_CylindricalSurface(aFrame, theR.Real(2.0));
      default:
        return new Geom_RectangularTrimmedSurface(new Geom_Plane(aFrame), theR.Real(-2.0), theR.Real(2.0),
                                                  theR.Real(-2.0), theR.Real(2.0));
    }
  }

  //! One curve in (u, v) with its range, or null.
  inline quorvane::handle<Geom2d_Curve> ReadCurve(Reader& theR, Standard_Real& theFirst, Standard_Real& theLast)
  {
    const gp_Pnt2d aP(theR.Real(0.0), theR.Real(0.0));
    switch (theR.Byte() % 3)
    {
      case 0:
      {
        const gp_Pnt2d aQ(theR.Real(0.0), theR.Real(0.0));
        theFirst = 0.0;
        theLast = aP.Distance(aQ);
        return new Geom2d_Line(aP, gp_Dir2d(aQ.X() - aP.X(), aQ.Y() - aP.Y()));
      }
      case 1:
        theFirst = theR.Real(0.0);
        theLast = theR.Real(6.0);
        return new Geom2d_Circle(gp_Ax2d(aP, gp_Dir2d(1, 0)), theR.Real(1.0));
      default:
      {
        TColgp_Array1OfPnt2d aPoles(1, 4);
        aPoles(1) = aP;
        for (int i = 2; i <= 4; ++i)
          aPoles(i) = gp_Pnt2d(theR.Real(0.0), theR.Real(0.0));
        TColStd_Array1OfReal aKnots(1, 2);
        aKnots(1) = 0.0;
        aKnots(2) = 1.0;
        TColStd_Array1OfInteger aMults(1, 2);
        aMults.Init(4);
        theFirst = 0.0;
        theLast = 1.0;
        return new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 3);
      }
    }
  }

  inline TopoDS_Face ReadFace(Reader& theR)
  {
    const BRep_Builder aBuilder;
    TopoDS_Face aFace;
    aBuilder.MakeFace(aFace, ReadSurface(theR), 1e-7);
    const int aNbWires = theR.Byte() % 4;
    for (int w = 0; w < aNbWires; ++w)
    {
      TopoDS_Wire aWire;
      aBuilder.MakeWire(aWire);
      const int aNbEdges = theR.Byte() % 13;
      for (int e = 0; e < aNbEdges; ++e)
      {
        const std::uint8_t aFlags = theR.Byte();
        Standard_Real aFirst = 0.0, aLast = 0.0;
        const quorvane::handle<Geom2d_Curve> aCurve = ReadCurve(theR, aFirst, aLast);
        TopoDS_Edge anEdge;
        aBuilder.MakeEdge(anEdge);
        if (aFlags & 2)
        {
          Standard_Real aFirst2 = 0.0, aLast2 = 0.0;
          aBuilder.UpdateEdge(anEdge, aCurve, ReadCurve(theR, aFirst2, aLast2), aFace, 1e-7);
        }
        else
          aBuilder.UpdateEdge(anEdge, aCurve, aFace, 1e-7);
        aBuilder.Range(anEdge, aFace, aFirst, aLast);
        aBuilder.Add(aWire, (aFlags & 1) ? anEdge.Reversed() : anEdge);
        if (aFlags & 2)
          aBuilder.Add(aWire, (aFlags & 1) ? anEdge : anEdge.Reversed());
      }
      aBuilder.Add(aFace, (theR.Byte() & 1) ? aWire.Reversed() : aWire);
    }
    return (theR.Byte() & 1) ? TopoDS_Face(TopoDS::Face(aFace.Reversed())) : aFace;
  }

  //! theP lies on theC (line or circle) within a tolerance of their size.
  template <class T>
  inline void CheckOn(const T& theC, const gp_Pnt2d& theP, const Standard_Real theParam, const Standard_Real theSize)
  {
    if (!std::isfinite(theP.X()) || !std::isfinite(theP.Y()) || !std::isfinite(theParam))
      Fail("an intersection point is not finite");
    if (ElCLib::Value(theParam, theC).Distance(theP) > 1e-6 * (1.0 + theSize))
      Fail("an intersection point is off its element");
  }

  inline void RunIntAna2d(Reader& theR)
  {
    const gp_Lin2d aL1(gp_Pnt2d(theR.Real(0.0), theR.Real(0.0)), gp_Dir2d(theR.Real(1.0), theR.Real(0.0)));
    const gp_Lin2d aL2(gp_Pnt2d(theR.Real(0.0), theR.Real(0.0)), gp_Dir2d(theR.Real(0.0), theR.Real(1.0)));
    const gp_Circ2d aC1(gp_Ax2d(gp_Pnt2d(theR.Real(0.0), theR.Real(0.0)), gp_Dir2d(1, 0)), std::fabs(theR.Real(1.0)));
    const gp_Circ2d aC2(gp_Ax2d(gp_Pnt2d(theR.Real(0.0), theR.Real(0.0)), gp_Dir2d(0, 1)), std::fabs(theR.Real(1.0)));
    const Standard_Real aSize = aL1.Location().XY().Modulus() + aL2.Location().XY().Modulus() + aC1.Radius()
                              + aC2.Radius() + aC1.Location().XY().Modulus() + aC2.Location().XY().Modulus();
    const IntAna2d_AnaIntersection aLines(aL1, aL2), aCircles(aC1, aC2), aMixed(aL1, aC1);
    for (const IntAna2d_AnaIntersection* anInt : { &aLines, &aCircles, &aMixed })
    {
      if (!anInt->IsDone())
        continue;
      if (anInt->NbPoints() > 2 || (anInt->NbPoints() > 0 && (anInt->IdenticalElements() || anInt->ParallelElements())))
        Fail("an intersection gives points beyond its kind");
      if (!std::isfinite(aSize) || aSize > 1e100)
        continue;
      for (Standard_Integer i = 1; i <= anInt->NbPoints(); ++i)
      {
        const IntAna2d_IntPoint& aP = anInt->Point(i);
        if (anInt == &aLines)
        {
          CheckOn(aL1, aP.Value(), aP.ParamOnFirst(), aSize);
          CheckOn(aL2, aP.Value(), aP.ParamOnSecond(), aSize);
        }
        else if (anInt == &aCircles)
        {
          CheckOn(aC1, aP.Value(), aP.ParamOnFirst(), aSize);
          CheckOn(aC2, aP.Value(), aP.ParamOnSecond(), aSize);
        }
        else
        {
          CheckOn(aL1, aP.Value(), aP.ParamOnFirst(), aSize);
          CheckOn(aC1, aP.Value(), aP.ParamOnSecond(), aSize);
        }
      }
    }
  }

  inline gp_Dir ReadDir(Reader& theR)
  {
    return gp_Dir(theR.Real(0.0), theR.Real(0.0), theR.Real(1.0));
  }

  //! Plane sections and curve crossings of geometry from bytes: every line
  //! and point found is finite.
  inline void RunIntersections(Reader& theR)
  {
    const gp_Ax3 aFrame(gp_Pnt(theR.Real(0.0), theR.Real(0.0), theR.Real(0.0)), ReadDir(theR));
    quorvane::handle<Geom_Surface> aSurface;
    switch (theR.Byte() % 5)
    {
      case 0: aSurface = new Geom_Plane(aFrame); break;
      case 1: aSurface = new Geom_CylindricalSurface(aFrame, theR.Real(2.0)); break;
      case 2: aSurface = new Geom_SphericalSurface(aFrame, theR.Real(2.0)); break;
      case 3: aSurface = new Geom_ConicalSurface(aFrame, theR.Real(0.5), theR.Real(1.0)); break;
      default: aSurface = new Geom_ToroidalSurface(aFrame, theR.Real(3.0), theR.Real(1.0)); break;
    }
    if (theR.Byte() & 1)
      aSurface = new Geom_RectangularTrimmedSurface(aSurface, theR.Real(0.0), theR.Real(3.0), theR.Real(-1.0),
                                                    theR.Real(1.0));
    const quorvane::handle<Geom_Surface> aPlane =
      new Geom_Plane(gp_Pnt(theR.Real(0.0), theR.Real(0.0), theR.Real(0.0)), ReadDir(theR));
    const GeomInt_IntSS aSection(aPlane, aSurface, std::fabs(theR.Real(0.0)) * 1e-6, Standard_True,
                                 Standard_True, Standard_True);
    if (aSection.IsDone())
    {
      if (aSection.NbLines() > 4 * 64 || aSection.NbPoints() > 2)
        Fail("a plane section gives more lines or points than its kind has");
      for (Standard_Integer i = 1; i <= aSection.NbLines(); ++i)
      {
        const quorvane::handle<Geom_Curve>& aLine = aSection.Line(i);
        const Standard_Real aT = Precision::IsInfinite(aLine->FirstParameter()) ? 0.0 : aLine->FirstParameter();
        const gp_Pnt aP = aLine->Value(std::min(aT, aLine->LastParameter()));
        if (!std::isfinite(aP.X()) || !std::isfinite(aP.Y()) || !std::isfinite(aP.Z()))
          Fail("a plane section is not finite");
      }
    }
    const gp_Pnt aStart(theR.Real(0.0), theR.Real(0.0), theR.Real(0.0));
    const quorvane::handle<Geom_Curve> aCurve =
      (theR.Byte() & 1) ? quorvane::handle<Geom_Curve>(new Geom_Line(aStart, ReadDir(theR)))
                        : quorvane::handle<Geom_Curve>(new Geom_Circle(gp_Ax2(aStart, ReadDir(theR)), theR.Real(1.0)));
    const GeomAPI_IntCS aCrossing(aCurve, aSurface);
    if (!aCrossing.IsDone())
      return;
    for (Standard_Integer i = 1; i <= aCrossing.NbPoints(); ++i)
    {
      const gp_Pnt& aP = aCrossing.Point(i);
      if (!std::isfinite(aP.X()) || !std::isfinite(aP.Y()) || !std::isfinite(aP.Z()))
        Fail("a crossing point is not finite");
    }
  }

  //! 1 when a face was built and classified, 0 when its geometry was refused.
  inline int Run(const std::uint8_t* theData, const std::size_t theSize)
  {
    Reader aR(theData, theSize);
    try
    {
      RunIntAna2d(aR);
    }
    catch (const Standard_Failure&)
    {
      // Elements refused at construction (a null direction, a negative radius).
    }
    TopoDS_Face aFace;
    try
    {
      aFace = ReadFace(aR);
    }
    catch (const Standard_Failure&)
    {
      return 0; // geometry refused at construction
    }
    // Mostly coarse tolerances, which keep the polygons small and the runs fast.
    const Standard_Real aTol = aR.Real(0.0) * 1e-2;
    const IntTools_FClass2d aClassifier(aFace, aTol);
    CheckState(aClassifier.PerformInfinitePoint());
    for (int i = 0; i < 16; ++i)
    {
      const gp_Pnt2d aP(aR.Real(0.0), aR.Real(0.0));
      CheckState(aClassifier.Perform(aP, Standard_True));
      CheckState(aClassifier.Perform(aP, Standard_False));
      if (i == 0)
      {
        CheckState(BRepClass_FaceClassifier(aFace, aP, aTol).State());
        CheckState(BRepClass_FaceClassifier(aFace, gp_Pnt(aP.X(), aP.Y(), aR.Real(0.0)), aTol).State());
      }
    }
    try
    {
      RunIntersections(aR);
    }
    catch (const Standard_Failure&)
    {
      // Geometry refused at construction (a null direction, a bad radius or trim).
    }
    return 1;
  }
}

#endif
