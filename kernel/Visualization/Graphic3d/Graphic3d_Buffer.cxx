#include <Graphic3d_Buffer.hxx>

#include <NCollection_AlignedAllocator.hxx>

#include <cstring>
#include <limits>

const quorvane::handle<NCollection_BaseAllocator>& Graphic3d_Buffer::DefaultAllocator()
{
  static const quorvane::handle<NCollection_BaseAllocator> THE_ALLOC = new NCollection_AlignedAllocator(16);
  return THE_ALLOC;
}

Graphic3d_Buffer::Graphic3d_Buffer(const quorvane::handle<NCollection_BaseAllocator>& theAlloc)
: NCollection_Buffer(theAlloc),
  Stride(0),
  NbElements(0),
  NbAttributes(0),
  myIsInterleaved(Standard_True),
  myIsMutable(Standard_False)
{
}

Standard_Integer Graphic3d_Buffer::NbMaxElements() const
{
  return Stride > 0 ? Standard_Integer(mySize / Standard_Size(Stride)) : 0;
}

void Graphic3d_Buffer::Invalidate()
{
  myInvalidatedRange = Graphic3d_BufferRange(0, Standard_Integer(mySize));
}

void Graphic3d_Buffer::Invalidate(Standard_Integer theLower, Standard_Integer theUpper)
{
  if (theUpper < theLower)
    return;
  if (myIsInterleaved)
  {
    myInvalidatedRange.Unite(Graphic3d_BufferRange(Stride * theLower, Stride * (theUpper - theLower + 1)));
    return;
  }
  for (Standard_Integer anAttribIter = 0; anAttribIter < NbAttributes; ++anAttribIter)
  {
    const Standard_Integer anAttribStride = myAttribs.Value(anAttribIter).Stride();
    myInvalidatedRange.Unite(Graphic3d_BufferRange(AttributeOffset(anAttribIter) + anAttribStride * theLower,
                                                   anAttribStride * (theUpper - theLower + 1)));
  }
}

Standard_Integer Graphic3d_Buffer::FindAttribute(Graphic3d_TypeOfAttribute theAttrib) const
{
  for (Standard_Integer anAttribIter = 0; anAttribIter < NbAttributes; ++anAttribIter)
  {
    if (myAttribs.Value(anAttribIter).Id == theAttrib)
      return anAttribIter;
  }
  return -1;
}

Standard_Integer Graphic3d_Buffer::AttributeOffset(Standard_Integer theAttribIndex) const
{
  Standard_Integer anOffset = 0;
  for (Standard_Integer anAttribIter = 0; anAttribIter < theAttribIndex; ++anAttribIter)
  {
    anOffset += myAttribs.Value(anAttribIter).Stride();
  }
  return myIsInterleaved ? anOffset : anOffset * NbMaxElements();
}

const Standard_Byte* Graphic3d_Buffer::AttributeData(Graphic3d_TypeOfAttribute theAttrib,
                                                     Standard_Integer& theAttribIndex,
                                                     Standard_Size& theStride) const
{
  theAttribIndex = FindAttribute(theAttrib);
  if (theAttribIndex < 0 || myData == nullptr)
  {
    theStride = 0;
    return nullptr;
  }
  theStride = Standard_Size(AttributeStride(theAttribIndex));
  return myData + AttributeOffset(theAttribIndex);
}

Standard_Byte* Graphic3d_Buffer::ChangeAttributeData(Graphic3d_TypeOfAttribute theAttrib,
                                                     Standard_Integer& theAttribIndex,
                                                     Standard_Size& theStride)
{
  return const_cast<Standard_Byte*>(AttributeData(theAttrib, theAttribIndex, theStride));
}

void Graphic3d_Buffer::SetAttributes(const Graphic3d_Attribute* theAttribs, Standard_Integer theNbAttribs)
{
  Stride = 0;
  NbAttributes = 0;
  myAttribs = NCollection_Array1<Graphic3d_Attribute>();
  if (theAttribs == nullptr || theNbAttribs <= 0)
    return;
  myAttribs = NCollection_Array1<Graphic3d_Attribute>(0, theNbAttribs - 1);
  for (Standard_Integer anAttribIter = 0; anAttribIter < theNbAttribs; ++anAttribIter)
  {
    myAttribs.ChangeValue(anAttribIter) = theAttribs[anAttribIter];
    Stride += theAttribs[anAttribIter].Stride();
  }
  NbAttributes = theNbAttribs;
}

Standard_Boolean Graphic3d_Buffer::Init(Standard_Integer theNbElems,
                                        const Graphic3d_Attribute* theAttribs,
                                        Standard_Integer theNbAttribs)
{
  release();
  if (theNbElems < 0 || theAttribs == nullptr || theNbAttribs <= 0)
    return Standard_False;
  SetAttributes(theAttribs, theNbAttribs);
  if (Stride <= 0)
  {
    release();
    return Standard_False;
  }
  // The driver addresses the data with 32-bit offsets.
  const Standard_Size aSize = Standard_Size(theNbElems) * Standard_Size(Stride);
  if (aSize > Standard_Size(std::numeric_limits<Standard_Integer>::max()))
  {
    release();
    return Standard_False;
  }
  if (aSize != 0)
  {
    if (!Allocate(aSize))
    {
      release();
      return Standard_False;
    }
    std::memset(myData, 0, aSize);
  }
  NbElements = theNbElems;
  myInvalidatedRange.Clear();
  return Standard_True;
}

void Graphic3d_Buffer::release()
{
  Free();
  Stride = 0;
  NbElements = 0;
  NbAttributes = 0;
  myAttribs = NCollection_Array1<Graphic3d_Attribute>();
  myInvalidatedRange.Clear();
}
