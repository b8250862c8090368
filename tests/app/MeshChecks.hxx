#ifndef MeshChecks_HeaderFile
#define MeshChecks_HeaderFile

// Judges of a meshed B-Rep: watertightness and volume of an STL file (ours
// and admesh's), and the distance of each face's triangles and each edge's
// polygon from the geometry they stand for.

#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <vector>

namespace MeshChecks
{
  //! Triangles on nodes merged where their coordinates are equal.
  struct Mesh
  {
    std::vector<std::array<double, 3>> Nodes;
    std::vector<std::array<int, 3>> Triangles;

    //! Adds a triangle of three points, merging equal points.
    void Add(const std::array<std::array<double, 3>, 3>& thePoints)
    {
      std::array<int, 3> aTri;
      for (int i = 0; i < 3; ++i)
      {
        const auto anIt = myIndex.emplace(thePoints[i], int(Nodes.size()));
        if (anIt.second)
          Nodes.push_back(thePoints[i]);
        aTri[i] = anIt.first->second;
      }
      Triangles.push_back(aTri);
    }

  private:
    std::map<std::array<double, 3>, int> myIndex;
  };

  //! Reads a binary STL file; false when it is not one.
  inline bool ReadBinaryStl(const QString& thePath, Mesh& theMesh)
  {
    QFile aFile(thePath);
    if (!aFile.open(QIODevice::ReadOnly))
      return false;
    const QByteArray aData = aFile.readAll();
    if (aData.size() < 84)
      return false;
    std::uint32_t aCount = 0;
    std::memcpy(&aCount, aData.constData() + 80, 4);
    if (std::uint64_t(aData.size()) != 84 + 50 * std::uint64_t(aCount))
      return false;
    for (std::uint32_t t = 0; t < aCount; ++t)
    {
      std::array<std::array<double, 3>, 3> aPoints;
      for (int i = 0; i < 3; ++i)
        for (int c = 0; c < 3; ++c)
        {
          float aValue = 0.0f;
          std::memcpy(&aValue, aData.constData() + 84 + 50 * t + 12 + 12 * i + 4 * c, 4);
          aPoints[i][c] = aValue;
        }
      theMesh.Add(aPoints);
    }
    return true;
  }

  inline std::array<double, 3> sub(const std::array<double, 3>& a, const std::array<double, 3>& b)
  {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
  }
  inline std::array<double, 3> cross(const std::array<double, 3>& a, const std::array<double, 3>& b)
  {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  }
  inline double norm(const std::array<double, 3>& a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }

  //! What the edge count of a mesh says.
  struct Closure
  {
    int NbBorderEdges = 0;   //!< used by one triangle
    int NbOverusedEdges = 0; //!< used by more than two
    int NbSameWayEdges = 0;  //!< used twice in the same direction (a flipped triangle)
    int NbZeroArea = 0;      //!< triangles of no area (two equal nodes or three on a line)
    bool IsWatertight() const { return NbBorderEdges == 0 && NbOverusedEdges == 0 && NbSameWayEdges == 0; }
  };

  inline Closure CheckClosure(const Mesh& theMesh)
  {
    Closure aResult;
    std::map<std::pair<int, int>, std::pair<int, int>> anEdges; // (min, max) -> uses min->max, max->min
    for (const std::array<int, 3>& aTri : theMesh.Triangles)
    {
      const auto& a = theMesh.Nodes[aTri[0]];
      const auto& b = theMesh.Nodes[aTri[1]];
      const auto& c = theMesh.Nodes[aTri[2]];
      const double aLongest = std::max({norm(sub(b, a)), norm(sub(c, b)), norm(sub(a, c))});
      if (aTri[0] == aTri[1] || aTri[1] == aTri[2] || aTri[2] == aTri[0]
          || norm(cross(sub(b, a), sub(c, a))) <= 1e-12 * aLongest * aLongest)
        ++aResult.NbZeroArea;
      for (int i = 0; i < 3; ++i)
      {
        const int n1 = aTri[i], n2 = aTri[(i + 1) % 3];
        if (n1 == n2)
          continue;
        auto& aUse = anEdges[{std::min(n1, n2), std::max(n1, n2)}];
        (n1 < n2 ? aUse.first : aUse.second)++;
      }
    }
    for (const auto& anEdge : anEdges)
    {
      const int aForward = anEdge.second.first, aBackward = anEdge.second.second;
      if (aForward + aBackward == 1)
        ++aResult.NbBorderEdges;
      else if (aForward + aBackward > 2)
        ++aResult.NbOverusedEdges;
      else if (aForward != 1)
        ++aResult.NbSameWayEdges;
    }
    return aResult;
  }

  inline double Area(const Mesh& theMesh)
  {
    double anArea = 0.0;
    for (const std::array<int, 3>& aTri : theMesh.Triangles)
      anArea += 0.5 * norm(cross(sub(theMesh.Nodes[aTri[1]], theMesh.Nodes[aTri[0]]),
                                 sub(theMesh.Nodes[aTri[2]], theMesh.Nodes[aTri[0]])));
    return anArea;
  }

  //! Signed volume enclosed (positive when the triangles face outwards).
  inline double Volume(const Mesh& theMesh)
  {
    double aVolume = 0.0;
    for (const std::array<int, 3>& aTri : theMesh.Triangles)
    {
      const auto c = cross(theMesh.Nodes[aTri[1]], theMesh.Nodes[aTri[2]]);
      const auto& a = theMesh.Nodes[aTri[0]];
      aVolume += (a[0] * c[0] + a[1] * c[1] + a[2] * c[2]) / 6.0;
    }
    return aVolume;
  }

  //! What `admesh -e` (exact merging), with the normal-direction check and
  //! the volume, reports of a file.
  struct Admesh
  {
    bool IsRun = false;
    int NbDisconnectedFacets = -1;
    int NbBackwardsEdges = -1;
    int NbReversedFacets = -1; //!< facets admesh had to turn to agree with their neighbours
    double Volume = 0.0;
    QString Output;
  };

  inline Admesh RunAdmesh(const QString& thePath)
  {
    Admesh aResult;
    QProcess aProcess;
    aProcess.setProcessChannelMode(QProcess::MergedChannels);
    aProcess.start("admesh", {"-e", "-d", "-v", thePath});
    if (!aProcess.waitForFinished(120000) || aProcess.exitStatus() != QProcess::NormalExit)
      return aResult;
    aResult.Output = QString::fromLocal8Bit(aProcess.readAll());
    const auto aNumber = [&](const QString& theLabel) -> QString {
      const QRegularExpressionMatch aMatch =
        QRegularExpression(QRegularExpression::escape(theLabel) + "\\s*:\\s*([-+0-9.eE]+)").match(aResult.Output);
      return aMatch.hasMatch() ? aMatch.captured(1) : QString();
    };
    bool isOk[4] = {false, false, false, false};
    aResult.NbDisconnectedFacets = aNumber("Total disconnected facets").toInt(&isOk[0]);
    aResult.NbBackwardsEdges = aNumber("Backwards edges").toInt(&isOk[1]);
    aResult.NbReversedFacets = aNumber("Facets reversed").toInt(&isOk[2]);
    aResult.Volume = aNumber("Volume").toDouble(&isOk[3]);
    aResult.IsRun = isOk[0] && isOk[1] && isOk[2] && isOk[3];
    return aResult;
  }

  //! The 7 points of a triangle where the distance to the surface is
  //! measured: the centroid, the edge midpoints and the points two thirds
  //! of the way to each node (barycentric weights).
  inline const std::array<std::array<double, 3>, 7>& MeasurePoints()
  {
    static const std::array<std::array<double, 3>, 7> THE_POINTS = {
      {{1.0 / 3, 1.0 / 3, 1.0 / 3},
       {0.5, 0.5, 0.0},
       {0.0, 0.5, 0.5},
       {0.5, 0.0, 0.5},
       {2.0 / 3, 1.0 / 6, 1.0 / 6},
       {1.0 / 6, 2.0 / 3, 1.0 / 6},
       {1.0 / 6, 1.0 / 6, 2.0 / 3}}};
    return THE_POINTS;
  }

  //! Largest distance, at the 7 points of every triangle of the face's
  //! triangulation, between the point of the triangle and the surface at the
  //! (u, v) interpolated the same way. At a node where the surface does not
  //! move along u (a pole, an apex), its u means nothing: the triangle takes
  //! the mean u of its other nodes there (v alike). -1 without triangulation
  //! or (u, v) nodes.
  inline double SurfaceDeviation(const TopoDS_Face& theFace)
  {
    TopLoc_Location aLoc;
    const quorvane::handle<Poly_Triangulation> aTris = BRep_Tool::Triangulation(theFace, aLoc);
    const quorvane::handle<Geom_Surface> aSurf = BRep_Tool::Surface(theFace);
    if (aTris.IsNull() || !aTris->HasUVNodes() || aSurf.IsNull())
      return -1.0;
    const gp_Trsf aTrsf = aLoc.Transformation();
    const int aNbNodes = aTris->NbNodes();
    std::vector<gp_Pnt> aPoints(aNbNodes + 1);
    std::vector<std::array<bool, 2>> isSingular(aNbNodes + 1);
    double aScale = 0.0;
    for (int i = 1; i <= aNbNodes; ++i)
    {
      aPoints[i] = aTris->Node(i).Transformed(aTrsf);
      aScale = std::max({aScale, std::abs(aPoints[i].X()), std::abs(aPoints[i].Y()), std::abs(aPoints[i].Z())});
    }
    for (int i = 1; i <= aNbNodes; ++i)
    {
      gp_Pnt aP;
      gp_Vec aDU, aDV;
      aSurf->D1(aTris->UVNode(i).X(), aTris->UVNode(i).Y(), aP, aDU, aDV);
      isSingular[i] = {aDU.Magnitude() <= 1e-9 * std::max(1.0, aScale), aDV.Magnitude() <= 1e-9 * std::max(1.0, aScale)};
    }
    double aWorst = 0.0;
    for (int t = 1; t <= aTris->NbTriangles(); ++t)
    {
      int n[3];
      aTris->Triangle(t).Get(n[0], n[1], n[2]);
      gp_Pnt2d aUV[3] = {aTris->UVNode(n[0]), aTris->UVNode(n[1]), aTris->UVNode(n[2])};
      for (int c = 0; c < 2; ++c)
        for (int i = 0; i < 3; ++i)
        {
          const int j = (i + 1) % 3, k = (i + 2) % 3;
          if (isSingular[n[i]][c] && !isSingular[n[j]][c] && !isSingular[n[k]][c])
            aUV[i].SetCoord(c + 1, 0.5 * (aUV[j].Coord(c + 1) + aUV[k].Coord(c + 1)));
        }
      for (const std::array<double, 3>& aW : MeasurePoints())
      {
        gp_XY anUV(0.0, 0.0);
        gp_XYZ aP(0.0, 0.0, 0.0);
        for (int i = 0; i < 3; ++i)
        {
          anUV += aW[i] * aUV[i].XY();
          aP += aW[i] * aPoints[n[i]].XYZ();
        }
        aWorst = std::max(aWorst, aSurf->Value(anUV.X(), anUV.Y()).Distance(gp_Pnt(aP)));
      }
    }
    return aWorst;
  }

  //! Largest tolerance of the edges of a face.
  inline double MaxEdgeTolerance(const TopoDS_Face& theFace)
  {
    double aTol = 0.0;
    for (TopExp_Explorer anExp(theFace, TopAbs_EDGE); anExp.More(); anExp.Next())
      aTol = std::max(aTol, BRep_Tool::Tolerance(TopoDS::Edge(anExp.Current())));
    return aTol;
  }

  //! What an edge's polygon on a face's triangulation gives away.
  struct EdgePolygon
  {
    bool HasPolygon = false;
    double MidpointDeviation = 0.0; //!< largest distance of a segment's midpoint from the curve between its ends
    double Turn = 0.0;              //!< largest angle between consecutive segments
  };

  //! Checks the polygon of theEdge on theFace's triangulation against the
  //! edge's 3D curve, or its curve on the face where it has none.
  inline EdgePolygon CheckEdgePolygon(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace)
  {
    EdgePolygon aResult;
    TopLoc_Location aLoc;
    const quorvane::handle<Poly_Triangulation> aTris = BRep_Tool::Triangulation(theFace, aLoc);
    if (aTris.IsNull())
      return aResult;
    const quorvane::handle<Poly_PolygonOnTriangulation> aPoly =
      BRep_Tool::PolygonOnTriangulation(theEdge, aTris, aLoc);
    if (aPoly.IsNull() || !aPoly->HasParameters())
      return aResult;
    aResult.HasPolygon = true;
    double aFirst = 0.0, aLast = 0.0;
    const quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(theEdge, aFirst, aLast);
    const quorvane::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface(theEdge, theFace, aFirst, aLast);
    const quorvane::handle<Geom_Surface> aSurf = BRep_Tool::Surface(theFace);
    const std::function<gp_Pnt(double)> aPointAt = [&](double t) {
      return aCurve.IsNull() ? aSurf->Value(aPCurve->Value(t).X(), aPCurve->Value(t).Y()) : aCurve->Value(t);
    };
    const gp_Trsf aTrsf = aLoc.Transformation();
    const int aNb = aPoly->NbNodes();
    std::vector<gp_Pnt> aP(aNb + 1);
    for (int i = 1; i <= aNb; ++i)
      aP[i] = aTris->Node(aPoly->Node(i)).Transformed(aTrsf);
    for (int i = 1; i < aNb; ++i)
    {
      // the curve's nearest point to the midpoint between the two parameters:
      // a scan, then a ternary search around the best sample
      const gp_Pnt aMid((aP[i].XYZ() + aP[i + 1].XYZ()) / 2.0);
      const double t0 = aPoly->Parameter(i), t1 = aPoly->Parameter(i + 1);
      const int aNbSamples = 32;
      int aBest = 0;
      double aBestDist = RealLast();
      for (int s = 0; s <= aNbSamples; ++s)
      {
        const double aDist = aPointAt(t0 + (t1 - t0) * s / aNbSamples).Distance(aMid);
        if (aDist < aBestDist)
        {
          aBestDist = aDist;
          aBest = s;
        }
      }
      double a = t0 + (t1 - t0) * std::max(0, aBest - 1) / aNbSamples;
      double b = t0 + (t1 - t0) * std::min(aNbSamples, aBest + 1) / aNbSamples;
      for (int it = 0; it < 60; ++it)
      {
        const double m1 = a + (b - a) / 3.0, m2 = b - (b - a) / 3.0;
        if (aPointAt(m1).Distance(aMid) < aPointAt(m2).Distance(aMid))
          b = m2;
        else
          a = m1;
      }
      aResult.MidpointDeviation =
        std::max(aResult.MidpointDeviation, std::min(aBestDist, aPointAt(0.5 * (a + b)).Distance(aMid)));
      if (i + 1 < aNb)
      {
        const gp_Vec aSeg1(aP[i], aP[i + 1]), aSeg2(aP[i + 1], aP[i + 2]);
        if (aSeg1.Magnitude() > 0.0 && aSeg2.Magnitude() > 0.0)
          aResult.Turn = std::max(aResult.Turn, aSeg1.Angle(aSeg2));
      }
    }
    return aResult;
  }
}

#endif
