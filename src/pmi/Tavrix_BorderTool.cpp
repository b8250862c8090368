#include <Tavrix_BorderTool.h>

#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepLib_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <ElCLib.hxx>
#include <TopExp.hxx>
#include <TopoDS_Compound.hxx>
#include <Tavrix_VisualizationTool.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
  //! Angular step of arc sampling.
  const double THE_ARC_STEP = 0.2;
  //! Radius at or below which corners are square, and length of a side too short to build.
  const double THE_TOL = 1e-7;

  //! Parameters of the samples of an arc: every step from theU0 while
  //! strictly below theU1, then theU1 itself; none for a range that is not finite.
  std::vector<double> arcParameters(double theU0, double theU1)
  {
    std::vector<double> aParams;
    if (!std::isfinite(theU0) || !std::isfinite(theU1))
      return aParams;
    for (double aU = theU0; theU1 > aU; aU += THE_ARC_STEP)
      aParams.push_back(aU);
    aParams.push_back(theU1);
    return aParams;
  }

  //! A rounded corner: its circle's centre and parameter range.
  struct Corner
  {
    gp_Pnt Centre;
    double U0;
    double U1;
  };

  //! The four corners of a rounded frame in drawing order: top-left,
  //! bottom-left, bottom-right, top-right (counter-clockwise about D1 x D2).
  void roundedCorners(const gp_Pnt& theP, const gp_Dir& theD1, const gp_Dir& theD2, double theWidth, double theHeight,
                      double theRadius, Corner theCorners[4])
  {
    const gp_Vec aX(theD1), aY(theD2);
    theCorners[0] = {theP.Translated(aX * theRadius - aY * theRadius), M_PI / 2.0, M_PI};
    theCorners[1] = {theP.Translated(aX * theRadius - aY * (theHeight - theRadius)), M_PI, 3.0 * M_PI / 2.0};
    theCorners[2] = {theP.Translated(aX * (theWidth - theRadius) - aY * (theHeight - theRadius)), 3.0 * M_PI / 2.0, 2.0 * M_PI};
    theCorners[3] = {theP.Translated(aX * (theWidth - theRadius) - aY * theRadius), 0.0, M_PI / 2.0};
  }

  //! The corner radius actually drawn: a radius above half the width or
  //! height would make the sides run backwards and the outline cross itself.
  double cornerRadius(double theWidth, double theHeight, double theRadius)
  {
    if (!(theRadius > THE_TOL))
      return 0.0;
    return std::min(theRadius, std::min(theWidth, theHeight) / 2.0);
  }
}

gp_Circ Tavrix_BorderTool::makeCircle(const gp_Pnt& theP, const gp_Dir& theD1, const gp_Dir& theD2, double theWidth,
                                      double theHeight)
{
  const double aRadius = 0.5 * std::sqrt(theWidth * theWidth + theHeight * theHeight);
  const gp_Pnt aCentre = theP.Translated(gp_Vec(gp_Dir(theD1.XYZ() - theD2.XYZ())) * aRadius);
  return gp_Circ(gp_Ax2(aCentre, theD1.Crossed(theD2), theD1), aRadius);
}

int Tavrix_BorderTool::pointsOnCircle(double, double theU0, double theU1)
{
  if (!std::isfinite(theU0) || !std::isfinite(theU1))
    return 0;
  return int((theU1 - theU0) / THE_ARC_STEP + 2.0);
}

int Tavrix_BorderTool::addCircleBorder(const quorvane::handle<Graphic3d_ArrayOfPolylines>& theArray,
                                       const quorvane::handle<TColgp_HArray1OfPnt>& thePoints, const gp_Circ& theCircle,
                                       double theU0, double theU1, int theStart)
{
  int anIndex = theStart;
  for (double aU : arcParameters(theU0, theU1))
  {
    const gp_Pnt aPoint = ElCLib::Value(aU, theCircle);
    theArray->AddVertex(aPoint);
    thePoints->SetValue(anIndex++, aPoint);
  }
  return anIndex;
}

void Tavrix_BorderTool::addCircleArea(const quorvane::handle<Graphic3d_ArrayOfTriangles>& theArray,
                                      const gp_Circ& theCircle, double theU0, double theU1)
{
  const std::vector<double> aParams = arcParameters(theU0, theU1);
  const gp_Dir& aNormal = theCircle.Axis().Direction();
  for (size_t i = 0; i + 1 < aParams.size(); ++i)
  {
    theArray->AddVertex(ElCLib::Value(aParams[i], theCircle), aNormal);
    theArray->AddVertex(ElCLib::Value(aParams[i + 1], theCircle), aNormal);
    theArray->AddVertex(theCircle.Location(), aNormal);
  }
}

void Tavrix_BorderTool::AddCircularBorder(const quorvane::handle<Graphic3d_Group>& theGroup,
                                          quorvane::handle<TColgp_HArray1OfPnt>& thePoints, const gp_Pnt& theP,
                                          const gp_Dir& theD1, const gp_Dir& theD2, double theWidth, double theHeight)
{
  const gp_Circ aCircle = makeCircle(theP, theD1, theD2, theWidth, theHeight);
  quorvane::handle<Graphic3d_ArrayOfPolylines> aLine = new Graphic3d_ArrayOfPolylines(33, 0, 0, Graphic3d_ArrayFlags_None);
  thePoints = new TColgp_HArray1OfPnt(0, 32);
  addCircleBorder(aLine, thePoints, aCircle, 0.0, 2.0 * M_PI, 0);
  theGroup->AddPrimitiveArray(aLine, true);
}

void Tavrix_BorderTool::AddCircularBorder(TopoDS_Shape& theShape, const gp_Pnt& theP, const gp_Dir& theD1,
                                          const gp_Dir& theD2, double theWidth, double theHeight)
{
  const BRepLib_MakeEdge anEdge(makeCircle(theP, theD1, theD2, theWidth, theHeight));
  if (anEdge.IsDone())
    theShape = anEdge.Edge();
}

void Tavrix_BorderTool::AddCircularArea(const quorvane::handle<Graphic3d_Group>& theGroup, const gp_Pnt& theP,
                                        const gp_Dir& theD1, const gp_Dir& theD2, double theWidth, double theHeight)
{
  quorvane::handle<Graphic3d_ArrayOfTriangles> aFill = new Graphic3d_ArrayOfTriangles(99, 0, Graphic3d_ArrayFlags_VertexNormal);
  addCircleArea(aFill, makeCircle(theP, theD1, theD2, theWidth, theHeight), 0.0, 2.0 * M_PI);
  theGroup->AddPrimitiveArray(aFill, true);
}

void Tavrix_BorderTool::AddRectangularBorder(const quorvane::handle<Graphic3d_Group>& theGroup,
                                             quorvane::handle<TColgp_HArray1OfPnt>& thePoints, const gp_Pnt& theP,
                                             const gp_Dir& theD1, const gp_Dir& theD2, double theWidth, double theHeight,
                                             double theRadius)
{
  TopoDS_Shape anUnused;
  internalAddRectangularBorder(false, anUnused, theGroup, thePoints, theP, theD1, theD2, theWidth, theHeight, theRadius);
}

void Tavrix_BorderTool::AddRectangularBorder(TopoDS_Shape& theShape, const gp_Pnt& theP, const gp_Dir& theD1,
                                             const gp_Dir& theD2, double theWidth, double theHeight, double theRadius)
{
  quorvane::handle<TColgp_HArray1OfPnt> anUnused;
  internalAddRectangularBorder(true, theShape, quorvane::handle<Graphic3d_Group>(), anUnused, theP, theD1, theD2,
                               theWidth, theHeight, theRadius);
}

void Tavrix_BorderTool::AddRectangularBorder(const quorvane::handle<Graphic3d_ArrayOfSegments>& theArray,
                                             const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3,
                                             const gp_Pnt& theP4)
{
  Tavrix_VisualizationTool::AddBorder(theArray, theP1, theP2, theP3, theP4);
}

void Tavrix_BorderTool::internalAddRectangularBorder(bool theIsShapeMode, TopoDS_Shape& theShape,
                                                     const quorvane::handle<Graphic3d_Group>& theGroup,
                                                     quorvane::handle<TColgp_HArray1OfPnt>& thePoints, const gp_Pnt& theP,
                                                     const gp_Dir& theD1, const gp_Dir& theD2, double theWidth,
                                                     double theHeight, double theRadius)
{
  const double aRadius = cornerRadius(theWidth, theHeight, theRadius);
  const bool isRounded = aRadius > THE_TOL;
  quorvane::handle<Graphic3d_ArrayOfPolylines> aLine;
  if (!theIsShapeMode)
  {
    aLine = new Graphic3d_ArrayOfPolylines(isRounded ? 37 : 5, 0, 0, Graphic3d_ArrayFlags_None);
    thePoints = new TColgp_HArray1OfPnt(0, isRounded ? 35 : 3);
  }

  if (isRounded)
  {
    Corner aCorners[4];
    roundedCorners(theP, theD1, theD2, theWidth, theHeight, aRadius, aCorners);
    const gp_Dir aNormal = theD1.Crossed(theD2);
    if (!theIsShapeMode)
    {
      int anIndex = 0;
      for (const Corner& aCorner : aCorners)
        anIndex = addCircleBorder(aLine, thePoints, gp_Circ(gp_Ax2(aCorner.Centre, aNormal, theD1), aRadius), aCorner.U0,
                                  aCorner.U1, anIndex);
      aLine->AddVertex(thePoints->Value(0));
    }
    else
    {
      TopoDS_Edge anArcs[4];
      for (int i = 0; i < 4; ++i)
        anArcs[i] = BRepLib_MakeEdge(gp_Circ(gp_Ax2(aCorners[i].Centre, aNormal, theD1), aRadius), aCorners[i].U0,
                                     aCorners[i].U1).Edge();
      BRep_Builder aBuilder;
      TopoDS_Compound aCompound;
      aBuilder.MakeCompound(aCompound);
      for (int i = 0; i < 4; ++i)
      {
        aBuilder.Add(aCompound, anArcs[i]);
        // A side of zero length (a radius of half the width or height) has no edge.
        const TopoDS_Vertex aFrom = TopExp::LastVertex(anArcs[i]);
        const TopoDS_Vertex aTo = TopExp::FirstVertex(anArcs[(i + 1) % 4]);
        if (BRep_Tool::Pnt(aFrom).Distance(BRep_Tool::Pnt(aTo)) > THE_TOL)
          aBuilder.Add(aCompound, BRepLib_MakeEdge(aFrom, aTo).Edge());
      }
      theShape = aCompound;
    }
  }
  else
  {
    gp_Pnt aTR, aBL, aBR;
    Tavrix_VisualizationTool::CalculateFrame(theP, theD1, theD2, theWidth, theHeight, aTR, aBL, aBR);
    if (!theIsShapeMode)
    {
      const gp_Pnt aCorners[4] = {theP, aTR, aBR, aBL};
      for (int i = 0; i < 4; ++i)
      {
        aLine->AddVertex(aCorners[i]);
        thePoints->SetValue(i, aCorners[i]);
      }
      aLine->AddVertex(theP);
    }
    else
    {
      // A frame of zero width or height has no wire: the shape stays as it was.
      BRepBuilderAPI_MakePolygon aPolygon(theP, aTR, aBR, aBL, true);
      if (aPolygon.IsDone())
        theShape = aPolygon.Wire();
    }
  }

  if (!theIsShapeMode)
    theGroup->AddPrimitiveArray(aLine, true);
}

void Tavrix_BorderTool::AddRectangularArea(const quorvane::handle<Graphic3d_Group>& theGroup, const gp_Pnt& theP,
                                           const gp_Dir& theD1, const gp_Dir& theD2, double theWidth, double theHeight,
                                           double theRadius)
{
  const gp_Dir aNormal = theD1.Crossed(theD2);
  const double aRadius = cornerRadius(theWidth, theHeight, theRadius);
  const bool isRounded = aRadius > THE_TOL;
  quorvane::handle<Graphic3d_ArrayOfTriangles> aFill =
    new Graphic3d_ArrayOfTriangles(isRounded ? 414 : 6, 0, Graphic3d_ArrayFlags_VertexNormal);
  const gp_Vec aX(theD1), aY(theD2);
  auto at = [&](double theS, double theT) { return theP.Translated(aX * theS - aY * theT); };
  auto addTriangle = [&](const gp_Pnt& theA, const gp_Pnt& theB, const gp_Pnt& theC) {
    aFill->AddVertex(theA, aNormal);
    aFill->AddVertex(theB, aNormal);
    aFill->AddVertex(theC, aNormal);
  };
  if (isRounded)
  {
    Corner aCorners[4];
    roundedCorners(theP, theD1, theD2, theWidth, theHeight, aRadius, aCorners);
    for (const Corner& aCorner : aCorners)
      addCircleArea(aFill, gp_Circ(gp_Ax2(aCorner.Centre, aNormal, theD1), aRadius), aCorner.U0, aCorner.U1);
    const double w = theWidth, h = theHeight, r = aRadius;
    addTriangle(at(0, r), at(0, h - r), at(r, h - r));
    addTriangle(at(0, r), at(r, r), at(r, h - r));
    addTriangle(at(w, r), at(w, h - r), at(w - r, h - r));
    addTriangle(at(w, r), at(w - r, r), at(w - r, h - r));
    addTriangle(at(r, 0), at(r, h), at(w - r, h));
    addTriangle(at(r, 0), at(w - r, h), at(w - r, 0));
  }
  else
  {
    addTriangle(at(0, 0), at(0, theHeight), at(theWidth, theHeight));
    addTriangle(at(0, 0), at(theWidth, theHeight), at(theWidth, 0));
  }
  theGroup->AddPrimitiveArray(aFill, true);
}

void Tavrix_BorderTool::AddRectangularArea(const quorvane::handle<Graphic3d_ArrayOfTriangles>& theArray,
                                           const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3,
                                           const gp_Pnt& theP4)
{
  Tavrix_VisualizationTool::AddFrame(theArray, theP1, theP2, theP3, theP4);
}

void Tavrix_BorderTool::AddTriangularBorder(const quorvane::handle<Graphic3d_ArrayOfSegments>& theArray,
                                            const gp_Pnt& theA, const gp_Pnt& theB, const gp_Pnt& theC)
{
  if (theArray->Indices().IsNull())
  {
    for (const gp_Pnt* aP : {&theA, &theB, &theB, &theC, &theC, &theA})
      theArray->AddVertex(*aP);
    return;
  }
  const int aFirst = theArray->VertexNumber();
  for (const gp_Pnt* aP : {&theA, &theB, &theC})
    theArray->AddVertex(*aP);
  theArray->AddEdges(aFirst + 1, aFirst + 2);
  theArray->AddEdges(aFirst + 2, aFirst + 3);
  theArray->AddEdges(aFirst + 3, aFirst + 1);
}

void Tavrix_BorderTool::AddTriangularBorder(TopoDS_Shape& theShape, const gp_Pnt& theA, const gp_Pnt& theB,
                                            const gp_Pnt& theC)
{
  BRepBuilderAPI_MakePolygon aPolygon(theA, theB, theC, true);
  if (aPolygon.IsDone())
    theShape = aPolygon.Wire();
}

void Tavrix_BorderTool::AddTriangularArea(const quorvane::handle<Graphic3d_ArrayOfTriangles>& theArray,
                                          const gp_Pnt& theA, const gp_Pnt& theB, const gp_Pnt& theC)
{
  const int aFirst = theArray->VertexNumber();
  theArray->AddVertex(theA);
  theArray->AddVertex(theB);
  theArray->AddVertex(theC);
  if (!theArray->Indices().IsNull())
    theArray->AddEdges(aFirst + 1, aFirst + 2, aFirst + 3);
}
