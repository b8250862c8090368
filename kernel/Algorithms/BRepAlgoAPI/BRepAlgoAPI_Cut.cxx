#include <BRepAlgoAPI_Cut.hxx>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
  //! Points closer than this to a cutting plane are taken as on it.
  constexpr Standard_Real THE_ON_PLANE = 1.0e-9;
  //! Corners of a face cut into trapezoids at most: the slabs times the
  //! edges crossing them grow with the square of the corners.
  constexpr size_t THE_MAX_SPLIT_CORNERS = 4096;

  //! The half-space n.x <= d holds the tool's matter.
  struct HalfSpace
  {
    gp_XYZ Normal;
    Standard_Real D = 0.0;
    Standard_Real Side(const gp_XYZ& p) const { return Normal.Dot(p) - D; }
  };

  using Polygon = std::vector<gp_XYZ>;

  //! The part of thePolygon on the side of thePlane where Side has the sign
  //! of theSign (inside: -1, outside: +1), cut points computed exactly.
  Polygon clip(const Polygon& thePolygon, const HalfSpace& thePlane, const Standard_Real theSign)
  {
    Polygon aResult;
    const size_t n = thePolygon.size();
    for (size_t i = 0; i < n; ++i)
    {
      const gp_XYZ& a = thePolygon[i];
      const gp_XYZ& b = thePolygon[(i + 1) % n];
      const Standard_Real sa = theSign * thePlane.Side(a), sb = theSign * thePlane.Side(b);
      if (sa >= -THE_ON_PLANE)
        aResult.push_back(a);
      if ((sa > THE_ON_PLANE && sb < -THE_ON_PLANE) || (sa < -THE_ON_PLANE && sb > THE_ON_PLANE))
        aResult.push_back(a + (b - a) * (sa / (sa - sb)));
    }
    return aResult;
  }

  Standard_Real area(const Polygon& thePolygon)
  {
    gp_XYZ aSum(0, 0, 0);
    for (size_t i = 0; i < thePolygon.size(); ++i)
      aSum += thePolygon[i].Crossed(thePolygon[(i + 1) % thePolygon.size()]);
    return 0.5 * aSum.Modulus();
  }

  bool planeOf(const TopoDS_Face& theFace, gp_Pln& thePlane)
  {
    const auto aPlane = quorvane::handle<Geom_Plane>::DownCast(BRep_Tool::Surface(theFace));
    if (aPlane.IsNull())
      return false;
    thePlane = aPlane->Pln();
    return true;
  }

  //! The outward half-space of a tool face: its plane, normal turned with
  //! the face's orientation.
  HalfSpace halfSpaceOf(const TopoDS_Face& theFace, const gp_Pln& thePlane)
  {
    gp_XYZ aNormal = thePlane.Axis().Direction().XYZ();
    if (theFace.Orientation() == TopAbs_REVERSED)
      aNormal.Reverse();
    return {aNormal, aNormal.Dot(thePlane.Location().XYZ())};
  }

  HalfSpace opposite(const HalfSpace& theSide) { return {-theSide.Normal, -theSide.D}; }

  //! The corners of theWire, all of line edges, in the order its edges are
  //! used; false for other wires.
  bool cornersOf(const TopoDS_Shape& theWire, Polygon& theCorners)
  {
    std::vector<TopoDS_Edge> anEdges;
    for (TopoDS_Iterator anIt(theWire); anIt.More(); anIt.Next())
      anEdges.push_back(TopoDS::Edge(anIt.Value()));
    if (theWire.Orientation() == TopAbs_REVERSED)
      std::reverse(anEdges.begin(), anEdges.end());
    for (const TopoDS_Edge& anEdge : anEdges)
    {
      Standard_Real f = 0.0, l = 0.0;
      if (quorvane::handle<Geom_Line>::DownCast(BRep_Tool::Curve(anEdge, f, l)).IsNull())
        return false;
      const TopoDS_Vertex aFirst = ShapeAnalysis_Edge::FirstVertex(anEdge);
      if (aFirst.IsNull())
        return false;
      theCorners.push_back(BRep_Tool::Pnt(aFirst).XYZ());
    }
    return theCorners.size() >= 3;
  }

  //! A convex region: the points on the kept side (Side >= 0) of every half-space.
  using Region = std::vector<HalfSpace>;

  Polygon clipToRegion(Polygon thePolygon, const Region& theRegion)
  {
    for (const HalfSpace& aSide : theRegion)
    {
      if (thePolygon.size() < 3)
        break;
      thePolygon = clip(thePolygon, aSide, 1.0);
    }
    return thePolygon;
  }

  //! Whether thePolygon crosses theSide more than twice: a concave outline
  //! clipped there would come out as pieces joined along the cut line.
  bool crossesOften(const Polygon& thePolygon, const HalfSpace& theSide)
  {
    int aChanges = 0, aLast = 0;
    for (int aPass = 0; aPass < 2; ++aPass)
      for (const gp_XYZ& p : thePolygon)
      {
        const Standard_Real s = theSide.Side(p);
        const int aSign = s > THE_ON_PLANE ? 1 : s < -THE_ON_PLANE ? -1 : 0;
        if (aSign == 0)
          continue;
        if (aPass == 1 && aLast != 0 && aSign != aLast)
          ++aChanges;
        aLast = aSign;
      }
    return aChanges > 2;
  }

  //! Where a hole lies against a region.
  enum class HoleState
  {
    Inside,  // strictly within: it stays a hole of the piece
    Outside, // wholly beyond one of the region's planes: it does not matter
    Across   // it meets the region's boundary
  };

  HoleState holeState(const Polygon& theHole, const Region& theRegion)
  {
    bool anInside = true;
    for (const HalfSpace& aSide : theRegion)
    {
      bool anAllOut = true;
      for (const gp_XYZ& p : theHole)
      {
        const Standard_Real s = aSide.Side(p);
        if (s <= THE_ON_PLANE)
          anInside = false;
        if (s > -THE_ON_PLANE)
          anAllOut = false;
      }
      if (anAllOut)
        return HoleState::Outside;
    }
    return anInside ? HoleState::Inside : HoleState::Across;
  }

  //! Cuts the region bounded by theRings (outline and holes, in the plane
  //! thePlane) into convex trapezoids: slabs between the sorted abscissae of
  //! the corners, in each slab the edges crossing it taken in pairs from
  //! below (even-odd rule). Their union is the region exactly.
  std::vector<Polygon> trapezoids(const std::vector<Polygon>& theRings, const gp_Pln& thePlane)
  {
    const gp_XYZ anO = thePlane.Location().XYZ(), anX = thePlane.XAxis().Direction().XYZ(),
                 anY = thePlane.YAxis().Direction().XYZ();
    struct Segment
    {
      Standard_Real X0, Y0, X1, Y1;
      Standard_Real At(const Standard_Real x) const { return Y0 + (Y1 - Y0) * (x - X0) / (X1 - X0); }
    };
    std::vector<Segment> aSegments;
    std::vector<Standard_Real> anXs;
    for (const Polygon& aRing : theRings)
      for (size_t i = 0; i < aRing.size(); ++i)
      {
        const gp_XYZ a = aRing[i] - anO, b = aRing[(i + 1) % aRing.size()] - anO;
        Segment aSeg{a.Dot(anX), a.Dot(anY), b.Dot(anX), b.Dot(anY)};
        anXs.push_back(aSeg.X0);
        if (aSeg.X0 == aSeg.X1)
          continue;
        if (aSeg.X0 > aSeg.X1)
          aSeg = Segment{aSeg.X1, aSeg.Y1, aSeg.X0, aSeg.Y0};
        aSegments.push_back(aSeg);
      }
    std::sort(anXs.begin(), anXs.end());
    anXs.erase(std::unique(anXs.begin(), anXs.end()), anXs.end());
    std::sort(aSegments.begin(), aSegments.end(),
              [](const Segment& theL, const Segment& theR) { return theL.X0 < theR.X0; });
    const auto aLift = [&](const Standard_Real x, const Standard_Real y) { return anO + anX * x + anY * y; };
    std::vector<Polygon> aResult;
    std::vector<const Segment*> anActive;
    size_t aNext = 0;
    for (size_t k = 0; k + 1 < anXs.size(); ++k)
    {
      const Standard_Real x0 = anXs[k], x1 = anXs[k + 1], xm = 0.5 * (x0 + x1);
      while (aNext < aSegments.size() && aSegments[aNext].X0 <= x0)
        anActive.push_back(&aSegments[aNext++]);
      anActive.erase(std::remove_if(anActive.begin(), anActive.end(),
                                    [&](const Segment* theS) { return theS->X1 < x1; }),
                     anActive.end());
      std::sort(anActive.begin(), anActive.end(),
                [&](const Segment* theL, const Segment* theR) { return theL->At(xm) < theR->At(xm); });
      for (size_t i = 0; i + 1 < anActive.size(); i += 2)
      {
        const Segment& aLow = *anActive[i];
        const Segment& aHigh = *anActive[i + 1];
        Polygon aTrap{aLift(x0, aLow.At(x0)), aLift(x1, aLow.At(x1)), aLift(x1, aHigh.At(x1)),
                      aLift(x0, aHigh.At(x0))};
        aResult.push_back(aTrap);
      }
    }
    return aResult;
  }

  //! Corners that follow one another closer than the plane tolerance are one.
  Polygon withoutRepeats(const Polygon& thePolygon)
  {
    Polygon aResult;
    for (const gp_XYZ& p : thePolygon)
      if (aResult.empty() || (p - aResult.back()).Modulus() > THE_ON_PLANE)
        aResult.push_back(p);
    while (aResult.size() > 1 && (aResult.front() - aResult.back()).Modulus() <= THE_ON_PLANE)
      aResult.pop_back();
    return aResult;
  }

  TopoDS_Wire polygonWire(const Polygon& thePolygon)
  {
    BRepBuilderAPI_MakePolygon aWire;
    for (const gp_XYZ& p : thePolygon)
      aWire.Add(gp_Pnt(p));
    aWire.Close();
    return aWire.IsDone() ? aWire.Wire() : TopoDS_Wire();
  }

  //! A face of theSurface bounded by theOuter with theHoles; null when a
  //! wire cannot be made.
  TopoDS_Face polygonFace(const quorvane::handle<Geom_Surface>& theSurface, const Polygon& theOuter,
                          const std::vector<Polygon>& theHoles)
  {
    const Polygon anOuter = withoutRepeats(theOuter);
    if (anOuter.size() < 3 || area(anOuter) <= THE_ON_PLANE)
      return TopoDS_Face();
    const TopoDS_Wire aWire = polygonWire(anOuter);
    if (aWire.IsNull())
      return TopoDS_Face();
    BRepBuilderAPI_MakeFace aMaker(theSurface, aWire, Standard_True);
    if (!aMaker.IsDone())
      return TopoDS_Face();
    TopoDS_Face aFace = aMaker.Face();
    BRep_Builder aB;
    for (const Polygon& aHole : theHoles)
    {
      // A face of the hole alone gives its wire pcurves and the winding of
      // an outline; the hole is that wire reversed.
      const TopoDS_Wire aHoleWire = polygonWire(withoutRepeats(aHole));
      if (aHoleWire.IsNull())
        continue;
      BRepBuilderAPI_MakeFace aHoleFace(theSurface, aHoleWire, Standard_True);
      if (!aHoleFace.IsDone())
        continue;
      aB.Add(aFace, TopoDS_Iterator(aHoleFace.Face()).Value().Reversed());
    }
    return aFace;
  }
}

BRepAlgoAPI_Cut::BRepAlgoAPI_Cut(const TopoDS_Shape& theObject, const TopoDS_Shape& theTool)
{
  myDone = Standard_True;
  try
  {
    if (theObject.IsNull() || theTool.IsNull())
    {
      myError = "BRepAlgoAPI_Cut: null operand";
      return;
    }
    // The tool: a half-space (one unbounded planar face, alone or as the
    // only face of a solid), a convex solid of planar faces (every face's
    // plane leaves all vertices behind it), or such a solid turned inside
    // out (all vertices in front), whose matter is all but the convex body.
    std::vector<HalfSpace> aTool;
    std::vector<gp_XYZ> aToolCorners;
    if (theTool.ShapeType() == TopAbs_FACE)
    {
      gp_Pln aPlane;
      const TopoDS_Face& aFace = TopoDS::Face(theTool);
      if (!planeOf(aFace, aPlane) || TopoDS_Iterator(aFace).More())
      {
        myError = "BRepAlgoAPI_Cut: the tool face is not an unbounded plane";
        return;
      }
      aTool.push_back(halfSpaceOf(aFace, aPlane));
    }
    else if (theTool.ShapeType() == TopAbs_SOLID)
    {
      for (TopExp_Explorer anExp(theTool, TopAbs_FACE); anExp.More(); anExp.Next())
      {
        gp_Pln aPlane;
        if (!planeOf(TopoDS::Face(anExp.Current()), aPlane))
        {
          myError = "BRepAlgoAPI_Cut: the tool solid has a face that is not planar";
          return;
        }
        aTool.push_back(halfSpaceOf(TopoDS::Face(anExp.Current()), aPlane));
      }
      for (TopExp_Explorer anExp(theTool, TopAbs_VERTEX); anExp.More(); anExp.Next())
        aToolCorners.push_back(BRep_Tool::Pnt(TopoDS::Vertex(anExp.Current())).XYZ());
    }
    if (aTool.empty())
    {
      myError = "BRepAlgoAPI_Cut: the tool is neither a planar half-space nor a solid of planar faces";
      return;
    }
    bool anAllBehind = true, anAllInFront = true;
    for (const gp_XYZ& p : aToolCorners)
      for (const HalfSpace& aSide : aTool)
      {
        const Standard_Real aTol = 1.0e-7 * (1.0 + p.Modulus());
        anAllBehind = anAllBehind && aSide.Side(p) <= aTol;
        anAllInFront = anAllInFront && aSide.Side(p) >= -aTol;
      }
    const bool anInsideOut = !aToolCorners.empty() && !anAllBehind && anAllInFront;
    if ((!anAllBehind && !anInsideOut) || (aToolCorners.empty() && aTool.size() > 1))
    {
      myError = "BRepAlgoAPI_Cut: the tool solid is not convex";
      return;
    }
    // What is kept, as convex regions that do not overlap: outside plane i
    // and inside planes 1..i-1 of a convex tool; the body of one inside out.
    std::vector<Region> aKept;
    if (anInsideOut)
      aKept.push_back(aTool);
    else
      for (size_t i = 0; i < aTool.size(); ++i)
      {
        Region aRegion{aTool[i]};
        for (size_t j = 0; j < i; ++j)
          aRegion.push_back(opposite(aTool[j]));
        aKept.push_back(aRegion);
      }

    BRep_Builder aB;
    TopoDS_Compound aResult;
    aB.MakeCompound(aResult);
    int aNbPieces = 0;
    TopoDS_Shape aLast;
    const auto anAdd = [&](const TopoDS_Shape& thePiece) {
      aLast = thePiece;
      aB.Add(aResult, thePiece);
      ++aNbPieces;
    };
    for (TopExp_Explorer anExp(theObject, TopAbs_FACE); anExp.More(); anExp.Next())
    {
      const TopoDS_Face& aFace = TopoDS::Face(anExp.Current());
      gp_Pln aPlane;
      std::vector<Polygon> aRings;
      bool aLines = planeOf(aFace, aPlane);
      for (TopoDS_Iterator aWire(aFace); aWire.More() && aLines; aWire.Next())
      {
        aRings.emplace_back();
        aLines = cornersOf(aWire.Value(), aRings.back());
      }
      if (!aLines)
      {
        myError = "BRepAlgoAPI_Cut: the object is not a planar face bounded by wires of lines";
        return;
      }
      const quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(aFace);

      if (aRings.empty())
      {
        // The whole plane: what is left is bounded only inside a body turned
        // inside out; against one plane it is all or nothing when parallel.
        if (anInsideOut)
        {
          gp_XYZ aCentre(0, 0, 0);
          for (const gp_XYZ& p : aToolCorners)
            aCentre += p / static_cast<Standard_Real>(aToolCorners.size());
          const gp_XYZ aNormal = aPlane.Axis().Direction().XYZ();
          aCentre -= aNormal * aNormal.Dot(aCentre - aPlane.Location().XYZ());
          Standard_Real aHalf = 1.0;
          for (const gp_XYZ& p : aToolCorners)
            aHalf = std::max(aHalf, 2.0 * (p - aCentre).Modulus() + 1.0);
          const gp_XYZ anX = aPlane.XAxis().Direction().XYZ() * aHalf, anY = aPlane.YAxis().Direction().XYZ() * aHalf;
          const Polygon aSquare{aCentre - anX - anY, aCentre + anX - anY, aCentre + anX + anY, aCentre - anX + anY};
          const TopoDS_Face aPiece = polygonFace(aSurface, clipToRegion(aSquare, aTool), {});
          if (!aPiece.IsNull())
            anAdd(aPiece.Oriented(aFace.Orientation()));
          continue;
        }
        const gp_XYZ aNormal = aPlane.Axis().Direction().XYZ();
        if (aTool.size() == 1 && aNormal.Crossed(aTool[0].Normal).Modulus() <= THE_ON_PLANE)
        {
          if (aTool[0].Side(aPlane.Location().XYZ()) >= -THE_ON_PLANE)
            anAdd(aFace);
          continue;
        }
        myError = "BRepAlgoAPI_Cut: the part of an unbounded face outside the tool is unbounded";
        return;
      }

      // The outline is the ring enclosing the largest area, the others holes.
      size_t anOuter = 0;
      for (size_t i = 1; i < aRings.size(); ++i)
        if (area(aRings[i]) > area(aRings[anOuter]))
          anOuter = i;
      std::vector<Polygon> aHoles;
      for (size_t i = 0; i < aRings.size(); ++i)
        if (i != anOuter)
          aHoles.push_back(aRings[i]);
      // A hole across a region's boundary, or a concave outline cut into
      // several pieces by one plane, is first cut into trapezoids.
      bool aSplit = false;
      for (const HalfSpace& aSide : aTool)
        aSplit = aSplit || crossesOften(aRings[anOuter], aSide);
      for (const Region& aRegion : aKept)
        for (const Polygon& aHole : aHoles)
          aSplit = aSplit || holeState(aHole, aRegion) == HoleState::Across;
      std::vector<std::pair<Polygon, std::vector<Polygon>>> aParts;
      size_t aCorners = 0;
      for (const Polygon& aRing : aRings)
        aCorners += aRing.size();
      if (aSplit && aCorners > THE_MAX_SPLIT_CORNERS)
      {
        myError = "BRepAlgoAPI_Cut: a face to cut into trapezoids has too many corners";
        return;
      }
      if (aSplit)
        for (Polygon& aTrap : trapezoids(aRings, aPlane))
          aParts.emplace_back(std::move(aTrap), std::vector<Polygon>());
      else
        aParts.emplace_back(aRings[anOuter], aHoles);

      for (const auto& aPart : aParts)
        for (const Region& aRegion : aKept)
        {
          const Polygon aClipped = clipToRegion(aPart.first, aRegion);
          if (aClipped.size() < 3 || area(aClipped) <= THE_ON_PLANE)
            continue;
          std::vector<Polygon> anInner;
          for (const Polygon& aHole : aPart.second)
            if (holeState(aHole, aRegion) == HoleState::Inside)
              anInner.push_back(aHole);
          const TopoDS_Face aPiece = polygonFace(aSurface, aClipped, anInner);
          if (!aPiece.IsNull())
            anAdd(aPiece.Oriented(aFace.Orientation()));
        }
    }
    myShape = aNbPieces == 1 ? aLast : TopoDS_Shape(aResult);
  }
  catch (const Standard_Failure& theFailure)
  {
    myError = TCollection_AsciiString("BRepAlgoAPI_Cut: ") + theFailure.GetMessageString();
    myShape.Nullify();
  }
}
