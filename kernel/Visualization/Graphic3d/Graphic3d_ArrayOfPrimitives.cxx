#include <Graphic3d_ArrayOfPrimitives.hxx>

#include <Graphic3d_ArrayOfPoints.hxx>
#include <Graphic3d_ArrayOfPolygons.hxx>
#include <Graphic3d_ArrayOfPolylines.hxx>
#include <Graphic3d_ArrayOfQuadrangleStrips.hxx>
#include <Graphic3d_ArrayOfQuadrangles.hxx>
#include <Graphic3d_ArrayOfSegments.hxx>
#include <Graphic3d_ArrayOfTriangleFans.hxx>
#include <Graphic3d_ArrayOfTriangleStrips.hxx>
#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Standard_OutOfRange.hxx>

#include <algorithm>

quorvane::handle<Graphic3d_ArrayOfPrimitives> Graphic3d_ArrayOfPrimitives::CreateArray(Graphic3d_TypeOfPrimitiveArray theType,
                                                                                      Standard_Integer theMaxVertexs,
                                                                                      Standard_Integer theMaxBounds,
                                                                                      Standard_Integer theMaxEdges,
                                                                                      Graphic3d_ArrayFlags theArrayFlags)
{
  switch (theType)
  {
    case Graphic3d_TOPA_POINTS:
      return new Graphic3d_ArrayOfPoints(theMaxVertexs, theArrayFlags);
    case Graphic3d_TOPA_SEGMENTS:
      return new Graphic3d_ArrayOfSegments(theMaxVertexs, theMaxEdges, theArrayFlags);
    case Graphic3d_TOPA_POLYLINES:
      return new Graphic3d_ArrayOfPolylines(theMaxVertexs, theMaxBounds, theMaxEdges, theArrayFlags);
    case Graphic3d_TOPA_TRIANGLES:
      return new Graphic3d_ArrayOfTriangles(theMaxVertexs, theMaxEdges, theArrayFlags);
    case Graphic3d_TOPA_TRIANGLESTRIPS:
      return new Graphic3d_ArrayOfTriangleStrips(theMaxVertexs, theMaxBounds, theArrayFlags);
    case Graphic3d_TOPA_TRIANGLEFANS:
      return new Graphic3d_ArrayOfTriangleFans(theMaxVertexs, theMaxBounds, theArrayFlags);
    case Graphic3d_TOPA_QUADRANGLES:
      return new Graphic3d_ArrayOfQuadrangles(theMaxVertexs, theMaxEdges, theArrayFlags);
    case Graphic3d_TOPA_QUADRANGLESTRIPS:
      return new Graphic3d_ArrayOfQuadrangleStrips(theMaxVertexs, theMaxBounds, theArrayFlags);
    case Graphic3d_TOPA_POLYGONS:
      return new Graphic3d_ArrayOfPolygons(theMaxVertexs, theMaxBounds, theMaxEdges, theArrayFlags);
    case Graphic3d_TOPA_LINES_ADJACENCY:
    case Graphic3d_TOPA_LINE_STRIP_ADJACENCY:
    case Graphic3d_TOPA_TRIANGLES_ADJACENCY:
    case Graphic3d_TOPA_TRIANGLE_STRIP_ADJACENCY:
      return new Graphic3d_ArrayOfPrimitives(theType, theMaxVertexs, theMaxBounds, theMaxEdges, theArrayFlags);
    case Graphic3d_TOPA_UNDEFINED:
      break;
  }
  return quorvane::handle<Graphic3d_ArrayOfPrimitives>();
}

Graphic3d_ArrayOfPrimitives::Graphic3d_ArrayOfPrimitives(Graphic3d_TypeOfPrimitiveArray theType,
                                                         Standard_Integer theMaxVertexs,
                                                         Standard_Integer theMaxBounds,
                                                         Standard_Integer theMaxEdges,
                                                         Graphic3d_ArrayFlags theArrayFlags)
: myType(theType),
  myPosOffset(0),
  myNormOffset(-1),
  myTexOffset(-1),
  myColOffset(-1),
  myPosStride(0),
  myNormStride(0),
  myTexStride(0),
  myColStride(0)
{
  Graphic3d_Attribute anAttribs[4];
  Standard_Integer aNbAttribs = 0;
  anAttribs[aNbAttribs++] = { Graphic3d_TOA_POS, Graphic3d_TOD_VEC3 };
  if ((theArrayFlags & Graphic3d_ArrayFlags_VertexNormal) != 0)
    anAttribs[aNbAttribs++] = { Graphic3d_TOA_NORM, Graphic3d_TOD_VEC3 };
  if ((theArrayFlags & Graphic3d_ArrayFlags_VertexTexel) != 0)
    anAttribs[aNbAttribs++] = { Graphic3d_TOA_UV, Graphic3d_TOD_VEC2 };
  if ((theArrayFlags & Graphic3d_ArrayFlags_VertexColor) != 0)
    anAttribs[aNbAttribs++] = { Graphic3d_TOA_COLOR, Graphic3d_TOD_VEC4UB };

  myAttribs = new Graphic3d_Buffer();
  myAttribs->SetInterleaved((theArrayFlags & Graphic3d_ArrayFlags_AttribsDeinterleaved) == 0);
  myAttribs->SetMutable((theArrayFlags & Graphic3d_ArrayFlags_AttribsMutable) != 0);
  if (!myAttribs->Init(std::max(theMaxVertexs, 0), anAttribs, aNbAttribs))
  {
    // An array too large to allocate keeps its attributes but no room:
    // every append then fails with Standard_OutOfRange instead of crashing.
    myAttribs->SetAttributes(anAttribs, aNbAttribs);
  }
  myAttribs->NbElements = 0;

  for (Standard_Integer anAttribIter = 0; anAttribIter < aNbAttribs; ++anAttribIter)
  {
    const Standard_Integer anOffset = myAttribs->AttributeOffset(anAttribIter);
    const Standard_Integer aStride = myAttribs->AttributeStride(anAttribIter);
    switch (anAttribs[anAttribIter].Id)
    {
      case Graphic3d_TOA_POS:   myPosOffset  = anOffset; myPosStride  = aStride; break;
      case Graphic3d_TOA_NORM:  myNormOffset = anOffset; myNormStride = aStride; break;
      case Graphic3d_TOA_UV:    myTexOffset  = anOffset; myTexStride  = aStride; break;
      case Graphic3d_TOA_COLOR: myColOffset  = anOffset; myColStride  = aStride; break;
      default: break;
    }
  }

  if (theMaxEdges > 0)
  {
    myIndices = new Graphic3d_IndexBuffer();
    myIndices->SetMutable((theArrayFlags & Graphic3d_ArrayFlags_IndexesMutable) != 0);
    if (!myIndices->InitFor(theMaxEdges, std::max(theMaxVertexs, 0)))
      myIndices->InitFor(0, std::max(theMaxVertexs, 0));
    myIndices->NbElements = 0;
  }

  if (theMaxBounds > 0)
  {
    myBounds = new Graphic3d_BoundBuffer(Graphic3d_Buffer::DefaultAllocator());
    myBounds->Init(theMaxBounds, (theArrayFlags & Graphic3d_ArrayFlags_BoundColor) != 0);
  }
}

Graphic3d_ArrayOfPrimitives::~Graphic3d_ArrayOfPrimitives()
{
}

void Graphic3d_ArrayOfPrimitives::throwOutOfRange(const char* theWhere)
{
  throw Standard_OutOfRange(theWhere);
}

Standard_CString Graphic3d_ArrayOfPrimitives::StringType() const
{
  switch (myType)
  {
    case Graphic3d_TOPA_POINTS:                   return "ArrayOfPoints";
    case Graphic3d_TOPA_SEGMENTS:                 return "ArrayOfSegments";
    case Graphic3d_TOPA_POLYLINES:                return "ArrayOfPolylines";
    case Graphic3d_TOPA_TRIANGLES:                return "ArrayOfTriangles";
    case Graphic3d_TOPA_TRIANGLESTRIPS:           return "ArrayOfTriangleStrips";
    case Graphic3d_TOPA_TRIANGLEFANS:             return "ArrayOfTriangleFans";
    case Graphic3d_TOPA_LINES_ADJACENCY:          return "ArrayOfLinesAdjacency";
    case Graphic3d_TOPA_LINE_STRIP_ADJACENCY:     return "ArrayOfLineStripAdjacency";
    case Graphic3d_TOPA_TRIANGLES_ADJACENCY:      return "ArrayOfTrianglesAdjacency";
    case Graphic3d_TOPA_TRIANGLE_STRIP_ADJACENCY: return "ArrayOfTriangleStripAdjacency";
    case Graphic3d_TOPA_QUADRANGLES:              return "ArrayOfQuadrangles";
    case Graphic3d_TOPA_QUADRANGLESTRIPS:         return "ArrayOfQuadrangleStrips";
    case Graphic3d_TOPA_POLYGONS:                 return "ArrayOfPolygons";
    case Graphic3d_TOPA_UNDEFINED:                break;
  }
  return "UndefinedArray";
}

Standard_Integer Graphic3d_ArrayOfPrimitives::nextVertex() const
{
  if (myAttribs->NbElements >= myAttribs->NbMaxElements())
    throwOutOfRange("Graphic3d_ArrayOfPrimitives::AddVertex");
  return myAttribs->NbElements + 1;
}

void Graphic3d_ArrayOfPrimitives::SetVertexColor(Standard_Integer theIndex,
                                                 Standard_Real theR, Standard_Real theG, Standard_Real theB)
{
  const Standard_Integer anElem = touchVertex(theIndex, "Graphic3d_ArrayOfPrimitives::SetVertexColor");
  if (myColOffset < 0)
    return;
  const auto toByte = [](Standard_Real theValue)
  {
    return Standard_Byte(std::clamp(theValue, 0.0, 1.0) * 255.0 + 0.5);
  };
  color(anElem) = Graphic3d_Vec4ub(toByte(theR), toByte(theG), toByte(theB), 255);
}

Quantity_Color Graphic3d_ArrayOfPrimitives::VertexColor(Standard_Integer theRank) const
{
  Graphic3d_Vec4ub aColor;
  VertexColor(theRank, aColor);
  return Quantity_Color(aColor.r() / 255.0, aColor.g() / 255.0, aColor.b() / 255.0, Quantity_TOC_RGB);
}

Standard_Integer Graphic3d_ArrayOfPrimitives::Edge(Standard_Integer theRank) const
{
  if (theRank < 1 || theRank > EdgeNumber())
    throwOutOfRange("Graphic3d_ArrayOfPrimitives::Edge");
  return myIndices->Index(theRank - 1) + 1;
}

Standard_Integer Graphic3d_ArrayOfPrimitives::AddEdge(Standard_Integer theVertexIndex)
{
  if (myIndices.IsNull() || myIndices->NbElements >= myIndices->NbMaxElements()
   || theVertexIndex < 1 || theVertexIndex > myAttribs->NbMaxElements())
  {
    throwOutOfRange("Graphic3d_ArrayOfPrimitives::AddEdge");
  }
  myIndices->SetIndex(myIndices->NbElements, theVertexIndex - 1);
  return ++myIndices->NbElements;
}

void Graphic3d_ArrayOfPrimitives::AddTriangleStripEdges(Standard_Integer theVertexLower, Standard_Integer theVertexUpper)
{
  // Every second triangle of a strip is walked backwards; swapping its first
  // two vertices keeps all of them facing the same way.
  for (Standard_Integer aVertIter = theVertexLower; aVertIter + 2 <= theVertexUpper; ++aVertIter)
  {
    if (((aVertIter - theVertexLower) % 2) == 0)
      AddEdges(aVertIter, aVertIter + 1, aVertIter + 2);
    else
      AddEdges(aVertIter + 1, aVertIter, aVertIter + 2);
  }
}

void Graphic3d_ArrayOfPrimitives::AddTriangleFanEdges(Standard_Integer theVertexLower, Standard_Integer theVertexUpper,
                                                      Standard_Boolean theToClose)
{
  for (Standard_Integer aVertIter = theVertexLower + 1; aVertIter + 1 <= theVertexUpper; ++aVertIter)
  {
    AddEdges(theVertexLower, aVertIter, aVertIter + 1);
  }
  if (theToClose && theVertexUpper - theVertexLower >= 2)
    AddEdges(theVertexLower, theVertexUpper, theVertexLower + 1);
}

void Graphic3d_ArrayOfPrimitives::AddPolylineEdges(Standard_Integer theVertexLower, Standard_Integer theVertexUpper,
                                                   Standard_Boolean theToClose)
{
  for (Standard_Integer aVertIter = theVertexLower; aVertIter + 1 <= theVertexUpper; ++aVertIter)
  {
    AddEdges(aVertIter, aVertIter + 1);
  }
  if (theToClose && theVertexUpper - theVertexLower >= 2)
    AddEdges(theVertexUpper, theVertexLower);
}

Standard_Integer Graphic3d_ArrayOfPrimitives::Bound(Standard_Integer theRank) const
{
  if (theRank < 1 || theRank > BoundNumber())
    throwOutOfRange("Graphic3d_ArrayOfPrimitives::Bound");
  return myBounds->Bounds[theRank - 1];
}

Quantity_Color Graphic3d_ArrayOfPrimitives::BoundColor(Standard_Integer theRank) const
{
  if (theRank < 1 || theRank > BoundNumber())
    throwOutOfRange("Graphic3d_ArrayOfPrimitives::BoundColor");
  if (myBounds->Colors == nullptr)
    return Quantity_Color(Quantity_NOC_BLACK);
  const Graphic3d_Vec4& aColor = myBounds->Colors[theRank - 1];
  return Quantity_Color(aColor.r(), aColor.g(), aColor.b(), Quantity_TOC_RGB);
}

Standard_Integer Graphic3d_ArrayOfPrimitives::AddBound(Standard_Integer theEdgeNumber)
{
  if (myBounds.IsNull() || myBounds->NbBounds >= myBounds->NbMaxBounds)
    throwOutOfRange("Graphic3d_ArrayOfPrimitives::AddBound");
  myBounds->Bounds[myBounds->NbBounds] = theEdgeNumber;
  return ++myBounds->NbBounds;
}

void Graphic3d_ArrayOfPrimitives::SetBoundColor(Standard_Integer theIndex, const Quantity_Color& theColor)
{
  if (myBounds.IsNull() || theIndex < 1 || theIndex > myBounds->NbMaxBounds)
    throwOutOfRange("Graphic3d_ArrayOfPrimitives::SetBoundColor");
  myBounds->NbBounds = std::max(myBounds->NbBounds, theIndex);
  myBounds->SetBoundColor(theIndex - 1, Graphic3d_Vec4(float(theColor.Red()), float(theColor.Green()),
                                                       float(theColor.Blue()), 1.0f));
}

Standard_Integer Graphic3d_ArrayOfPrimitives::ItemNumber() const
{
  const Standard_Integer aNbElems = myIndices.IsNull() ? VertexNumber() : EdgeNumber();
  switch (myType)
  {
    case Graphic3d_TOPA_POINTS:              return VertexNumber();
    case Graphic3d_TOPA_SEGMENTS:            return aNbElems / 2;
    case Graphic3d_TOPA_TRIANGLES:           return aNbElems / 3;
    case Graphic3d_TOPA_QUADRANGLES:         return aNbElems / 4;
    case Graphic3d_TOPA_LINES_ADJACENCY:     return aNbElems / 4;
    case Graphic3d_TOPA_TRIANGLES_ADJACENCY: return aNbElems / 6;
    case Graphic3d_TOPA_POLYLINES:
    case Graphic3d_TOPA_TRIANGLESTRIPS:
    case Graphic3d_TOPA_TRIANGLEFANS:
    case Graphic3d_TOPA_QUADRANGLESTRIPS:
    case Graphic3d_TOPA_POLYGONS:
    case Graphic3d_TOPA_LINE_STRIP_ADJACENCY:
    case Graphic3d_TOPA_TRIANGLE_STRIP_ADJACENCY:
      if (aNbElems == 0)
        return 0;
      return BoundNumber() > 0 ? BoundNumber() : 1;
    case Graphic3d_TOPA_UNDEFINED:
      break;
  }
  return 0;
}

Standard_Boolean Graphic3d_ArrayOfPrimitives::IsValid() const
{
  const Standard_Integer aNbVerts = VertexNumber();
  if (aNbVerts <= 0 || myType == Graphic3d_TOPA_UNDEFINED)
    return Standard_False;

  const Standard_Integer aNbElems = myIndices.IsNull() ? aNbVerts : EdgeNumber();
  for (Standard_Integer anEdgeIter = 0; anEdgeIter < EdgeNumber(); ++anEdgeIter)
  {
    const Standard_Integer anIndex = myIndices->Index(anEdgeIter);
    if (anIndex < 0 || anIndex >= aNbVerts)
      return Standard_False;
  }

  // Smallest number of vertices of one primitive, and the multiple that
  // unbounded element counts must be.
  Standard_Integer aMinPerItem = 1, aMultiple = 1;
  switch (myType)
  {
    case Graphic3d_TOPA_POINTS: break;
    case Graphic3d_TOPA_SEGMENTS:            aMinPerItem = 2; aMultiple = 2; break;
    case Graphic3d_TOPA_TRIANGLES:           aMinPerItem = 3; aMultiple = 3; break;
    case Graphic3d_TOPA_QUADRANGLES:         aMinPerItem = 4; aMultiple = 4; break;
    case Graphic3d_TOPA_LINES_ADJACENCY:     aMinPerItem = 4; aMultiple = 4; break;
    case Graphic3d_TOPA_TRIANGLES_ADJACENCY: aMinPerItem = 6; aMultiple = 6; break;
    case Graphic3d_TOPA_POLYLINES:           aMinPerItem = 2; break;
    case Graphic3d_TOPA_TRIANGLESTRIPS:
    case Graphic3d_TOPA_TRIANGLEFANS:
    case Graphic3d_TOPA_POLYGONS:            aMinPerItem = 3; break;
    case Graphic3d_TOPA_QUADRANGLESTRIPS:    aMinPerItem = 4; break;
    case Graphic3d_TOPA_LINE_STRIP_ADJACENCY:     aMinPerItem = 4; break;
    case Graphic3d_TOPA_TRIANGLE_STRIP_ADJACENCY: aMinPerItem = 6; break;
    case Graphic3d_TOPA_UNDEFINED: return Standard_False;
  }

  if (BoundNumber() > 0)
  {
    Standard_Integer aSum = 0;
    for (Standard_Integer aBoundIter = 0; aBoundIter < myBounds->NbBounds; ++aBoundIter)
    {
      const Standard_Integer aBound = myBounds->Bounds[aBoundIter];
      if (aBound < aMinPerItem || (aBound % aMultiple) != 0)
        return Standard_False;
      aSum += aBound;
    }
    return aSum == aNbElems;
  }
  return aNbElems >= aMinPerItem && (aNbElems % aMultiple) == 0;
}
