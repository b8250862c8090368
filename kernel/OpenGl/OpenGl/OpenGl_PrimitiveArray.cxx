#include <OpenGl_PrimitiveArray.hxx>

#include <OpenGl_Context.hxx>
#include <OpenGl_FrameBuffer.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <OpenGl_Group.hxx>
#include <OpenGl_Private.pxx>
#include <OpenGl_ShaderManager.hxx>
#include <OpenGl_TextureSet.hxx>
#include <OpenGl_View.hxx>
#include <OpenGl_Workspace.hxx>

#include <vector>

namespace
{
  //! The vertex buffer of a Graphic3d_Buffer: the whole memory uploaded as
  //! bytes, each attribute bound at its location with its own layout.
  class OpenGl_AttributesVbo : public OpenGl_VertexBuffer
  {
  public:
    OpenGl_AttributesVbo(const Graphic3d_Buffer& theAttribs)
    : myIsInterleaved(theAttribs.IsInterleaved()),
      myStride(theAttribs.Stride)
    {
      for (Standard_Integer anIter = 0; anIter < theAttribs.NbAttributes; ++anIter)
      {
        Entry anEntry;
        anEntry.Attrib = theAttribs.Attribute(anIter);
        anEntry.Offset = theAttribs.AttributeOffset(anIter);
        myEntries.push_back(anEntry);
      }
    }

    Standard_Boolean HasColorAttribute() const override { return find(Graphic3d_TOA_COLOR) != nullptr; }
    Standard_Boolean HasNormalAttribute() const override { return find(Graphic3d_TOA_NORM) != nullptr; }

    void BindAllAttributes(const quorvane::handle<OpenGl_Context>& theCtx) const override
    {
      Bind(theCtx);
      for (const Entry& anEntry : myEntries)
        bindEntry(theCtx, anEntry);
    }

    void BindPositionAttribute(const quorvane::handle<OpenGl_Context>& theCtx) const override
    {
      Bind(theCtx);
      if (const Entry* anEntry = find(Graphic3d_TOA_POS))
        bindEntry(theCtx, *anEntry);
    }

    void UnbindAllAttributes(const quorvane::handle<OpenGl_Context>& theCtx) const override
    {
      for (const Entry& anEntry : myEntries)
      {
        if (anEntry.Attrib.Id < 16)
          unbindAttribute(theCtx, anEntry.Attrib.Id);
      }
      Unbind(theCtx);
    }

  private:
    struct Entry
    {
      Graphic3d_Attribute Attrib;
      Standard_Integer Offset = 0;
    };

    const Entry* find(Graphic3d_TypeOfAttribute theId) const
    {
      for (const Entry& anEntry : myEntries)
      {
        if (anEntry.Attrib.Id == theId)
          return &anEntry;
      }
      return nullptr;
    }

    void bindEntry(const quorvane::handle<OpenGl_Context>& theCtx, const Entry& theEntry) const
    {
      if (theEntry.Attrib.Id >= 16)
        return;
      GLint aNbComp = 1;
      GLenum aType = GL_FLOAT;
      switch (theEntry.Attrib.DataType)
      {
        case Graphic3d_TOD_USHORT: aType = GL_UNSIGNED_SHORT; break;
        case Graphic3d_TOD_UINT: aType = GL_UNSIGNED_INT; break;
        case Graphic3d_TOD_VEC2: aNbComp = 2; break;
        case Graphic3d_TOD_VEC3: aNbComp = 3; break;
        case Graphic3d_TOD_VEC4: aNbComp = 4; break;
        case Graphic3d_TOD_VEC4UB: aNbComp = 4; aType = GL_UNSIGNED_BYTE; break;
        case Graphic3d_TOD_FLOAT: break;
      }
      const GLsizei aStride = myIsInterleaved ? myStride : theEntry.Attrib.Stride();
      bindAttribute(theCtx, theEntry.Attrib.Id, aNbComp, aType, aStride,
                    reinterpret_cast<const void*>(size_t(theEntry.Offset)));
    }

  private:
    std::vector<Entry> myEntries;
    Standard_Boolean myIsInterleaved;
    Standard_Integer myStride;
  };

  //! Vertices of one primitive at least, and the multiple that element counts of unbounded arrays must be.
  void primitiveCounts(Graphic3d_TypeOfPrimitiveArray theType, Standard_Integer& theMin, Standard_Integer& theMultiple)
  {
    theMin = 1;
    theMultiple = 1;
    switch (theType)
    {
      case Graphic3d_TOPA_POINTS: break;
      case Graphic3d_TOPA_SEGMENTS: theMin = 2; theMultiple = 2; break;
      case Graphic3d_TOPA_TRIANGLES: theMin = 3; theMultiple = 3; break;
      case Graphic3d_TOPA_QUADRANGLES: theMin = 4; theMultiple = 4; break;
      case Graphic3d_TOPA_LINES_ADJACENCY: theMin = 4; theMultiple = 4; break;
      case Graphic3d_TOPA_TRIANGLES_ADJACENCY: theMin = 6; theMultiple = 6; break;
      case Graphic3d_TOPA_POLYLINES: theMin = 2; break;
      case Graphic3d_TOPA_TRIANGLESTRIPS:
      case Graphic3d_TOPA_TRIANGLEFANS:
      case Graphic3d_TOPA_POLYGONS: theMin = 3; break;
      case Graphic3d_TOPA_QUADRANGLESTRIPS: theMin = 4; theMultiple = 2; break;
      case Graphic3d_TOPA_LINE_STRIP_ADJACENCY: theMin = 4; break;
      case Graphic3d_TOPA_TRIANGLE_STRIP_ADJACENCY: theMin = 6; theMultiple = 2; break;
      case Graphic3d_TOPA_UNDEFINED: theMin = 0; break;
    }
  }

  //! Why the data cannot be drawn (empty when it can): counts, sizes,
  //! indices against the vertices in use, bounds that add up.
  TCollection_AsciiString validateData(Graphic3d_TypeOfPrimitiveArray theType,
                                       const quorvane::handle<Graphic3d_IndexBuffer>& theIndices,
                                       const quorvane::handle<Graphic3d_Buffer>& theAttribs,
                                       const quorvane::handle<Graphic3d_BoundBuffer>& theBounds)
  {
    Standard_Integer aMin = 0, aMultiple = 1;
    primitiveCounts(theType, aMin, aMultiple);
    if (aMin == 0)
      return "undefined primitive kind";
    if (theAttribs.IsNull() || theAttribs->Data() == nullptr || theAttribs->NbElements <= 0 || theAttribs->Stride <= 0)
      return "no vertices";
    const Graphic3d_Buffer& anAttribs = *theAttribs;
    if (anAttribs.NbElements > anAttribs.NbMaxElements())
      return "more vertices than the buffer holds";
    const Standard_Integer aPos = anAttribs.FindAttribute(Graphic3d_TOA_POS);
    if (aPos < 0)
      return "no positions";
    const Graphic3d_TypeOfData aPosType = anAttribs.Attribute(aPos).DataType;
    if (aPosType != Graphic3d_TOD_VEC2 && aPosType != Graphic3d_TOD_VEC3 && aPosType != Graphic3d_TOD_VEC4)
      return "positions are not vectors of floats";
    Standard_Integer aSumStrides = 0;
    for (Standard_Integer anIter = 0; anIter < anAttribs.NbAttributes; ++anIter)
      aSumStrides += anAttribs.Attribute(anIter).Stride();
    if (aSumStrides != anAttribs.Stride
     || Standard_Size(anAttribs.Stride) * Standard_Size(anAttribs.NbMaxElements()) > anAttribs.Size())
      return "attributes larger than the buffer";

    Standard_Integer aNbElems = anAttribs.NbElements;
    if (!theIndices.IsNull())
    {
      const Graphic3d_IndexBuffer& anIndices = *theIndices;
      if ((anIndices.Stride != 2 && anIndices.Stride != 4) || anIndices.NbElements < 0 || anIndices.Data() == nullptr
       || Standard_Size(anIndices.Stride) * Standard_Size(anIndices.NbElements) > anIndices.Size())
        return "malformed index buffer";
      for (Standard_Integer anIter = 0; anIter < anIndices.NbElements; ++anIter)
      {
        const Standard_Integer anIndex = anIndices.Index(anIter);
        if (anIndex < 0 || anIndex >= anAttribs.NbElements)
          return "an index beyond the vertices";
      }
      aNbElems = anIndices.NbElements;
    }

    if (!theBounds.IsNull() && theBounds->NbBounds > 0)
    {
      if (theBounds->Bounds == nullptr || theBounds->NbBounds > theBounds->NbMaxBounds)
        return "malformed bounds";
      Standard_Size aSum = 0;
      for (Standard_Integer anIter = 0; anIter < theBounds->NbBounds; ++anIter)
      {
        const Standard_Integer aBound = theBounds->Bounds[anIter];
        if (aBound < aMin || (aBound % aMultiple) != 0)
          return "a bound too short for its primitive";
        aSum += Standard_Size(aBound);
      }
      if (aSum != Standard_Size(aNbElems))
        return "bounds that do not add up to the vertices";
      return TCollection_AsciiString();
    }
    if (aNbElems < aMin || (aNbElems % aMultiple) != 0)
      return "a count that does not make whole primitives";
    return TCollection_AsciiString();
  }

  bool isFillType(Graphic3d_TypeOfPrimitiveArray theType)
  {
    switch (theType)
    {
      case Graphic3d_TOPA_TRIANGLES:
      case Graphic3d_TOPA_TRIANGLESTRIPS:
      case Graphic3d_TOPA_TRIANGLEFANS:
      case Graphic3d_TOPA_TRIANGLES_ADJACENCY:
      case Graphic3d_TOPA_TRIANGLE_STRIP_ADJACENCY:
      case Graphic3d_TOPA_QUADRANGLES:
      case Graphic3d_TOPA_QUADRANGLESTRIPS:
      case Graphic3d_TOPA_POLYGONS:
        return true;
      default:
        break;
    }
    return false;
  }
}

OpenGl_PrimitiveArray::OpenGl_PrimitiveArray(const OpenGl_GraphicDriver* theDriver)
: myType(Graphic3d_TOPA_UNDEFINED),
  myDrawMode(0),
  myUID(theDriver != nullptr ? theDriver->GetNextPrimitiveArrayUID() : 0),
  myNbVertices(0),
  myNbIndices(0),
  myIsVboInit(Standard_False),
  myIsDataReleased(Standard_False),
  myIsValidData(Standard_False),
  myIsReported(Standard_False)
{
}

OpenGl_PrimitiveArray::OpenGl_PrimitiveArray(const OpenGl_GraphicDriver* theDriver, Graphic3d_TypeOfPrimitiveArray theType,
                                             const quorvane::handle<Graphic3d_IndexBuffer>& theIndices,
                                             const quorvane::handle<Graphic3d_Buffer>& theAttribs,
                                             const quorvane::handle<Graphic3d_BoundBuffer>& theBounds)
: myIndices(theIndices),
  myAttribs(theAttribs),
  myBounds(theBounds),
  myType(theType),
  myDrawMode(0),
  myUID(theDriver != nullptr ? theDriver->GetNextPrimitiveArrayUID() : 0),
  myNbVertices(theAttribs.IsNull() ? 0 : theAttribs->NbElements),
  myNbIndices(theIndices.IsNull() ? 0 : theIndices->NbElements),
  myIsVboInit(Standard_False),
  myIsDataReleased(Standard_False),
  myIsValidData(Standard_False),
  myIsReported(Standard_False)
{
  setDrawMode(theType);
  myIsValidData = validateData(myType, myIndices, myAttribs, myBounds).IsEmpty();
}

OpenGl_PrimitiveArray::~OpenGl_PrimitiveArray() {}

void OpenGl_PrimitiveArray::setDrawMode(Graphic3d_TypeOfPrimitiveArray theType)
{
  switch (theType)
  {
    case Graphic3d_TOPA_POINTS: myDrawMode = GL_POINTS; break;
    case Graphic3d_TOPA_SEGMENTS: myDrawMode = GL_LINES; break;
    case Graphic3d_TOPA_POLYLINES: myDrawMode = GL_LINE_STRIP; break;
    case Graphic3d_TOPA_TRIANGLES:
    case Graphic3d_TOPA_QUADRANGLES: myDrawMode = GL_TRIANGLES; break;
    case Graphic3d_TOPA_TRIANGLESTRIPS:
    case Graphic3d_TOPA_QUADRANGLESTRIPS: myDrawMode = GL_TRIANGLE_STRIP; break;
    case Graphic3d_TOPA_TRIANGLEFANS:
    case Graphic3d_TOPA_POLYGONS: myDrawMode = GL_TRIANGLE_FAN; break;
    case Graphic3d_TOPA_LINES_ADJACENCY: myDrawMode = GL_LINES_ADJACENCY; break;
    case Graphic3d_TOPA_LINE_STRIP_ADJACENCY: myDrawMode = GL_LINE_STRIP_ADJACENCY; break;
    case Graphic3d_TOPA_TRIANGLES_ADJACENCY: myDrawMode = GL_TRIANGLES_ADJACENCY; break;
    case Graphic3d_TOPA_TRIANGLE_STRIP_ADJACENCY: myDrawMode = GL_TRIANGLE_STRIP_ADJACENCY; break;
    default: myDrawMode = 0; break;
  }
}

Standard_Boolean OpenGl_PrimitiveArray::InitBuffers(const quorvane::handle<OpenGl_Context>& theContext,
                                                    Graphic3d_TypeOfPrimitiveArray theType,
                                                    const quorvane::handle<Graphic3d_IndexBuffer>& theIndices,
                                                    const quorvane::handle<Graphic3d_Buffer>& theAttribs,
                                                    const quorvane::handle<Graphic3d_BoundBuffer>& theBounds)
{
  // the GL buffers of the old data are kept for reuse when their kind stays
  myType = theType;
  myIndices = theIndices;
  myAttribs = theAttribs;
  myBounds = theBounds;
  myNbVertices = theAttribs.IsNull() ? 0 : theAttribs->NbElements;
  myNbIndices = theIndices.IsNull() ? 0 : theIndices->NbElements;
  setDrawMode(theType);
  myIsReported = Standard_False;
  myIsVboInit = Standard_False;
  myIsDataReleased = Standard_False;
  myIsValidData = validateData(myType, myIndices, myAttribs, myBounds).IsEmpty();
  if (!myIsValidData)
    return Standard_False;
  if (theContext.IsNull() || !theContext->IsCurrent())
    return Standard_True;
  return buildVBO(theContext);
}

Standard_Boolean OpenGl_PrimitiveArray::IsFillDrawMode() const
{
  return isFillType(myType);
}

Standard_Boolean OpenGl_PrimitiveArray::buildVBO(const quorvane::handle<OpenGl_Context>& theCtx) const
{
  if (!myIsValidData || myIsDataReleased) // let go data cannot be uploaded again
    return Standard_False;
  const Graphic3d_Buffer& anAttribs = *myAttribs;
  // the buffer's whole memory: blocks of non-interleaved attributes are NbMaxElements long
  const Standard_Size aBytes = anAttribs.IsInterleaved() ? Standard_Size(anAttribs.Stride) * Standard_Size(anAttribs.NbElements)
                                                         : anAttribs.Size();
  if (aBytes > Standard_Size(INT32_MAX))
    return Standard_False;
  quorvane::handle<OpenGl_AttributesVbo> aVbo = new OpenGl_AttributesVbo(anAttribs);
  if (!myVboAttribs.IsNull())
    myVboAttribs->Release(theCtx.get());
  myVboAttribs = aVbo;
  if (!aVbo->Init(theCtx, 1, GLsizei(aBytes), anAttribs.Data(), GL_UNSIGNED_BYTE))
  {
    clearMemoryGL(theCtx);
    return Standard_False;
  }

  if (!myVboIndices.IsNull())
    myVboIndices->Release(theCtx.get());
  myVboIndices.Nullify();
  if (myType == Graphic3d_TOPA_QUADRANGLES)
  {
    // two triangles per quadrangle: (a, b, c) and (a, c, d)
    const Standard_Integer aNbVerts = myIndices.IsNull() ? anAttribs.NbElements : myIndices->NbElements;
    std::vector<GLuint> aTris;
    aTris.reserve(size_t(aNbVerts / 4) * 6);
    for (Standard_Integer aQuad = 0; aQuad + 3 < aNbVerts; aQuad += 4)
    {
      GLuint aV[4];
      for (int aCorner = 0; aCorner < 4; ++aCorner)
        aV[aCorner] = GLuint(myIndices.IsNull() ? aQuad + aCorner : myIndices->Index(aQuad + aCorner));
      const GLuint aTri[6] = { aV[0], aV[1], aV[2], aV[0], aV[2], aV[3] };
      aTris.insert(aTris.end(), aTri, aTri + 6);
    }
    myVboIndices = new OpenGl_IndexBuffer();
    if (!myVboIndices->Init(theCtx, 1, GLsizei(aTris.size()), aTris.data(), GL_UNSIGNED_INT))
    {
      clearMemoryGL(theCtx);
      return Standard_False;
    }
  }
  else if (!myIndices.IsNull())
  {
    myVboIndices = new OpenGl_IndexBuffer();
    const GLenum aType = myIndices->Stride == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    if (!myVboIndices->Init(theCtx, 1, myIndices->NbElements, myIndices->Data(), aType))
    {
      clearMemoryGL(theCtx);
      return Standard_False;
    }
  }
  myAttribs->Validate();
  myIsVboInit = Standard_True;
  releaseArrayData(theCtx);
  return Standard_True;
}

void OpenGl_PrimitiveArray::releaseArrayData(const quorvane::handle<OpenGl_Context>& theCtx) const
{
  if (theCtx.IsNull() || theCtx->Options().IsNull() || theCtx->Options()->keepArrayData || myAttribs->IsMutable()
      || (!myIndices.IsNull() && myIndices->IsMutable()))
    return;
  myAttribs.Nullify();
  myIndices.Nullify();
  myIsDataReleased = Standard_True;
}

void OpenGl_PrimitiveArray::updateVBO(const quorvane::handle<OpenGl_Context>& theCtx) const
{
  if (myAttribs.IsNull() || !myAttribs->IsMutable() || myVboAttribs.IsNull())
    return;
  const Graphic3d_BufferRange& aRange = myAttribs->InvalidatedRange();
  if (aRange.IsEmpty())
    return;
  const Standard_Integer aTotal = myVboAttribs->GetElemsNb();
  const Standard_Integer aStart = std::max(0, std::min(aRange.Start, aTotal));
  const Standard_Integer aLength = std::max(0, std::min(aRange.Length, aTotal - aStart));
  if (aLength > 0)
    myVboAttribs->SubData(theCtx, aStart, aLength, myAttribs->Data() + aStart, GL_UNSIGNED_BYTE);
  myAttribs->Validate();
}

void OpenGl_PrimitiveArray::clearMemoryGL(const quorvane::handle<OpenGl_Context>& theCtx) const
{
  if (!myVboAttribs.IsNull())
    myVboAttribs->Release(theCtx.get());
  if (!myVboIndices.IsNull())
    myVboIndices->Release(theCtx.get());
  myVboAttribs.Nullify();
  myVboIndices.Nullify();
  myIsVboInit = Standard_False;
}

void OpenGl_PrimitiveArray::Release(OpenGl_Context* theContext)
{
  if (!myVboAttribs.IsNull())
    myVboAttribs->Release(theContext);
  if (!myVboIndices.IsNull())
    myVboIndices->Release(theContext);
  myVboAttribs.Nullify();
  myVboIndices.Nullify();
  myIsVboInit = Standard_False;
}

Standard_Size OpenGl_PrimitiveArray::EstimatedDataSize() const
{
  Standard_Size aSize = 0;
  if (!myVboAttribs.IsNull())
    aSize += myVboAttribs->EstimatedDataSize();
  if (!myVboIndices.IsNull())
    aSize += myVboIndices->EstimatedDataSize();
  return aSize;
}

void OpenGl_PrimitiveArray::UpdateDrawStats(Graphic3d_FrameStatsDataTmp& theStats, Standard_Boolean theIsDetailed) const
{
  ++theStats[Graphic3d_FrameStatsCounter_NbElemsNotCulled];
  if (!myIsValidData)
    return;
  const Standard_Integer aNbVerts = myNbIndices > 0 ? myNbIndices : myNbVertices;
  const Standard_Integer aNbBounds = myBounds.IsNull() ? 1 : std::max(myBounds->NbBounds, 1);
  switch (myType)
  {
    case Graphic3d_TOPA_POINTS:
      ++theStats[Graphic3d_FrameStatsCounter_NbElemsPointNotCulled];
      if (theIsDetailed)
        theStats[Graphic3d_FrameStatsCounter_NbPointsNotCulled] += Standard_Size(aNbVerts);
      break;
    case Graphic3d_TOPA_SEGMENTS:
    case Graphic3d_TOPA_POLYLINES:
    case Graphic3d_TOPA_LINES_ADJACENCY:
    case Graphic3d_TOPA_LINE_STRIP_ADJACENCY:
      ++theStats[Graphic3d_FrameStatsCounter_NbElemsLineNotCulled];
      if (theIsDetailed)
        theStats[Graphic3d_FrameStatsCounter_NbLinesNotCulled] += Standard_Size(myType == Graphic3d_TOPA_SEGMENTS
                                                                     ? aNbVerts / 2 : std::max(aNbVerts - aNbBounds, 0));
      break;
    default:
    {
      ++theStats[Graphic3d_FrameStatsCounter_NbElemsFillNotCulled];
      if (!theIsDetailed)
        break;
      Standard_Integer aNbTris = 0;
      switch (myType)
      {
        case Graphic3d_TOPA_TRIANGLES: aNbTris = aNbVerts / 3; break;
        case Graphic3d_TOPA_QUADRANGLES: aNbTris = aNbVerts / 2; break;
        case Graphic3d_TOPA_TRIANGLES_ADJACENCY: aNbTris = aNbVerts / 6; break;
        case Graphic3d_TOPA_QUADRANGLESTRIPS:
        case Graphic3d_TOPA_TRIANGLESTRIPS:
        case Graphic3d_TOPA_TRIANGLEFANS:
        case Graphic3d_TOPA_POLYGONS: aNbTris = std::max(aNbVerts - 2 * aNbBounds, 0); break;
        default: break;
      }
      theStats[Graphic3d_FrameStatsCounter_NbTrianglesNotCulled] += Standard_Size(aNbTris);
      break;
    }
  }
}

void OpenGl_PrimitiveArray::drawArray(const quorvane::handle<OpenGl_Workspace>& theWorkspace,
                                      const Graphic3d_Vec4* theFaceColors) const
{
  const quorvane::handle<OpenGl_Context>& aCtx = theWorkspace->GetGlContext();
  myVboAttribs->BindAllAttributes(aCtx);
  const GLenum aMode = GLenum(myDrawMode);
  if (!myVboIndices.IsNull())
  {
    myVboIndices->Bind(aCtx);
    const GLenum anIdxType = myVboIndices->GetDataType();
    const size_t anIdxSize = OpenGl_Buffer::SizeOfGlType(anIdxType);
    if (!myBounds.IsNull() && myBounds->NbBounds > 0 && myType != Graphic3d_TOPA_QUADRANGLES)
    {
      size_t aFirst = 0;
      for (Standard_Integer aBound = 0; aBound < myBounds->NbBounds; ++aBound)
      {
        const GLsizei aCount = myBounds->Bounds[aBound];
        if (theFaceColors != nullptr)
          glVertexAttrib4fv(Graphic3d_TOA_COLOR, theFaceColors[aBound].GetData());
        glDrawElements(aMode, aCount, anIdxType, reinterpret_cast<const void*>(aFirst * anIdxSize));
        aFirst += size_t(aCount);
      }
    }
    else if (!myBounds.IsNull() && myBounds->NbBounds > 0 && theFaceColors != nullptr)
    {
      // quadrangles with a colour per bound: 4 vertices became 6 indices
      size_t aFirst = 0;
      for (Standard_Integer aBound = 0; aBound < myBounds->NbBounds; ++aBound)
      {
        const GLsizei aCount = myBounds->Bounds[aBound] / 4 * 6;
        glVertexAttrib4fv(Graphic3d_TOA_COLOR, theFaceColors[aBound].GetData());
        glDrawElements(aMode, aCount, anIdxType, reinterpret_cast<const void*>(aFirst * anIdxSize));
        aFirst += size_t(aCount);
      }
    }
    else
    {
      if (theFaceColors != nullptr)
        glVertexAttrib4fv(Graphic3d_TOA_COLOR, theFaceColors[0].GetData());
      drawElements(aCtx, myVboIndices->GetElemsNb());
    }
    myVboIndices->Unbind(aCtx);
  }
  else if (!myBounds.IsNull() && myBounds->NbBounds > 0)
  {
    GLint aFirst = 0;
    for (Standard_Integer aBound = 0; aBound < myBounds->NbBounds; ++aBound)
    {
      const GLsizei aCount = myBounds->Bounds[aBound];
      if (theFaceColors != nullptr)
        glVertexAttrib4fv(Graphic3d_TOA_COLOR, theFaceColors[aBound].GetData());
      glDrawArrays(aMode, aFirst, aCount);
      aFirst += aCount;
    }
  }
  else
  {
    if (theFaceColors != nullptr)
      glVertexAttrib4fv(Graphic3d_TOA_COLOR, theFaceColors[0].GetData());
    drawElements(aCtx, myNbVertices);
  }
  myVboAttribs->UnbindAllAttributes(aCtx);
}

void OpenGl_PrimitiveArray::drawElements(const quorvane::handle<OpenGl_Context>& theCtx, GLsizei theCount) const
{
  const GLenum aMode = GLenum(myDrawMode);
  const auto aDraw = [&](size_t theFrom, GLsizei theNb) {
    if (myVboIndices.IsNull())
      glDrawArrays(aMode, GLint(theFrom), theNb);
    else
      glDrawElements(aMode, theNb, myVboIndices->GetDataType(),
                     reinterpret_cast<const void*>(theFrom * OpenGl_Buffer::SizeOfGlType(myVboIndices->GetDataType())));
  };
  // pieces hold whole primitives: only lists of points, segments and triangles split
  const bool isList = aMode == GL_TRIANGLES || aMode == GL_LINES || aMode == GL_POINTS;
  const Standard_Integer aPiece = theCtx->Options().IsNull() ? 0 : theCtx->Options()->drawPieceSize / 6 * 6;
  if (!isList || aPiece <= 0 || theCount <= aPiece || epoxy_gl_version() < 32)
  {
    aDraw(0, theCount);
    return;
  }
  GLsync aBefore = nullptr;
  for (GLsizei aDone = 0; aDone < theCount; aDone += aPiece)
  {
    aDraw(size_t(aDone), std::min(aPiece, theCount - aDone));
    GLsync aThis = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (aBefore != nullptr)
    {
      // a wait that runs out (a stalled driver) only lets the queue grow
      glClientWaitSync(aBefore, GL_SYNC_FLUSH_COMMANDS_BIT, GLuint64(10) * 1000000000u);
      glDeleteSync(aBefore);
    }
    aBefore = aThis;
  }
  if (aBefore != nullptr)
    glDeleteSync(aBefore);
}

void OpenGl_PrimitiveArray::drawEdges(const quorvane::handle<OpenGl_Workspace>& theWorkspace) const
{
  const quorvane::handle<OpenGl_Context>& aCtx = theWorkspace->GetGlContext();
  const OpenGl_Aspects* anAspects = theWorkspace->ApplyAspects(Standard_False);
  const Graphic3d_Aspects& anAspect = *anAspects->Aspect();
  if (!aCtx->ShaderManager()->BindLineProgram(quorvane::handle<OpenGl_TextureSet>(), anAspect.LineType(),
                                              Graphic3d_TOSM_UNLIT, Graphic3d_AlphaMode_Opaque, Standard_False))
    return;
  const Quantity_ColorRGBA& anEdgeColor = anAspect.EdgeColorRGBA();
  aCtx->SetColor4fv(Graphic3d_Vec4(float(anEdgeColor.GetRGB().Red()), float(anEdgeColor.GetRGB().Green()),
                                   float(anEdgeColor.GetRGB().Blue()), anEdgeColor.Alpha()));
  aCtx->SetLinePattern(anAspect.LinePattern(), anAspect.LineStippleFactor());
  aCtx->SetLineWidth(anAspect.EdgeWidth());
  glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
  drawArray(theWorkspace, nullptr);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

void OpenGl_PrimitiveArray::drawMarkers(const quorvane::handle<OpenGl_Workspace>& theWorkspace) const
{
  const quorvane::handle<OpenGl_Context>& aCtx = theWorkspace->GetGlContext();
  const OpenGl_Aspects* anAspects = theWorkspace->ApplyAspects(Standard_False);
  const Graphic3d_Aspects& anAspect = *anAspects->Aspect();
  if (anAspect.MarkerType() == Aspect_TOM_EMPTY)
    return;
  quorvane::handle<OpenGl_TextureSet> aSprite;
  if (anAspect.MarkerType() != Aspect_TOM_POINT)
  {
    aSprite = anAspects->SpriteRes(aCtx, Standard_False);
    if (aSprite.IsNull())
      return; // reported by SpriteRes (an empty image); never drawn as something else
  }
  const Standard_Boolean hasVertColor = !myVboAttribs.IsNull() && myVboAttribs->HasColorAttribute();
  if (!aCtx->ShaderManager()->BindMarkerProgram(aSprite, Graphic3d_TOSM_UNLIT, Graphic3d_AlphaMode_Opaque, hasVertColor))
    return;
  if (!aSprite.IsNull())
    aCtx->BindTextures(aSprite, aCtx->ActiveProgram());
  const Quantity_ColorRGBA& aColor = anAspect.ColorRGBA();
  aCtx->SetColor4fv(Graphic3d_Vec4(float(aColor.GetRGB().Red()), float(aColor.GetRGB().Green()),
                                   float(aColor.GetRGB().Blue()), aColor.Alpha()));
  Standard_ShortReal aSize = anAspects->MarkerSize() * aCtx->ResolutionRatio();
  if (!aSprite.IsNull() && !aSprite->First().IsNull())
    aSize = Standard_ShortReal(std::max(aSprite->First()->SizeX(), aSprite->First()->SizeY()));
  aCtx->SetPointSize(aSize);
  glEnable(GL_PROGRAM_POINT_SIZE);
  const GLint aPrevMode = myDrawMode;
  const_cast<OpenGl_PrimitiveArray*>(this)->myDrawMode = GL_POINTS;
  drawArray(theWorkspace, nullptr);
  const_cast<OpenGl_PrimitiveArray*>(this)->myDrawMode = aPrevMode;
  glDisable(GL_PROGRAM_POINT_SIZE);
  if (!aSprite.IsNull())
    theWorkspace->ResetAppliedAspect(); // the sprite took the unit of the aspect's texture
}

void OpenGl_PrimitiveArray::Render(const quorvane::handle<OpenGl_Workspace>& theWorkspace) const
{
  const quorvane::handle<OpenGl_Context>& aCtx = theWorkspace->GetGlContext();
  if (!prepareBuffers(aCtx))
    return;

  const OpenGl_Aspects* anAspects = theWorkspace->ApplyAspects();
  const Graphic3d_Aspects& anAspect = *anAspects->Aspect();
  const Standard_Boolean hasVertColor = myVboAttribs->HasColorAttribute();
  const Graphic3d_Vec4* aBoundColors = !hasVertColor && !myBounds.IsNull() && myBounds->Colors != nullptr ? myBounds->Colors : nullptr;

  switch (myDrawMode)
  {
    case GL_POINTS:
    {
      drawMarkers(theWorkspace);
      return;
    }
    case GL_LINES:
    case GL_LINE_STRIP:
    case GL_LINES_ADJACENCY:
    case GL_LINE_STRIP_ADJACENCY:
    {
      drawLines(theWorkspace, anAspect, hasVertColor, aBoundColors);
      return;
    }
    default:
      break;
  }
  drawFilled(theWorkspace, *anAspects, hasVertColor, aBoundColors);
}

Standard_Boolean OpenGl_PrimitiveArray::prepareBuffers(const quorvane::handle<OpenGl_Context>& theCtx) const
{
  if (!myIsValidData)
  {
    if (!myIsReported)
    {
      myIsReported = Standard_True;
      theCtx->PushMessage(Message_Fail, TCollection_AsciiString("A primitive array is not drawn: ")
                                        + validateData(myType, myIndices, myAttribs, myBounds), Standard_False);
    }
    return Standard_False;
  }
  if (!myIsVboInit)
  {
    if (!buildVBO(theCtx))
    {
      if (!myIsReported)
      {
        myIsReported = Standard_True;
        theCtx->PushMessage(Message_Fail, TCollection_AsciiString("A primitive array of ")
                                          + TCollection_AsciiString(myNbVertices)
                                          + " vertices is not drawn: its buffers could not be uploaded", Standard_False);
      }
      return Standard_False;
    }
  }
  else
  {
    updateVBO(theCtx);
  }
  return Standard_True;
}

void OpenGl_PrimitiveArray::drawLines(const quorvane::handle<OpenGl_Workspace>& theWorkspace,
                                      const Graphic3d_Aspects& theAspect, const Standard_Boolean theHasVertColor,
                                      const Graphic3d_Vec4* theBoundColors) const
{
  const quorvane::handle<OpenGl_Context>& aCtx = theWorkspace->GetGlContext();
  if (theAspect.LineType() == Aspect_TOL_EMPTY)
    return;
  if (!aCtx->ShaderManager()->BindLineProgram(quorvane::handle<OpenGl_TextureSet>(), theAspect.LineType(),
                                              Graphic3d_TOSM_UNLIT, theAspect.AlphaMode(),
                                              theHasVertColor || theBoundColors != nullptr))
    return;
  const Quantity_ColorRGBA& aColor = theAspect.ColorRGBA();
  aCtx->SetColor4fv(Graphic3d_Vec4(float(aColor.GetRGB().Red()), float(aColor.GetRGB().Green()),
                                   float(aColor.GetRGB().Blue()), aColor.Alpha()));
  aCtx->SetLinePattern(theAspect.LinePattern(), theAspect.LineStippleFactor());
  aCtx->SetLineWidth(theAspect.LineWidth());
  // adjacency lines reach the line program without a geometry stage: drawn as plain lines
  const GLint aPrevMode = myDrawMode;
  if (myDrawMode == GL_LINES_ADJACENCY || myDrawMode == GL_LINE_STRIP_ADJACENCY)
    const_cast<OpenGl_PrimitiveArray*>(this)->myDrawMode = myDrawMode == GL_LINES_ADJACENCY ? GL_LINES : GL_LINE_STRIP;
  drawArray(theWorkspace, theBoundColors);
  const_cast<OpenGl_PrimitiveArray*>(this)->myDrawMode = aPrevMode;
}

namespace
{
  //! Sets the face culling of the aspect for the current group and returns it.
  Standard_Integer applyFaceCulling(const quorvane::handle<OpenGl_Workspace>& theWorkspace,
                                    const Graphic3d_Aspects& theAspect)
  {
    const quorvane::handle<OpenGl_Context>& aCtx = theWorkspace->GetGlContext();
    // back faces are culled for closed groups unless clipping may open them
    const OpenGl_Group* aGroup = theWorkspace->CurrentGroup();
    const Standard_Boolean isClosed = aGroup != nullptr && aGroup->IsClosed();
    Standard_Integer aCull = 0; // 0 none, 1 back, 2 front
    switch (theAspect.FaceCulling())
    {
      case Graphic3d_TypeOfBackfacingModel_Auto:
        aCull = isClosed && theWorkspace->ToAllowFaceCulling() && aCtx->ShaderManager()->NbClipPlanes() == 0 ? 1 : 0;
        break;
      case Graphic3d_TypeOfBackfacingModel_BackCulled: aCull = 1; break;
      case Graphic3d_TypeOfBackfacingModel_FrontCulled: aCull = 2; break;
      default: break;
    }
    if (theWorkspace->IsCapping())
      aCull = 0;
    if (aCull == 2)
    {
      aCtx->SetCullBackFaces(Standard_False);
      glEnable(GL_CULL_FACE);
      glCullFace(GL_FRONT);
    }
    else
    {
      aCtx->SetCullBackFaces(aCull == 1);
    }
    return aCull;
  }

  //! The uniforms of mesh edges drawn by the face program: colour, quad mode, width and feather.
  void setMeshEdgeUniforms(const quorvane::handle<OpenGl_Workspace>& theWorkspace, const Graphic3d_Aspects& theAspect)
  {
    const quorvane::handle<OpenGl_Context>& aCtx = theWorkspace->GetGlContext();
    const quorvane::handle<OpenGl_ShaderProgram>& aProgram = aCtx->ActiveProgram();
    const Quantity_ColorRGBA& anEdgeColor = theAspect.EdgeColorRGBA();
    aProgram->SetUniform(aCtx, aProgram->GetStateLocation(OpenGl_StateVariable_EdgeColor),
                         Graphic3d_Vec4(float(anEdgeColor.GetRGB().Red()), float(anEdgeColor.GetRGB().Green()),
                                        float(anEdgeColor.GetRGB().Blue()), anEdgeColor.Alpha()));
    aProgram->SetUniform(aCtx, aProgram->GetStateLocation(OpenGl_StateVariable_QuadMode), GLint(theAspect.ToSkipFirstEdge() ? 1 : 0));
    aProgram->SetUniform(aCtx, aProgram->GetStateLocation(OpenGl_StateVariable_LineWidth),
                         GLfloat(theAspect.EdgeWidth() * aCtx->ResolutionRatio()));
    const Standard_ShortReal aFeather = theWorkspace->View() != nullptr ? theWorkspace->View()->RenderingParams().LineFeather : 1.0f;
    aProgram->SetUniform(aCtx, aProgram->GetStateLocation(OpenGl_StateVariable_LineFeather),
                         GLfloat(std::max(aFeather, 0.0f) * aCtx->ResolutionRatio()));
  }
} // namespace

void OpenGl_PrimitiveArray::drawFilled(const quorvane::handle<OpenGl_Workspace>& theWorkspace,
                                       const OpenGl_Aspects& theAspects, const Standard_Boolean theHasVertColor,
                                       const Graphic3d_Vec4* theBoundColors) const
{
  const quorvane::handle<OpenGl_Context>& aCtx = theWorkspace->GetGlContext();
  const quorvane::handle<OpenGl_ShaderManager>& aManager = aCtx->ShaderManager();
  const Graphic3d_Aspects& anAspect = *theAspects.Aspect();
  const Aspect_InteriorStyle aStyle = anAspect.InteriorStyle();
  if (aStyle == Aspect_IS_POINT)
  {
    drawMarkers(theWorkspace);
    return;
  }
  const Standard_Boolean toDrawEdges = anAspect.ToDrawEdges() && !theWorkspace->IsCapping();
  if (aStyle == Aspect_IS_EMPTY)
  {
    if (toDrawEdges)
      drawEdges(theWorkspace);
    return;
  }

  const Standard_Integer aCull = applyFaceCulling(theWorkspace, anAspect);
  drawSilhouette(theWorkspace, anAspect, aCull);

  const Standard_Boolean toMeshEdges = toDrawEdges && aManager->HasMeshEdges() && aStyle != Aspect_IS_HIDDENLINE
                                    && myDrawMode != GL_TRIANGLES_ADJACENCY && myDrawMode != GL_TRIANGLE_STRIP_ADJACENCY;
  if (!bindFaceProgram(theWorkspace, theAspects, theHasVertColor || theBoundColors != nullptr, toMeshEdges))
    return;
  const quorvane::handle<OpenGl_ShaderProgram>& aProgram = aCtx->ActiveProgram();
  if (aStyle == Aspect_IS_HIDDENLINE)
  {
    // hidden-line drawing: faces in the background colour hide what is behind them
    const Quantity_Color& aBg = theWorkspace->View() != nullptr ? theWorkspace->View()->Background().Color()
                                                                : Quantity_Color(Quantity_NOC_BLACK);
    aManager->UpdateMaterialStateTo(anAspect.FrontMaterial(), anAspect.BackMaterial(), Quantity_ColorRGBA(aBg, 1.0f),
                                    Quantity_ColorRGBA(aBg, 1.0f), anAspect.AlphaCutoff(), Standard_False, Standard_False);
    aManager->PushState(aProgram);
  }
  if (toMeshEdges)
    setMeshEdgeUniforms(theWorkspace, anAspect);
  // masked alpha blends its edges by coverage when the buffer is multisampled
  const Standard_Boolean toAlphaCoverage = theWorkspace->View() != nullptr
    && theWorkspace->View()->RenderingParams().ToEnableAlphaToCoverage
    && (anAspect.AlphaMode() == Graphic3d_AlphaMode_Mask || anAspect.AlphaMode() == Graphic3d_AlphaMode_MaskBlend)
    && !theWorkspace->FBO().IsNull() && theWorkspace->FBO()->NbSamples() > 1;
  if (toAlphaCoverage)
    aCtx->SetSampleAlphaToCoverage(Standard_True);
  drawArray(theWorkspace, theBoundColors);
  if (toAlphaCoverage)
    aCtx->SetSampleAlphaToCoverage(Standard_False);
  if (aStyle == Aspect_IS_HIDDENLINE)
    theWorkspace->ResetAppliedAspect(); // the material state holds the background colour
  if (aCull == 2)
  {
    glCullFace(GL_BACK);
    glDisable(GL_CULL_FACE);
  }
  aCtx->SetCullBackFaces(Standard_False);

  if (toDrawEdges && !toMeshEdges)
    drawEdges(theWorkspace);
}

void OpenGl_PrimitiveArray::drawSilhouette(const quorvane::handle<OpenGl_Workspace>& theWorkspace,
                                           const Graphic3d_Aspects& theAspect, const Standard_Integer theCull) const
{
  const quorvane::handle<OpenGl_Context>& aCtx = theWorkspace->GetGlContext();
  if (!theAspect.ToDrawSilhouette() || !myVboAttribs->HasNormalAttribute() || theWorkspace->IsCapping()
   || !aCtx->ShaderManager()->BindSilhouetteProgram())
    return;
  // the back faces pushed out along the normals show around the object
  const quorvane::handle<OpenGl_ShaderProgram>& aProgram = aCtx->ActiveProgram();
  const Quantity_ColorRGBA& anEdgeColor = theAspect.EdgeColorRGBA();
  aProgram->SetUniform(aCtx, aProgram->GetStateLocation(OpenGl_StateVariable_EdgeColor),
                       Graphic3d_Vec4(float(anEdgeColor.GetRGB().Red()), float(anEdgeColor.GetRGB().Green()),
                                      float(anEdgeColor.GetRGB().Blue()), anEdgeColor.Alpha()));
  aProgram->SetUniform(aCtx, aProgram->GetStateLocation(OpenGl_StateVariable_SilhouetteThickness),
                       GLfloat(theAspect.EdgeWidth() * aCtx->ResolutionRatio()));
  aCtx->SetCullBackFaces(Standard_False);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_FRONT);
  drawArray(theWorkspace, nullptr);
  glCullFace(GL_BACK);
  glDisable(GL_CULL_FACE);
  if (theCull == 1)
    aCtx->SetCullBackFaces(Standard_True);
  else if (theCull == 2)
  {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
  }
}

Standard_Boolean OpenGl_PrimitiveArray::bindFaceProgram(const quorvane::handle<OpenGl_Workspace>& theWorkspace,
                                                        const OpenGl_Aspects& theAspects, const Standard_Boolean theHasColors,
                                                        const Standard_Boolean theToMeshEdges) const
{
  const quorvane::handle<OpenGl_Context>& aCtx = theWorkspace->GetGlContext();
  const quorvane::handle<OpenGl_ShaderManager>& aManager = aCtx->ShaderManager();
  const Graphic3d_Aspects& anAspect = *theAspects.Aspect();
  const Aspect_InteriorStyle aStyle = anAspect.InteriorStyle();
  Graphic3d_TypeOfShadingModel aModel = aManager->ChooseFaceShadingModel(theAspects.ShadingModel(),
                                                                         myVboAttribs->HasNormalAttribute());
  if (aStyle == Aspect_IS_HIDDENLINE || theWorkspace->IsCapping())
    aModel = Graphic3d_TOSM_UNLIT;
  if ((aModel == Graphic3d_TOSM_PBR || aModel == Graphic3d_TOSM_PBR_FACET) && !aManager->HasPbr())
    aModel = aModel == Graphic3d_TOSM_PBR ? Graphic3d_TOSM_FRAGMENT : Graphic3d_TOSM_FACET;
  const quorvane::handle<OpenGl_TextureSet>& aTextures = aStyle == Aspect_IS_HIDDENLINE
                                                       ? quorvane::handle<OpenGl_TextureSet>() : aCtx->ActiveTextures();
  if (!aManager->BindFaceProgram(aTextures, aModel, anAspect.AlphaMode(), theHasColors, Standard_True, theToMeshEdges))
  {
    if (!myIsReported)
    {
      myIsReported = Standard_True;
      aCtx->PushMessage(Message_Fail, "A primitive array is not drawn: its GLSL program is not available", Standard_False);
    }
    aCtx->SetCullBackFaces(Standard_False);
    return Standard_False;
  }
  return Standard_True;
}
