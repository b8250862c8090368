#include <Font_BRepFont.hxx>

#include <BRep_Builder.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Message.hxx>
#include <Precision.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pln.hxx>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cmath>
#include <vector>

namespace
{
  //! One piece of an outline in font units: a line (2 poles), a quadratic
  //! (3) or a cubic (4) Bezier arc.
  struct OutlineSegment
  {
    int NbPoles;
    gp_XY Poles[4];
  };

  //! A closed contour: each segment starts where the previous one ends and
  //! the last ends at the first one's start.
  struct OutlineContour
  {
    std::vector<OutlineSegment> Segments;
    std::vector<gp_XY> Samples; //!< polygon through the contour, for orientation and nesting
    double SignedArea = 0.0;
    int Parent = -1;            //!< the outer contour of a hole
  };

  //! Collects the contours of an outline; segments of zero length are left
  //! out so that no edge is degenerate.
  struct OutlineCollector
  {
    std::vector<OutlineContour> Contours;
    FT_Vector Start = {0, 0};
    FT_Vector Current = {0, 0};
    bool IsOpen = false;

    static bool same(const FT_Vector& theA, const FT_Vector& theB) { return theA.x == theB.x && theA.y == theB.y; }
    static gp_XY xy(const FT_Vector& theV) { return gp_XY(double(theV.x), double(theV.y)); }

    void add(std::initializer_list<const FT_Vector*> thePoles)
    {
      const FT_Vector& aLast = **(thePoles.end() - 1);
      // A segment returning to its own start would be a closed edge on one
      // vertex; font outlines have none worth keeping.
      if (same(Current, aLast))
        return;
      OutlineSegment aSeg;
      aSeg.NbPoles = 0;
      aSeg.Poles[aSeg.NbPoles++] = xy(Current);
      for (const FT_Vector* aPole : thePoles)
        aSeg.Poles[aSeg.NbPoles++] = xy(*aPole);
      Contours.back().Segments.push_back(aSeg);
      Current = aLast;
    }

    void close()
    {
      if (IsOpen && !same(Current, Start))
        add({&Start});
      IsOpen = false;
    }

    static int moveTo(const FT_Vector* theTo, void* theUser)
    {
      OutlineCollector* aSelf = static_cast<OutlineCollector*>(theUser);
      aSelf->close();
      aSelf->Contours.emplace_back();
      aSelf->Start = aSelf->Current = *theTo;
      aSelf->IsOpen = true;
      return 0;
    }
    static int lineTo(const FT_Vector* theTo, void* theUser)
    {
      static_cast<OutlineCollector*>(theUser)->add({theTo});
      return 0;
    }
    static int conicTo(const FT_Vector* theControl, const FT_Vector* theTo, void* theUser)
    {
      static_cast<OutlineCollector*>(theUser)->add({theControl, theTo});
      return 0;
    }
    static int cubicTo(const FT_Vector* theControl1, const FT_Vector* theControl2, const FT_Vector* theTo, void* theUser)
    {
      static_cast<OutlineCollector*>(theUser)->add({theControl1, theControl2, theTo});
      return 0;
    }
  };

  //! Point of a Bezier segment by de Casteljau.
  gp_XY bezierPoint(const OutlineSegment& theSeg, double theT)
  {
    gp_XY aPts[4];
    for (int i = 0; i < theSeg.NbPoles; ++i)
      aPts[i] = theSeg.Poles[i];
    for (int aLevel = theSeg.NbPoles - 1; aLevel > 0; --aLevel)
      for (int i = 0; i < aLevel; ++i)
        aPts[i] = aPts[i] * (1.0 - theT) + aPts[i + 1] * theT;
    return aPts[0];
  }

  //! Even-odd test of a point against a closed polygon.
  bool isInside(const gp_XY& thePnt, const std::vector<gp_XY>& thePolygon)
  {
    bool isIn = false;
    const size_t aNb = thePolygon.size();
    for (size_t i = 0, j = aNb - 1; i < aNb; j = i++)
    {
      const gp_XY& aA = thePolygon[i];
      const gp_XY& aB = thePolygon[j];
      if ((aA.Y() > thePnt.Y()) != (aB.Y() > thePnt.Y())
       && thePnt.X() < (aB.X() - aA.X()) * (thePnt.Y() - aA.Y()) / (aB.Y() - aA.Y()) + aA.X())
        isIn = !isIn;
    }
    return isIn;
  }

  //! Samples per curved segment for nesting and orientation; the faces
  //! themselves keep the exact curves.
  const int THE_NB_CURVE_SAMPLES = 8;

  //! Largest size of a glyph font in model units per em.
  const double THE_MAX_SIZE = 1.0e12;
}

Font_BRepFont::Font_BRepFont()
: myPlane(new Geom_Plane(gp_Pln())),
  mySize(0.0),
  myUnitScale(0.0)
{
}

void Font_BRepFont::Release()
{
  myGlyphs.Clear();
  mySize = 0.0;
  myUnitScale = 0.0;
  Font_FTFont::Release();
}

bool Font_BRepFont::initSize(double theSize)
{
  if (!IsValid())
    return false;
  // One font unit must stay a distance the topology can tell from a
  // point, and coordinates must stay far from overflowing when squared.
  const double aScale = theSize / double(myFTFace->units_per_EM);
  if (!(aScale >= Precision::Confusion()) || !(theSize <= THE_MAX_SIZE))
  {
    Message::DefaultMessenger()->Send(TCollection_AsciiString("Font_BRepFont, error: font size ") + theSize
                                      + " is out of range", Message_Fail);
    Release();
    return false;
  }
  mySize = theSize;
  myUnitScale = aScale;
  return true;
}

bool Font_BRepFont::Init(const TCollection_AsciiString& theFontPath, double theSize, Standard_Integer theFaceId)
{
  myGlyphs.Clear();
  return Font_FTFont::Init(theFontPath, Font_FTFontParams(), theFaceId) && initSize(theSize);
}

bool Font_BRepFont::FindAndInit(const TCollection_AsciiString& theFontName, Font_FontAspect theFontAspect,
                                double theSize, Font_StrictLevel theStrictLevel)
{
  myGlyphs.Clear();
  return Font_FTFont::FindAndInit(theFontName, theFontAspect, Font_FTFontParams(), theStrictLevel) && initSize(theSize);
}

const TopoDS_Shape& Font_BRepFont::GlyphShape(Standard_Utf32Char theUChar)
{
  if (const TopoDS_Shape* aKnown = myGlyphs.Seek(theUChar))
    return *aKnown;
  TopoDS_Shape aShape;
  if (IsValid() && loadGlyph(theUChar) && myFTFace->glyph->format == FT_GLYPH_FORMAT_OUTLINE)
    aShape = buildGlyph();
  return *myGlyphs.Bound(theUChar, aShape);
}

TopoDS_Shape Font_BRepFont::buildGlyph()
{
  OutlineCollector aCollector;
  FT_Outline_Funcs aFuncs;
  aFuncs.move_to = &OutlineCollector::moveTo;
  aFuncs.line_to = &OutlineCollector::lineTo;
  aFuncs.conic_to = &OutlineCollector::conicTo;
  aFuncs.cubic_to = &OutlineCollector::cubicTo;
  // Coordinates come doubled: the on-curve points that TrueType leaves
  // implied between two control points are their midpoints, which the
  // decomposition computes in integers after this shift; at a shift of 0
  // an odd sum would be rounded and the curve moved off the outline.
  aFuncs.shift = 1;
  aFuncs.delta = 0;
  if (FT_Outline_Decompose(&myFTFace->glyph->outline, &aFuncs, &aCollector) != 0)
    return TopoDS_Shape();
  aCollector.close();

  // Font units to model units, with the slant of a synthesised italic.
  const double aShear = myFontParams.ToSynthesizeItalic ? THE_ITALIC_SHEAR : 0.0;
  const double aWidth = double(myWidthScaling);
  const double aScale = myUnitScale * 0.5; // undoes the doubling of the decomposition
  auto toModel = [&](const gp_XY& theP) {
    return gp_XY((theP.X() * aWidth + aShear * theP.Y()) * aScale, theP.Y() * aScale);
  };

  std::vector<OutlineContour>& aContours = aCollector.Contours;
  for (OutlineContour& aContour : aContours)
  {
    for (OutlineSegment& aSeg : aContour.Segments)
    {
      for (int i = 0; i < aSeg.NbPoles; ++i)
        aSeg.Poles[i] = toModel(aSeg.Poles[i]);
      aContour.Samples.push_back(aSeg.Poles[0]);
      if (aSeg.NbPoles > 2)
        for (int k = 1; k < THE_NB_CURVE_SAMPLES; ++k)
          aContour.Samples.push_back(bezierPoint(aSeg, double(k) / THE_NB_CURVE_SAMPLES));
    }
    const size_t aNb = aContour.Samples.size();
    for (size_t i = 0; i < aNb; ++i)
    {
      const gp_XY& aA = aContour.Samples[i];
      const gp_XY& aB = aContour.Samples[(i + 1) % aNb];
      aContour.SignedArea += 0.5 * (aA.X() * aB.Y() - aB.X() * aA.Y());
    }
  }

  // Contours without area (a stroke folded back on itself) bound nothing.
  const double anAreaTol = Precision::Confusion() * Precision::Confusion();
  std::vector<int> aUsed;
  for (int i = 0; i < int(aContours.size()); ++i)
    if (aContours[i].Segments.size() >= 2 && std::abs(aContours[i].SignedArea) > anAreaTol)
      aUsed.push_back(i);

  // Outlines are filled by the non-zero rule: contours running the way of
  // the largest one add ink (overlapping parts of a composite glyph, a
  // cedilla on its letter, each make a face of their own), contours
  // running the other way are counters, holes of the smallest inked
  // contour around them.
  double aFillSign = 0.0, aLargest = 0.0;
  for (int i : aUsed)
  {
    if (std::abs(aContours[i].SignedArea) > aLargest)
    {
      aLargest = std::abs(aContours[i].SignedArea);
      aFillSign = aContours[i].SignedArea > 0.0 ? 1.0 : -1.0;
    }
  }
  auto isInked = [&](const OutlineContour& theContour) { return theContour.SignedArea * aFillSign > 0.0; };
  for (int i : aUsed)
  {
    OutlineContour& aContour = aContours[i];
    if (isInked(aContour))
      continue;
    double aParentArea = 0.0;
    for (int j : aUsed)
    {
      if (!isInked(aContours[j]) || !isInside(aContour.Samples.front(), aContours[j].Samples))
        continue;
      const double anArea = std::abs(aContours[j].SignedArea);
      if (aContour.Parent < 0 || anArea < aParentArea)
      {
        aContour.Parent = j;
        aParentArea = anArea;
      }
    }
  }

  const double aTol = Precision::Confusion();
  BRep_Builder aBuilder;
  auto makeWire = [&](const OutlineContour& theContour, bool theToBeCCW) {
    std::vector<TopoDS_Vertex> aVerts(theContour.Segments.size());
    for (size_t i = 0; i < aVerts.size(); ++i)
    {
      const gp_XY& aP = theContour.Segments[i].Poles[0];
      aBuilder.MakeVertex(aVerts[i], gp_Pnt(aP.X(), aP.Y(), 0.0), aTol);
    }
    TopoDS_Wire aWire;
    aBuilder.MakeWire(aWire);
    for (size_t i = 0; i < aVerts.size(); ++i)
    {
      const OutlineSegment& aSeg = theContour.Segments[i];
      quorvane::handle<Geom_Curve> aCurve3d;
      quorvane::handle<Geom2d_Curve> aCurve2d;
      double aLast = 1.0;
      if (aSeg.NbPoles == 2)
      {
        const gp_XY aDelta = aSeg.Poles[1] - aSeg.Poles[0];
        aLast = aDelta.Modulus();
        aCurve3d = new Geom_Line(gp_Pnt(aSeg.Poles[0].X(), aSeg.Poles[0].Y(), 0.0), gp_Dir(aDelta.X(), aDelta.Y(), 0.0));
        aCurve2d = new Geom2d_Line(gp_Pnt2d(aSeg.Poles[0]), gp_Dir2d(aDelta));
      }
      else
      {
        TColgp_Array1OfPnt aPoles3d(1, aSeg.NbPoles);
        TColgp_Array1OfPnt2d aPoles2d(1, aSeg.NbPoles);
        for (int k = 0; k < aSeg.NbPoles; ++k)
        {
          aPoles3d.SetValue(k + 1, gp_Pnt(aSeg.Poles[k].X(), aSeg.Poles[k].Y(), 0.0));
          aPoles2d.SetValue(k + 1, gp_Pnt2d(aSeg.Poles[k]));
        }
        aCurve3d = new Geom_BezierCurve(aPoles3d);
        aCurve2d = new Geom2d_BezierCurve(aPoles2d);
      }
      TopoDS_Edge anEdge;
      aBuilder.MakeEdge(anEdge, aCurve3d, aTol);
      aBuilder.UpdateEdge(anEdge, aCurve2d, myPlane, TopLoc_Location(), aTol);
      aBuilder.Add(anEdge, aVerts[i].Oriented(TopAbs_FORWARD));
      aBuilder.Add(anEdge, aVerts[(i + 1) % aVerts.size()].Oriented(TopAbs_REVERSED));
      aBuilder.Range(anEdge, 0.0, aLast);
      aBuilder.Add(aWire, anEdge);
    }
    aWire.Closed(true);
    // The face's normal is +Z: its boundary runs counter-clockwise, its holes clockwise.
    return (theContour.SignedArea > 0.0) == theToBeCCW ? aWire : TopoDS::Wire(aWire.Reversed());
  };

  TopoDS_Compound aResult;
  aBuilder.MakeCompound(aResult);
  bool hasFaces = false;
  for (int i : aUsed)
  {
    if (!isInked(aContours[i]))
      continue;
    TopoDS_Face aFace;
    aBuilder.MakeFace(aFace, myPlane, aTol);
    aBuilder.Add(aFace, makeWire(aContours[i], true));
    for (int j : aUsed)
      if (aContours[j].Parent == i)
        aBuilder.Add(aFace, makeWire(aContours[j], false));
    aBuilder.Add(aResult, aFace);
    hasFaces = true;
  }
  return hasFaces ? TopoDS_Shape(aResult) : TopoDS_Shape();
}
