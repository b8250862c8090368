// Writes the B-Rep fixtures of this folder and prints the exact area and
// volume of each (README.md keeps them). With --check DIR it compares what it
// would write with the files in DIR and exits with 1 on any difference.
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepSweep_Prism.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <ElSLib.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pln.hxx>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{
  const double THE_PI = 3.14159265358979323846;
  const double THE_TOL = 1e-7;

  //! 20-point Gauss-Legendre rule on [-1, 1].
  struct Gauss
  {
    std::vector<double> X, W;
    Gauss()
    {
      const int n = 20;
      for (int i = 1; i <= n; ++i)
      {
        double x = std::cos(THE_PI * (i - 0.25) / (n + 0.5)), dp = 0.0;
        for (int it = 0; it < 100; ++it)
        {
          double p0 = 1.0, p1 = x;
          for (int k = 2; k <= n; ++k)
          {
            const double p2 = ((2 * k - 1) * x * p1 - (k - 1) * p0) / k;
            p0 = p1;
            p1 = p2;
          }
          dp = n * (x * p1 - p0) / (x * x - 1.0);
          const double dx = p1 / dp;
          x -= dx;
          if (std::abs(dx) < 1e-16)
            break;
        }
        X.push_back(x);
        W.push_back(2.0 / ((1.0 - x * x) * dp * dp));
      }
    }
    //! Integral of f over [a, b].
    double Integrate(double a, double b, const std::function<double(double)>& f) const
    {
      double s = 0.0;
      for (size_t i = 0; i < X.size(); ++i)
        s += W[i] * f(0.5 * (a + b) + 0.5 * (b - a) * X[i]);
      return 0.5 * (b - a) * s;
    }
    //! Integral over [a, b] cut in n equal pieces.
    double Integrate(double a, double b, int n, const std::function<double(double)>& f) const
    {
      double s = 0.0;
      for (int i = 0; i < n; ++i)
        s += Integrate(a + (b - a) * i / n, a + (b - a) * (i + 1) / n, f);
      return s;
    }
  };
  const Gauss THE_GAUSS;

  struct Fixture
  {
    std::string Name;
    TopoDS_Shape Shape;
    double Area;
    double Volume; // negative for an open shape
    std::string How;
  };

  TopoDS_Shape solidOf(const std::vector<TopoDS_Face>& theFaces)
  {
    BRep_Builder aB;
    TopoDS_Shell aShell;
    aB.MakeShell(aShell);
    for (const TopoDS_Face& aFace : theFaces)
      aB.Add(aShell, aFace);
    aShell.Closed(Standard_True);
    TopoDS_Solid aSolid;
    aB.MakeSolid(aSolid);
    aB.Add(aSolid, aShell);
    return aSolid;
  }

  //! The curve on the plane of a line or circle edge lying in it.
  quorvane::handle<Geom2d_Curve> onPlane(const TopoDS_Edge& theEdge, const gp_Pln& thePln)
  {
    double aFirst = 0.0, aLast = 0.0;
    const quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(theEdge, aFirst, aLast);
    const gp_Dir aX = thePln.XAxis().Direction(), aY = thePln.YAxis().Direction();
    const auto aPoint = [&](const gp_Pnt& theP) {
      double u = 0.0, v = 0.0;
      ElSLib::Parameters(thePln, theP, u, v);
      return gp_Pnt2d(u, v);
    };
    if (auto aLine = quorvane::handle<Geom_Line>::DownCast(aCurve))
    {
      const gp_Dir aD = aLine->Position().Direction();
      return new Geom2d_Line(aPoint(aLine->Position().Location()), gp_Dir2d(aD.Dot(aX), aD.Dot(aY)));
    }
    const quorvane::handle<Geom_Circle> aCirc = quorvane::handle<Geom_Circle>::DownCast(aCurve);
    const gp_Ax2& anAx = aCirc->Position();
    const gp_Dir aCX = anAx.XDirection();
    return new Geom2d_Circle(gp_Ax2d(aPoint(anAx.Location()), gp_Dir2d(aCX.Dot(aX), aCX.Dot(aY))), aCirc->Radius(),
                             anAx.Direction().Dot(thePln.Axis().Direction()) > 0.0);
  }

  //! Box with a cylindrical hole: edges and planar faces put together by hand.
  class HoledBox
  {
  public:
    TopoDS_Shape Make(double theA, double theH, double theR)
    {
      const double a = theA / 2.0;
      for (int i = 0; i < 8; ++i)
        myCorners[i] = vertex(gp_Pnt(i & 1 ? a : -a, i & 2 ? a : -a, i & 4 ? theH : 0.0));
      const TopoDS_Vertex aV0 = vertex(gp_Pnt(theR, 0.0, 0.0)), aV1 = vertex(gp_Pnt(theR, 0.0, theH));
      const TopoDS_Edge aC0 = BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(0, 0, 0), gp::DZ(), gp::DX()), theR), aV0, aV0);
      const TopoDS_Edge aC1 =
        BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(0, 0, theH), gp::DZ(), gp::DX()), theR), aV1, aV1);
      std::vector<TopoDS_Face> aFaces;
      // outward normals; corners counter-clockwise about them
      aFaces.push_back(planar(gp::DZ().Reversed(), {0, 2, 3, 1}, aC0, TopAbs_FORWARD));
      aFaces.push_back(planar(gp::DZ(), {4, 5, 7, 6}, aC1, TopAbs_REVERSED));
      aFaces.push_back(planar(gp::DY().Reversed(), {0, 1, 5, 4}, TopoDS_Edge(), TopAbs_FORWARD));
      aFaces.push_back(planar(gp::DX(), {1, 3, 7, 5}, TopoDS_Edge(), TopAbs_FORWARD));
      aFaces.push_back(planar(gp::DY(), {3, 2, 6, 7}, TopoDS_Edge(), TopAbs_FORWARD));
      aFaces.push_back(planar(gp::DX().Reversed(), {2, 0, 4, 6}, TopoDS_Edge(), TopAbs_FORWARD));
      // The hole: the cylinder's normal points into it, away from the material.
      const quorvane::handle<Geom_Surface> aCyl =
        new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp::DZ(), gp::DX()), theR);
      BRep_Builder aB;
      TopoDS_Edge aSeam;
      aB.MakeEdge(aSeam, new Geom_Line(gp_Pnt(theR, 0, 0), gp::DZ()), THE_TOL);
      aB.Add(aSeam, aV0.Oriented(TopAbs_FORWARD));
      aB.Add(aSeam, aV1.Oriented(TopAbs_REVERSED));
      aB.Range(aSeam, 0.0, theH);
      aB.UpdateEdge(aSeam, new Geom2d_Line(gp_Pnt2d(2.0 * THE_PI, 0.0), gp_Dir2d(0, 1)),
                    new Geom2d_Line(gp_Pnt2d(0.0, 0.0), gp_Dir2d(0, 1)), aCyl, TopLoc_Location(), THE_TOL);
      aB.UpdateEdge(aC0, new Geom2d_Line(gp_Pnt2d(0.0, 0.0), gp_Dir2d(1, 0)), aCyl, TopLoc_Location(), THE_TOL);
      aB.UpdateEdge(aC1, new Geom2d_Line(gp_Pnt2d(0.0, theH), gp_Dir2d(1, 0)), aCyl, TopLoc_Location(), THE_TOL);
      TopoDS_Wire aWire;
      aB.MakeWire(aWire);
      aB.Add(aWire, aC0.Oriented(TopAbs_FORWARD));
      aB.Add(aWire, aSeam.Oriented(TopAbs_FORWARD));
      aB.Add(aWire, aC1.Oriented(TopAbs_REVERSED));
      aB.Add(aWire, aSeam.Oriented(TopAbs_REVERSED));
      aWire.Closed(Standard_True);
      TopoDS_Face aHole;
      aB.MakeFace(aHole, aCyl, THE_TOL);
      aB.Add(aHole, aWire);
      aFaces.push_back(TopoDS::Face(aHole.Reversed()));
      return solidOf(aFaces);
    }

  private:
    static TopoDS_Vertex vertex(const gp_Pnt& theP)
    {
      TopoDS_Vertex aV;
      BRep_Builder().MakeVertex(aV, theP, THE_TOL);
      return aV;
    }

    //! The edge between two corners, made once, used in the order asked.
    TopoDS_Edge side(int theFrom, int theTo)
    {
      const auto aKey = std::make_pair(std::min(theFrom, theTo), std::max(theFrom, theTo));
      auto anIt = mySides.find(aKey);
      if (anIt == mySides.end())
        anIt = mySides.emplace(aKey, BRepBuilderAPI_MakeEdge(myCorners[aKey.first], myCorners[aKey.second]).Edge()).first;
      return TopoDS::Edge(anIt->second.Oriented(theFrom < theTo ? TopAbs_FORWARD : TopAbs_REVERSED));
    }

    TopoDS_Face planar(const gp_Dir& theNormal, std::vector<int> theCorners, const TopoDS_Edge& theHole,
                       TopAbs_Orientation theHoleUse)
    {
      const gp_Pnt anOrigin = BRep_Tool::Pnt(myCorners[theCorners[0]]);
      const gp_Dir aX(gp_Vec(anOrigin, BRep_Tool::Pnt(myCorners[theCorners[1]])));
      const gp_Pln aPln(gp_Ax3(anOrigin, theNormal, aX));
      const quorvane::handle<Geom_Plane> aSurf = new Geom_Plane(aPln);
      BRep_Builder aB;
      TopoDS_Face aFace;
      aB.MakeFace(aFace, aSurf, THE_TOL);
      TopoDS_Wire anOuter;
      aB.MakeWire(anOuter);
      for (size_t i = 0; i < theCorners.size(); ++i)
      {
        const TopoDS_Edge anEdge = side(theCorners[i], theCorners[(i + 1) % theCorners.size()]);
        aB.UpdateEdge(anEdge, onPlane(anEdge, aPln), aSurf, TopLoc_Location(), THE_TOL);
        aB.Add(anOuter, anEdge);
      }
      anOuter.Closed(Standard_True);
      aB.Add(aFace, anOuter);
      if (!theHole.IsNull())
      {
        aB.UpdateEdge(theHole, onPlane(theHole, aPln), aSurf, TopLoc_Location(), THE_TOL);
        TopoDS_Wire anInner;
        aB.MakeWire(anInner);
        aB.Add(anInner, theHole.Oriented(theHoleUse));
        anInner.Closed(Standard_True);
        aB.Add(aFace, anInner);
      }
      return aFace;
    }

    TopoDS_Vertex myCorners[8];
    std::map<std::pair<int, int>, TopoDS_Shape> mySides;
  };

  //! Bicubic z = f(x, y) over [0, 4]^2 (x = u, y = v: the poles sit at the
  //! Greville abscissae), trimmed to a rectangle with two round holes.
  Fixture bsplineFace()
  {
    const double aGreville[7] = {0.0, 1.0 / 3.0, 1.0, 2.0, 3.0, 11.0 / 3.0, 4.0};
    const double aHeights[7][7] = {{0.0, 0.2, 0.1, -0.3, 0.0, 0.4, 0.1},  {0.3, 0.8, 0.5, 0.0, -0.4, 0.2, 0.0},
                                   {0.1, 0.6, 1.4, 0.9, 0.1, -0.2, 0.2},  {-0.2, 0.1, 1.0, 1.6, 0.7, 0.0, 0.3},
                                   {0.0, -0.3, 0.2, 0.8, 1.2, 0.5, 0.1}, {0.4, 0.1, -0.2, 0.3, 0.6, 0.9, 0.4},
                                   {0.1, 0.0, 0.3, 0.0, 0.2, 0.3, 0.0}};
    TColgp_Array2OfPnt aPoles(1, 7, 1, 7);
    for (int i = 0; i < 7; ++i)
      for (int j = 0; j < 7; ++j)
        aPoles.SetValue(i + 1, j + 1, gp_Pnt(aGreville[i], aGreville[j], aHeights[i][j]));
    TColStd_Array1OfReal aKnots(1, 5);
    TColStd_Array1OfInteger aMults(1, 5);
    for (int k = 0; k < 5; ++k)
    {
      aKnots.SetValue(k + 1, k);
      aMults.SetValue(k + 1, k == 0 || k == 4 ? 4 : 1);
    }
    const quorvane::handle<Geom_BSplineSurface> aSurf =
      new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3);

    BRep_Builder aB;
    TopoDS_Face aFace;
    aB.MakeFace(aFace, aSurf, THE_TOL);
    // Outer rectangle [L, H]^2: iso curves of the surface as 3D curves.
    const double L = 0.25, H = 3.75;
    const gp_Pnt2d aCorner[4] = {gp_Pnt2d(L, L), gp_Pnt2d(H, L), gp_Pnt2d(H, H), gp_Pnt2d(L, H)};
    TopoDS_Vertex aV[4];
    for (int i = 0; i < 4; ++i)
      aB.MakeVertex(aV[i], aSurf->Value(aCorner[i].X(), aCorner[i].Y()), THE_TOL);
    TopoDS_Wire anOuter;
    aB.MakeWire(anOuter);
    for (int i = 0; i < 4; ++i)
    {
      // sides 0 and 2 run along u, 1 and 3 along v; each edge runs with its parameter
      const bool isAlongU = i % 2 == 0;
      const gp_Pnt2d aFrom = i < 2 ? aCorner[i] : aCorner[(i + 1) % 4];
      const gp_Pnt2d aTo = i < 2 ? aCorner[(i + 1) % 4] : aCorner[i];
      TopoDS_Edge anEdge;
      aB.MakeEdge(anEdge, isAlongU ? aSurf->VIso(aFrom.Y()) : aSurf->UIso(aFrom.X()), THE_TOL);
      aB.Add(anEdge, (i < 2 ? aV[i] : aV[(i + 1) % 4]).Oriented(TopAbs_FORWARD));
      aB.Add(anEdge, (i < 2 ? aV[(i + 1) % 4] : aV[i]).Oriented(TopAbs_REVERSED));
      aB.UpdateEdge(anEdge,
                    isAlongU ? new Geom2d_Line(gp_Pnt2d(0.0, aFrom.Y()), gp_Dir2d(1, 0))
                             : new Geom2d_Line(gp_Pnt2d(aFrom.X(), 0.0), gp_Dir2d(0, 1)),
                    aSurf, TopLoc_Location(), THE_TOL);
      aB.Range(anEdge, isAlongU ? aFrom.X() : aFrom.Y(), isAlongU ? aTo.X() : aTo.Y());
      aB.Add(anOuter, anEdge.Oriented(i < 2 ? TopAbs_FORWARD : TopAbs_REVERSED));
    }
    anOuter.Closed(Standard_True);
    aB.Add(aFace, anOuter);
    // Holes: circles in (u, v) without 3D curve, clockwise.
    const double aHoles[2][3] = {{1.2, 1.2, 0.6}, {2.7, 2.5, 0.7}};
    for (const auto& aHole : aHoles)
    {
      const quorvane::handle<Geom2d_Circle> aCirc =
        new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(aHole[0], aHole[1]), gp_Dir2d(1, 0)), aHole[2]);
      TopoDS_Vertex aStart;
      aB.MakeVertex(aStart, aSurf->Value(aHole[0] + aHole[2], aHole[1]), THE_TOL);
      TopoDS_Edge anEdge;
      aB.MakeEdge(anEdge);
      aB.UpdateEdge(anEdge, aCirc, aSurf, TopLoc_Location(), THE_TOL);
      aB.Add(anEdge, aStart.Oriented(TopAbs_FORWARD));
      aB.Add(anEdge, aStart.Oriented(TopAbs_REVERSED));
      aB.Range(anEdge, 0.0, 2.0 * THE_PI);
      TopoDS_Wire aWire;
      aB.MakeWire(aWire);
      aB.Add(aWire, anEdge.Oriented(TopAbs_REVERSED));
      aWire.Closed(Standard_True);
      aB.Add(aFace, aWire);
    }

    // Area: the rectangle per knot span less the holes in polar coordinates.
    const auto aDensity = [&](double u, double v) {
      gp_Pnt aP;
      gp_Vec aDU, aDV;
      aSurf->D1(u, v, aP, aDU, aDV);
      return aDU.Crossed(aDV).Magnitude();
    };
    const double aCuts[5] = {L, 1.0, 2.0, 3.0, H};
    double anArea = 0.0;
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j)
        anArea += THE_GAUSS.Integrate(aCuts[i], aCuts[i + 1], [&](double u) {
          return THE_GAUSS.Integrate(aCuts[j], aCuts[j + 1], [&](double v) { return aDensity(u, v); });
        });
    for (const auto& aHole : aHoles)
      anArea -= THE_GAUSS.Integrate(0.0, 2.0 * THE_PI, 64, [&](double t) {
        return THE_GAUSS.Integrate(0.0, aHole[2], 4, [&](double r) {
          return r * aDensity(aHole[0] + r * std::cos(t), aHole[1] + r * std::sin(t));
        });
      });
    return {"bspline_two_holes", aFace, anArea, -1.0,
            "one bicubic B-spline face z = f(x, y) over [0, 4]^2 (poles at the Greville abscissae), trimmed to "
            "[0.25, 3.75]^2 with holes of radius 0.6 at (1.2, 1.2) and 0.7 at (2.7, 2.5) whose edges have no 3D "
            "curve; area by Gauss quadrature"};
  }

  //! A periodic cubic B-spline loop in the xz half plane revolved about z.
  Fixture revolvedBSpline()
  {
    const double aXZ[6][2] = {{2.0, -0.6}, {2.7, -0.4}, {2.8, 0.3}, {2.2, 0.7}, {1.4, 0.4}, {1.5, -0.3}};
    TColgp_Array1OfPnt aPoles(1, 6);
    for (int i = 0; i < 6; ++i)
      aPoles.SetValue(i + 1, gp_Pnt(aXZ[i][0], 0.0, aXZ[i][1]));
    TColStd_Array1OfReal aKnots(1, 7);
    TColStd_Array1OfInteger aMults(1, 7);
    for (int k = 0; k < 7; ++k)
    {
      aKnots.SetValue(k + 1, k);
      aMults.SetValue(k + 1, 1);
    }
    const quorvane::handle<Geom_BSplineCurve> aProfile = new Geom_BSplineCurve(aPoles, aKnots, aMults, 3, true);
    const quorvane::handle<Geom_SurfaceOfRevolution> aSurf =
      new Geom_SurfaceOfRevolution(aProfile, gp_Ax1(gp_Pnt(0, 0, 0), gp::DZ()));
    TopoDS_Face aFace = BRepBuilderAPI_MakeFace(aSurf, 0.0, 2.0 * THE_PI, 0.0, 6.0, THE_TOL).Face();
    // Pappus: the surface 2 pi int x |c'| dt, the volume pi |int x^2 z' dt|.
    double anArea = 0.0, aVolume = 0.0;
    for (int k = 0; k < 6; ++k)
    {
      anArea += THE_GAUSS.Integrate(k, k + 1, [&](double t) {
        gp_Pnt aP;
        gp_Vec aD;
        aProfile->D1(t, aP, aD);
        return 2.0 * THE_PI * aP.X() * aD.Magnitude();
      });
      aVolume += THE_GAUSS.Integrate(k, k + 1, [&](double t) {
        gp_Pnt aP;
        gp_Vec aD;
        aProfile->D1(t, aP, aD);
        return THE_PI * aP.X() * aP.X() * aD.Z();
      });
    }
    // The normal Su x Sv points out of the ring when the profile turns
    // counter-clockwise in (x, z), i.e. when the signed volume is positive.
    if (aVolume < 0.0)
      aFace.Reverse();
    return {"revolved_bspline", solidOf({aFace}), anArea, std::abs(aVolume),
            "a closed periodic cubic B-spline of 6 poles in the xz half plane (x from 1.4 to 2.8) revolved about z: "
            "one face periodic in u and v; area and volume by Pappus with Gauss quadrature"};
  }

  //! A sphere bounded by one small loop with both poles inside: the loop,
  //! then a seam without 3D curve from the south to the north pole, used
  //! both ways, not same-parameter, no degenerated edges. A cap on the same
  //! sphere fills the loop so that the shell is closed.
  Fixture singleLoopSphere()
  {
    const gp_Ax3 anAx(gp_Pnt(0, 0, 0), gp::DZ(), gp::DX());
    const quorvane::handle<Geom_Surface> aSurf = new Geom_SphericalSurface(anAx, 1.0);
    const quorvane::handle<Geom_Surface> aCapSurf = new Geom_SphericalSurface(anAx, 1.0);
    BRep_Builder aB;
    const gp_Pnt2d aCentre(THE_PI, 0.0);
    const double aRadius = 0.5;
    const quorvane::handle<Geom2d_Circle> aCirc = new Geom2d_Circle(gp_Ax2d(aCentre, gp_Dir2d(1, 0)), aRadius);
    TopoDS_Vertex aLoopV;
    aB.MakeVertex(aLoopV, aSurf->Value(aCentre.X() + aRadius, aCentre.Y()), THE_TOL);
    TopoDS_Edge aLoop;
    aB.MakeEdge(aLoop);
    aB.UpdateEdge(aLoop, aCirc, aSurf, TopLoc_Location(), THE_TOL);
    aB.UpdateEdge(aLoop, aCirc, aCapSurf, TopLoc_Location(), THE_TOL);
    aB.Add(aLoop, aLoopV.Oriented(TopAbs_FORWARD));
    aB.Add(aLoop, aLoopV.Oriented(TopAbs_REVERSED));
    aB.Range(aLoop, 0.0, 2.0 * THE_PI);

    TopoDS_Vertex aSouth, aNorth;
    aB.MakeVertex(aSouth, aSurf->Value(2.0 * THE_PI, -THE_PI / 2.0), THE_TOL);
    aB.MakeVertex(aNorth, aSurf->Value(2.0 * THE_PI, THE_PI / 2.0), THE_TOL);
    const quorvane::handle<Geom2d_Curve> aC1 =
      new Geom2d_TrimmedCurve(new Geom2d_Line(gp_Pnt2d(2.0 * THE_PI, -THE_PI / 2.0), gp_Dir2d(0, 1)), 0.0, THE_PI);
    const quorvane::handle<Geom2d_Curve> aC2 =
      new Geom2d_TrimmedCurve(new Geom2d_Line(gp_Pnt2d(0.0, -THE_PI / 2.0), gp_Dir2d(0, 1)), 0.0, THE_PI);
    TopoDS_Edge aSeam;
    aB.MakeEdge(aSeam);
    aB.Add(aSeam, aSouth.Oriented(TopAbs_FORWARD));
    aB.Add(aSeam, aNorth.Oriented(TopAbs_REVERSED));
    aB.UpdateEdge(aSeam, aC1, aC2, aSurf, TopLoc_Location(), 0.0);
    aB.Range(aSeam, aSurf, TopLoc_Location(), 0.0, THE_PI);
    aB.SameParameter(aSeam, Standard_False);

    TopoDS_Wire aWire;
    aB.MakeWire(aWire);
    aB.Add(aWire, aLoop.Oriented(TopAbs_REVERSED));
    aB.Add(aWire, aSeam.Oriented(TopAbs_FORWARD));
    aB.Add(aWire, aSeam.Oriented(TopAbs_REVERSED));
    TopoDS_Face aFace;
    aB.MakeFace(aFace, aSurf, THE_TOL);
    aB.Add(aFace, aWire);

    TopoDS_Wire aCapWire;
    aB.MakeWire(aCapWire);
    aB.Add(aCapWire, aLoop.Oriented(TopAbs_FORWARD));
    aCapWire.Closed(Standard_True);
    TopoDS_Face aCap;
    aB.MakeFace(aCap, aCapSurf, THE_TOL);
    aB.Add(aCap, aCapWire);
    return {"sphere_single_loop", solidOf({aFace, aCap}), 4.0 * THE_PI, 4.0 * THE_PI / 3.0,
            "unit sphere face bounded by one wire: a loop (circle of radius 0.5 about (pi, 0) in (u, v), no 3D "
            "curve), then a seam without 3D curve from the south to the north pole at u = 2 pi / 0, forward and "
            "reversed, not same-parameter, no degenerated edges; a second face on another sphere handle fills the "
            "loop"};
  }

  //! A right triangle with its 30 degree corner at (10 sqrt 3, 0), its 60 degree corner at (0, 10) and its right
  //! angle at the origin, swept 10 along z, then turned 17 degrees about x: the angles between its side faces are
  //! 30, 60 and 90 degrees, none of them along an axis.
  Fixture wedgePrism()
  {
    const double aLong = 10.0 * std::sqrt(3.0);
    BRepBuilderAPI_MakePolygon aTriangle(gp_Pnt(0, 0, 0), gp_Pnt(aLong, 0, 0), gp_Pnt(0, 10, 0), Standard_True);
    const TopoDS_Face aBase = BRepBuilderAPI_MakeFace(aTriangle.Wire(), Standard_True).Face();
    const TopoDS_Shape aPrism = BRepSweep_Prism(aBase, gp_Vec(0, 0, 10), Standard_True).Shape();
    gp_Trsf aTurn;
    aTurn.SetRotation(gp::OX(), 17.0 * THE_PI / 180.0);
    return {"prism_30_60_90", BRepBuilderAPI_Transform(aPrism, aTurn, Standard_True).Shape(),
            2.0 * 50.0 * std::sqrt(3.0) + 10.0 * (10.0 + aLong + 20.0), 50.0 * std::sqrt(3.0) * 10.0,
            "right triangle (0, 0), (10 sqrt 3, 0), (0, 10) (angles 90, 30, 60) swept 10 along z "
            "(BRepSweep_Prism), turned 17 degrees about x"};
  }

  std::vector<Fixture> fixtures()
  {
    std::vector<Fixture> aList;
    aList.push_back({"box", BRepPrimAPI_MakeBox(1.0, 2.0, 3.0).Shape(), 22.0, 6.0, "BRepPrimAPI_MakeBox(1, 2, 3)"});
    aList.push_back({"cylinder", BRepPrimAPI_MakeCylinder(1.0, 2.0).Shape(), 6.0 * THE_PI, 2.0 * THE_PI,
                     "BRepPrimAPI_MakeCylinder(1, 2)"});
    aList.push_back({"cone", BRepPrimAPI_MakeCone(1.0, 0.0, 2.0).Shape(), THE_PI * (std::sqrt(5.0) + 1.0),
                     2.0 * THE_PI / 3.0, "BRepPrimAPI_MakeCone(1, 0, 2): base radius 1, apex at height 2"});
    aList.push_back({"sphere", BRepPrimAPI_MakeSphere(gp_Pnt(0, 0, 0), 1.0).Shape(), 4.0 * THE_PI,
                     4.0 * THE_PI / 3.0, "BRepPrimAPI_MakeSphere(origin, 1)"});
    {
      const quorvane::handle<Geom_ToroidalSurface> aTorus =
        new Geom_ToroidalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp::DZ(), gp::DX()), 2.0, 0.5);
      aList.push_back({"torus", solidOf({BRepBuilderAPI_MakeFace(aTorus, 0.0, 2.0 * THE_PI, 0.0, 2.0 * THE_PI, THE_TOL).Face()}),
                       4.0 * THE_PI * THE_PI, THE_PI * THE_PI,
                       "major radius 2, minor 0.5: BRepBuilderAPI_MakeFace on the whole torus (two seams), in a solid"});
    }
    aList.push_back({"box_with_hole", HoledBox().Make(4.0, 2.0, 1.0), 64.0 + 2.0 * THE_PI, 32.0 - 2.0 * THE_PI,
                     "4 x 4 x 2 box centred on z with a through hole of radius 1 along z, faces made by hand "
                     "(planes with pcurves, the hole a reversed cylinder face with a seam)"});
    aList.push_back(bsplineFace());
    aList.push_back(revolvedBSpline());
    aList.push_back(singleLoopSphere());
    aList.push_back(wedgePrism());
    return aList;
  }
}

int main(int argc, char** argv)
{
  const bool isCheck = argc == 3 && std::string(argv[1]) == "--check";
  if (!isCheck && argc != 2)
  {
    std::fprintf(stderr, "usage: make_brep_fixtures DIR | --check DIR\n");
    return 2;
  }
  const std::string aDir = argv[argc - 1];
  int aStatus = 0;
  for (const Fixture& aFix : fixtures())
  {
    std::ostringstream aText;
    if (!BRepTools::Write(aFix.Shape, aText))
    {
      std::fprintf(stderr, "%s: not written\n", aFix.Name.c_str());
      return 1;
    }
    const std::string aPath = aDir + "/" + aFix.Name + ".brep";
    if (isCheck)
    {
      std::ifstream aFile(aPath, std::ios::binary);
      std::ostringstream aRead;
      aRead << aFile.rdbuf();
      if (aRead.str() != aText.str())
      {
        std::fprintf(stderr, "%s differs from what make_brep_fixtures writes\n", aPath.c_str());
        aStatus = 1;
      }
      continue;
    }
    std::ofstream(aPath, std::ios::binary) << aText.str();
    char aVolume[32] = "open";
    if (aFix.Volume >= 0.0)
      std::snprintf(aVolume, sizeof(aVolume), "%.15g", aFix.Volume);
    std::printf("| %s.brep | %s | %.15g | %s |\n", aFix.Name.c_str(), aFix.How.c_str(), aFix.Area, aVolume);
  }
  return aStatus;
}
