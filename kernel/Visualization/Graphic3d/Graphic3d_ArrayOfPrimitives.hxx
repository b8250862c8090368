#ifndef Graphic3d_ArrayOfPrimitives_HeaderFile
#define Graphic3d_ArrayOfPrimitives_HeaderFile

#include <Graphic3d_ArrayFlags.hxx>
#include <Graphic3d_BoundBuffer.hxx>
#include <Graphic3d_Buffer.hxx>
#include <Graphic3d_IndexBuffer.hxx>
#include <Graphic3d_TypeOfPrimitiveArray.hxx>
#include <Graphic3d_Vec.hxx>
#include <Quantity_Color.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>

//! Primitives of one kind ready for the driver: a vertex buffer (position,
//! then optional normal, texel and colour, in single precision; colours as
//! four bytes), an optional index buffer of edges and optional bounds.
//!
//! Vertices, edges and bounds are numbered from 1 in this interface; the
//! index buffer itself stores 0-based vertex indices. Setting a vertex value
//! at rank VertexNumber() + 1 appends it. All attributes of a new array are
//! zero. Capacities are fixed at construction; going beyond them raises
//! Standard_OutOfRange.
class Graphic3d_ArrayOfPrimitives : public Standard_Transient
{
  QRV_DEFINE_RTTI(Graphic3d_ArrayOfPrimitives, Standard_Transient)
public:
  //! An array of the given kind (null for an undefined kind).
  static quorvane::handle<Graphic3d_ArrayOfPrimitives> CreateArray(Graphic3d_TypeOfPrimitiveArray theType,
                                                                   Standard_Integer theMaxVertexs,
                                                                   Standard_Integer theMaxBounds,
                                                                   Standard_Integer theMaxEdges,
                                                                   Graphic3d_ArrayFlags theArrayFlags);

  ~Graphic3d_ArrayOfPrimitives() override;

  //! The vertex buffer; never null.
  const quorvane::handle<Graphic3d_Buffer>& Attributes() const { return myAttribs; }
  //! The edge indices; null for an array without edges.
  const quorvane::handle<Graphic3d_IndexBuffer>& Indices() const { return myIndices; }
  //! The bounds; null for an array without bounds.
  const quorvane::handle<Graphic3d_BoundBuffer>& Bounds() const { return myBounds; }

  Graphic3d_TypeOfPrimitiveArray Type() const { return myType; }
  //! The kind as text ("ArrayOfTriangles" ...).
  Standard_CString StringType() const;

  Standard_Boolean HasVertexNormals() const { return myNormOffset >= 0; }
  Standard_Boolean HasVertexColors() const { return myColOffset >= 0; }
  Standard_Boolean HasVertexTexels() const { return myTexOffset >= 0; }
  Standard_Boolean HasBoundColors() const { return !myBounds.IsNull() && myBounds->Colors != nullptr; }

  Standard_Integer VertexNumber() const { return myAttribs->NbElements; }
  Standard_Integer VertexNumberAllocated() const { return myAttribs->NbMaxElements(); }
  Standard_Integer EdgeNumber() const { return myIndices.IsNull() ? 0 : myIndices->NbElements; }
  Standard_Integer EdgeNumberAllocated() const { return myIndices.IsNull() ? 0 : myIndices->NbMaxElements(); }
  Standard_Integer BoundNumber() const { return myBounds.IsNull() ? 0 : myBounds->NbBounds; }
  Standard_Integer BoundNumberAllocated() const { return myBounds.IsNull() ? 0 : myBounds->NbMaxBounds; }

  //! Number of primitives: points, segments, triangles or quadrangles; for
  //! strips, fans, polylines and polygons the number of bounds (1 without bounds).
  Standard_Integer ItemNumber() const;

  //! True when the counts fit the kind of primitive (whole triangles ...),
  //! every edge names an existing vertex and the bounds add up.
  Standard_Boolean IsValid() const;

  // Vertices ---------------------------------------------------------------

  Standard_Integer AddVertex(const gp_Pnt& theVertex)
  {
    return AddVertex(Standard_ShortReal(theVertex.X()), Standard_ShortReal(theVertex.Y()), Standard_ShortReal(theVertex.Z()));
  }
  Standard_Integer AddVertex(const Graphic3d_Vec3& theVertex) { return AddVertex(theVertex.x(), theVertex.y(), theVertex.z()); }
  Standard_Integer AddVertex(Standard_Real theX, Standard_Real theY, Standard_Real theZ)
  {
    return AddVertex(Standard_ShortReal(theX), Standard_ShortReal(theY), Standard_ShortReal(theZ));
  }
  Standard_Integer AddVertex(Standard_ShortReal theX, Standard_ShortReal theY, Standard_ShortReal theZ)
  {
    const Standard_Integer anIndex = nextVertex();
    SetVertice(anIndex, theX, theY, theZ);
    return anIndex;
  }

  Standard_Integer AddVertex(const gp_Pnt& theVertex, const Quantity_Color& theColor)
  {
    const Standard_Integer anIndex = AddVertex(theVertex);
    SetVertexColor(anIndex, theColor);
    return anIndex;
  }
  Standard_Integer AddVertex(const gp_Pnt& theVertex, const Graphic3d_Vec4ub& theColor)
  {
    const Standard_Integer anIndex = AddVertex(theVertex);
    SetVertexColor(anIndex, theColor);
    return anIndex;
  }
  Standard_Integer AddVertex(const gp_Pnt& theVertex, const gp_Dir& theNormal)
  {
    const Standard_Integer anIndex = AddVertex(theVertex);
    SetVertexNormal(anIndex, theNormal);
    return anIndex;
  }
  Standard_Integer AddVertex(Standard_ShortReal theX, Standard_ShortReal theY, Standard_ShortReal theZ,
                             Standard_ShortReal theNX, Standard_ShortReal theNY, Standard_ShortReal theNZ)
  {
    const Standard_Integer anIndex = AddVertex(theX, theY, theZ);
    SetVertexNormal(anIndex, theNX, theNY, theNZ);
    return anIndex;
  }
  Standard_Integer AddVertex(const Graphic3d_Vec3& theVertex, const Graphic3d_Vec3& theNormal)
  {
    return AddVertex(theVertex.x(), theVertex.y(), theVertex.z(), theNormal.x(), theNormal.y(), theNormal.z());
  }
  Standard_Integer AddVertex(const gp_Pnt& theVertex, const gp_Dir& theNormal, const Quantity_Color& theColor)
  {
    const Standard_Integer anIndex = AddVertex(theVertex, theNormal);
    SetVertexColor(anIndex, theColor);
    return anIndex;
  }
  Standard_Integer AddVertex(const gp_Pnt& theVertex, const gp_Pnt2d& theTexel)
  {
    const Standard_Integer anIndex = AddVertex(theVertex);
    SetVertexTexel(anIndex, theTexel);
    return anIndex;
  }
  Standard_Integer AddVertex(const gp_Pnt& theVertex, const gp_Dir& theNormal, const gp_Pnt2d& theTexel)
  {
    const Standard_Integer anIndex = AddVertex(theVertex, theNormal);
    SetVertexTexel(anIndex, theTexel);
    return anIndex;
  }

  //! Sets the position of vertex theIndex (1-based), appending it when it is past the last.
  void SetVertice(Standard_Integer theIndex, const gp_Pnt& theVertex)
  {
    SetVertice(theIndex, Standard_ShortReal(theVertex.X()), Standard_ShortReal(theVertex.Y()), Standard_ShortReal(theVertex.Z()));
  }
  void SetVertice(Standard_Integer theIndex, Standard_ShortReal theX, Standard_ShortReal theY, Standard_ShortReal theZ)
  {
    Graphic3d_Vec3& aVec = position(touchVertex(theIndex, "Graphic3d_ArrayOfPrimitives::SetVertice"));
    aVec.SetValues(theX, theY, theZ);
  }

  void SetVertexNormal(Standard_Integer theIndex, const gp_Dir& theNormal)
  {
    SetVertexNormal(theIndex, theNormal.X(), theNormal.Y(), theNormal.Z());
  }
  void SetVertexNormal(Standard_Integer theIndex, Standard_Real theNX, Standard_Real theNY, Standard_Real theNZ)
  {
    const Standard_Integer anElem = touchVertex(theIndex, "Graphic3d_ArrayOfPrimitives::SetVertexNormal");
    if (myNormOffset >= 0)
    {
      normal(anElem).SetValues(Standard_ShortReal(theNX), Standard_ShortReal(theNY), Standard_ShortReal(theNZ));
    }
  }

  void SetVertexTexel(Standard_Integer theIndex, const gp_Pnt2d& theTexel)
  {
    SetVertexTexel(theIndex, theTexel.X(), theTexel.Y());
  }
  void SetVertexTexel(Standard_Integer theIndex, Standard_Real theTX, Standard_Real theTY)
  {
    const Standard_Integer anElem = touchVertex(theIndex, "Graphic3d_ArrayOfPrimitives::SetVertexTexel");
    if (myTexOffset >= 0)
    {
      texel(anElem).SetValues(Standard_ShortReal(theTX), Standard_ShortReal(theTY));
    }
  }

  //! Sets the colour of a vertex from linear RGB components in 0..1 (clamped), alpha 255.
  void SetVertexColor(Standard_Integer theIndex, Standard_Real theR, Standard_Real theG, Standard_Real theB);
  void SetVertexColor(Standard_Integer theIndex, const Quantity_Color& theColor)
  {
    SetVertexColor(theIndex, theColor.Red(), theColor.Green(), theColor.Blue());
  }
  void SetVertexColor(Standard_Integer theIndex, const Graphic3d_Vec4ub& theColor)
  {
    const Standard_Integer anElem = touchVertex(theIndex, "Graphic3d_ArrayOfPrimitives::SetVertexColor");
    if (myColOffset >= 0)
    {
      color(anElem) = theColor;
    }
  }

  //! Position of vertex theRank (1-based).
  gp_Pnt Vertice(Standard_Integer theRank) const
  {
    const Graphic3d_Vec3& aVec = position(readVertex(theRank, "Graphic3d_ArrayOfPrimitives::Vertice"));
    return gp_Pnt(aVec.x(), aVec.y(), aVec.z());
  }
  void Vertice(Standard_Integer theRank, Standard_Real& theX, Standard_Real& theY, Standard_Real& theZ) const
  {
    const gp_Pnt aPnt = Vertice(theRank);
    theX = aPnt.X();
    theY = aPnt.Y();
    theZ = aPnt.Z();
  }
  //! Normal of a vertex as stored (zero when never set); (0, 0, 1) for an array without normals.
  Graphic3d_Vec3 VertexNormalValue(Standard_Integer theRank) const
  {
    const Standard_Integer anElem = readVertex(theRank, "Graphic3d_ArrayOfPrimitives::VertexNormal");
    return myNormOffset >= 0 ? normal(anElem) : Graphic3d_Vec3(0.0f, 0.0f, 1.0f);
  }
  void VertexNormal(Standard_Integer theRank, Standard_Real& theNX, Standard_Real& theNY, Standard_Real& theNZ) const
  {
    const Graphic3d_Vec3 aNorm = VertexNormalValue(theRank);
    theNX = aNorm.x();
    theNY = aNorm.y();
    theNZ = aNorm.z();
  }
  //! Normal of a vertex as a direction; raises Standard_ConstructionError for a zero normal.
  gp_Dir VertexNormal(Standard_Integer theRank) const
  {
    const Graphic3d_Vec3 aNorm = VertexNormalValue(theRank);
    return gp_Dir(aNorm.x(), aNorm.y(), aNorm.z());
  }
  //! Texel of a vertex; (0, 0) for an array without texels.
  gp_Pnt2d VertexTexel(Standard_Integer theRank) const
  {
    const Standard_Integer anElem = readVertex(theRank, "Graphic3d_ArrayOfPrimitives::VertexTexel");
    if (myTexOffset < 0)
      return gp_Pnt2d(0.0, 0.0);
    const Graphic3d_Vec2& aVec = texel(anElem);
    return gp_Pnt2d(aVec.x(), aVec.y());
  }
  //! Colour of a vertex; black for an array without colours.
  Quantity_Color VertexColor(Standard_Integer theRank) const;
  void VertexColor(Standard_Integer theRank, Graphic3d_Vec4ub& theColor) const
  {
    const Standard_Integer anElem = readVertex(theRank, "Graphic3d_ArrayOfPrimitives::VertexColor");
    theColor = myColOffset >= 0 ? color(anElem) : Graphic3d_Vec4ub(0, 0, 0, 255);
  }

  // Edges ------------------------------------------------------------------

  //! Vertex number (1-based) of edge theRank (1-based).
  Standard_Integer Edge(Standard_Integer theRank) const;

  //! Appends an edge naming vertex theVertexIndex (1-based). Returns the edge count.
  Standard_Integer AddEdge(Standard_Integer theVertexIndex);

  Standard_Integer AddEdges(Standard_Integer theVertexIndex1, Standard_Integer theVertexIndex2)
  {
    AddEdge(theVertexIndex1);
    return AddEdge(theVertexIndex2);
  }
  Standard_Integer AddSegmentEdges(Standard_Integer theVertexIndex1, Standard_Integer theVertexIndex2)
  {
    return AddEdges(theVertexIndex1, theVertexIndex2);
  }
  Standard_Integer AddEdges(Standard_Integer theVertexIndex1, Standard_Integer theVertexIndex2, Standard_Integer theVertexIndex3)
  {
    AddEdge(theVertexIndex1);
    AddEdge(theVertexIndex2);
    return AddEdge(theVertexIndex3);
  }
  Standard_Integer AddTriangleEdges(Standard_Integer theVertexIndex1, Standard_Integer theVertexIndex2, Standard_Integer theVertexIndex3)
  {
    return AddEdges(theVertexIndex1, theVertexIndex2, theVertexIndex3);
  }
  Standard_Integer AddTriangleEdges(const Graphic3d_Vec3i& theIndexes)
  {
    return AddEdges(theIndexes.x(), theIndexes.y(), theIndexes.z());
  }
  Standard_Integer AddEdges(Standard_Integer theVertexIndex1, Standard_Integer theVertexIndex2,
                            Standard_Integer theVertexIndex3, Standard_Integer theVertexIndex4)
  {
    AddEdge(theVertexIndex1);
    AddEdge(theVertexIndex2);
    AddEdge(theVertexIndex3);
    return AddEdge(theVertexIndex4);
  }
  Standard_Integer AddQuadEdges(Standard_Integer theVertexIndex1, Standard_Integer theVertexIndex2,
                                Standard_Integer theVertexIndex3, Standard_Integer theVertexIndex4)
  {
    return AddEdges(theVertexIndex1, theVertexIndex2, theVertexIndex3, theVertexIndex4);
  }
  //! A quadrangle (1, 2, 3, 4) as the triangles (1, 2, 3) and (1, 3, 4).
  Standard_Integer AddQuadTriangleEdges(Standard_Integer theVertexIndex1, Standard_Integer theVertexIndex2,
                                        Standard_Integer theVertexIndex3, Standard_Integer theVertexIndex4)
  {
    AddEdges(theVertexIndex1, theVertexIndex2, theVertexIndex3);
    return AddEdges(theVertexIndex1, theVertexIndex3, theVertexIndex4);
  }
  //! The triangles of the strip of vertices theVertexLower..theVertexUpper, all facing the same way.
  void AddTriangleStripEdges(Standard_Integer theVertexLower, Standard_Integer theVertexUpper);
  //! The triangles of the fan around theVertexLower; closed joins the last vertex to the first.
  void AddTriangleFanEdges(Standard_Integer theVertexLower, Standard_Integer theVertexUpper, Standard_Boolean theToClose);
  //! The segments of the polyline theVertexLower..theVertexUpper; closed joins the ends.
  void AddPolylineEdges(Standard_Integer theVertexLower, Standard_Integer theVertexUpper, Standard_Boolean theToClose);

  // Bounds -----------------------------------------------------------------

  //! Count of bound theRank (1-based).
  Standard_Integer Bound(Standard_Integer theRank) const;
  //! Colour of a bound; black without bound colours.
  Quantity_Color BoundColor(Standard_Integer theRank) const;

  //! Appends a bound of theEdgeNumber vertices (or edges). Returns the bound count.
  Standard_Integer AddBound(Standard_Integer theEdgeNumber);
  Standard_Integer AddBound(Standard_Integer theEdgeNumber, const Quantity_Color& theBColor)
  {
    const Standard_Integer anIndex = AddBound(theEdgeNumber);
    SetBoundColor(anIndex, theBColor);
    return anIndex;
  }
  void SetBoundColor(Standard_Integer theIndex, const Quantity_Color& theColor);

protected:
  Graphic3d_ArrayOfPrimitives(Graphic3d_TypeOfPrimitiveArray theType,
                              Standard_Integer theMaxVertexs,
                              Standard_Integer theMaxBounds,
                              Standard_Integer theMaxEdges,
                              Graphic3d_ArrayFlags theArrayFlags);

private:
  Standard_Integer nextVertex() const;

  //! 0-based element of vertex theIndex, extending the vertex count to it.
  Standard_Integer touchVertex(Standard_Integer theIndex, const char* theWhere)
  {
    if (theIndex < 1 || theIndex > myAttribs->NbMaxElements())
      throwOutOfRange(theWhere);
    if (theIndex > myAttribs->NbElements)
      myAttribs->NbElements = theIndex;
    return theIndex - 1;
  }
  Standard_Integer readVertex(Standard_Integer theRank, const char* theWhere) const
  {
    if (theRank < 1 || theRank > myAttribs->NbElements)
      throwOutOfRange(theWhere);
    return theRank - 1;
  }
  [[noreturn]] static void throwOutOfRange(const char* theWhere);

  Standard_Byte* attribute(Standard_Integer theElem, Standard_Integer theOffset, Standard_Integer theStride) const
  {
    return const_cast<Standard_Byte*>(myAttribs->Data()) + theOffset + Standard_Size(theStride) * theElem;
  }
  Graphic3d_Vec3& position(Standard_Integer theElem) const
  {
    return *reinterpret_cast<Graphic3d_Vec3*>(attribute(theElem, myPosOffset, myPosStride));
  }
  Graphic3d_Vec3& normal(Standard_Integer theElem) const
  {
    return *reinterpret_cast<Graphic3d_Vec3*>(attribute(theElem, myNormOffset, myNormStride));
  }
  Graphic3d_Vec2& texel(Standard_Integer theElem) const
  {
    return *reinterpret_cast<Graphic3d_Vec2*>(attribute(theElem, myTexOffset, myTexStride));
  }
  Graphic3d_Vec4ub& color(Standard_Integer theElem) const
  {
    return *reinterpret_cast<Graphic3d_Vec4ub*>(attribute(theElem, myColOffset, myColStride));
  }

private:
  quorvane::handle<Graphic3d_IndexBuffer> myIndices;
  quorvane::handle<Graphic3d_Buffer> myAttribs;
  quorvane::handle<Graphic3d_BoundBuffer> myBounds;
  Graphic3d_TypeOfPrimitiveArray myType;
  // Byte offsets of the optional attributes (-1 when absent) and strides between their values.
  Standard_Integer myPosOffset;
  Standard_Integer myNormOffset;
  Standard_Integer myTexOffset;
  Standard_Integer myColOffset;
  Standard_Integer myPosStride;
  Standard_Integer myNormStride;
  Standard_Integer myTexStride;
  Standard_Integer myColStride;
};

#endif
