#ifndef Graphic3d_Buffer_HeaderFile
#define Graphic3d_Buffer_HeaderFile

#include <Graphic3d_Attribute.hxx>
#include <Graphic3d_BufferRange.hxx>
#include <Graphic3d_Vec.hxx>
#include <NCollection_Array1.hxx>
#include <NCollection_Buffer.hxx>

//! Vertex data in the layout the driver uploads as it is: either interleaved
//! (one record of all attributes per vertex, Stride bytes apart) or one block
//! per attribute (each block NbMaxElements values long). The memory is
//! 16-byte aligned and zero after Init.
//!
//! Stride, NbElements and NbAttributes are public so that a subclass can lend
//! the buffer memory it manages itself (set myData and these fields without
//! Init); such a buffer must not be given an allocator.
class Graphic3d_Buffer : public NCollection_Buffer
{
  QRV_DEFINE_RTTI(Graphic3d_Buffer, NCollection_Buffer)
public:
  //! The allocator of vertex data (16-byte alignment).
  static const quorvane::handle<NCollection_BaseAllocator>& DefaultAllocator();

  explicit Graphic3d_Buffer(const quorvane::handle<NCollection_BaseAllocator>& theAlloc = DefaultAllocator());

  //! Number of elements the memory can hold.
  Standard_Integer NbMaxElements() const;

  //! True for one record per vertex, false for one block per attribute.
  Standard_Boolean IsInterleaved() const { return myIsInterleaved; }
  //! Chooses the layout of the next Init.
  void SetInterleaved(const Standard_Boolean theInterleaved) { myIsInterleaved = theInterleaved; }

  //! True when the data is expected to change after it was uploaded.
  Standard_Boolean IsMutable() const { return myIsMutable; }
  void SetMutable(const Standard_Boolean theMutable) { myIsMutable = theMutable; }

  //! Part of the data changed since the last upload (mutable buffers only).
  const Graphic3d_BufferRange& InvalidatedRange() const { return myInvalidatedRange; }
  //! Marks the whole data as changed.
  void Invalidate();
  //! Marks elements theLower..theUpper (0-based) of every attribute as changed.
  void Invalidate(Standard_Integer theLower, Standard_Integer theUpper);
  //! Marks the data as uploaded.
  void Validate() { myInvalidatedRange.Clear(); }

  //! The attribute descriptions, NbAttributes of them.
  const Graphic3d_Attribute* AttributesArray() const
  {
    return myAttribs.IsEmpty() ? nullptr : &myAttribs.First();
  }
  const Graphic3d_Attribute& Attribute(const Standard_Integer theAttribIndex) const
  {
    return myAttribs.Value(theAttribIndex);
  }
  Graphic3d_Attribute& ChangeAttribute(const Standard_Integer theAttribIndex)
  {
    return myAttribs.ChangeValue(theAttribIndex);
  }

  //! Index of the attribute with that meaning, -1 when there is none.
  Standard_Integer FindAttribute(Graphic3d_TypeOfAttribute theAttrib) const;

  //! Byte offset of the first value of an attribute: within the record of
  //! an interleaved buffer, from the start of the data otherwise.
  Standard_Integer AttributeOffset(Standard_Integer theAttribIndex) const;

  //! Distance in bytes between two values of the same attribute.
  Standard_Integer AttributeStride(Standard_Integer theAttribIndex) const
  {
    return myIsInterleaved ? Stride : myAttribs.Value(theAttribIndex).Stride();
  }

  //! First value of an attribute (null when the buffer has no such attribute);
  //! theAttribIndex and theStride receive its index and the distance between values.
  const Standard_Byte* AttributeData(Graphic3d_TypeOfAttribute theAttrib,
                                     Standard_Integer& theAttribIndex,
                                     Standard_Size& theStride) const;
  Standard_Byte* ChangeAttributeData(Graphic3d_TypeOfAttribute theAttrib,
                                     Standard_Integer& theAttribIndex,
                                     Standard_Size& theStride);

  //! Start of the record of an element (interleaved buffers).
  const Standard_Byte* value(const Standard_Integer theElem) const { return myData + Stride * Standard_Size(theElem); }
  Standard_Byte* changeValue(const Standard_Integer theElem) { return myData + Stride * Standard_Size(theElem); }

  template <typename Type_t>
  const Type_t& Value(const Standard_Integer theElem) const { return *reinterpret_cast<const Type_t*>(value(theElem)); }
  template <typename Type_t>
  Type_t& ChangeValue(const Standard_Integer theElem) { return *reinterpret_cast<Type_t*>(changeValue(theElem)); }

  //! Value of an attribute of an element, in any layout.
  const Standard_Byte* AttributeValue(Standard_Integer theAttribIndex, Standard_Integer theElem) const
  {
    return myData + AttributeOffset(theAttribIndex) + Standard_Size(AttributeStride(theAttribIndex)) * theElem;
  }
  Standard_Byte* ChangeAttributeValue(Standard_Integer theAttribIndex, Standard_Integer theElem)
  {
    return myData + AttributeOffset(theAttribIndex) + Standard_Size(AttributeStride(theAttribIndex)) * theElem;
  }

  //! Allocates zeroed memory for theNbElems elements of the given attributes
  //! in the chosen layout and sets NbElements to theNbElems. False, with an
  //! empty buffer, when the size does not fit in memory or the attributes
  //! are invalid.
  Standard_Boolean Init(Standard_Integer theNbElems,
                        const Graphic3d_Attribute* theAttribs,
                        Standard_Integer theNbAttribs);

  //! Same, from an array of attributes.
  Standard_Boolean Init(Standard_Integer theNbElems, const NCollection_Array1<Graphic3d_Attribute>& theAttribs)
  {
    return Init(theNbElems, theAttribs.IsEmpty() ? nullptr : &theAttribs.First(), theAttribs.Length());
  }

  //! Describes the attributes without allocating (for memory lent by a subclass).
  void SetAttributes(const Graphic3d_Attribute* theAttribs, Standard_Integer theNbAttribs);

  //! Frees the data and forgets the attributes.
  void release();

public:
  Standard_Integer Stride;       //!< bytes of one interleaved record (sum of attribute strides)
  Standard_Integer NbElements;   //!< elements in use
  Standard_Integer NbAttributes; //!< attributes described

protected:
  NCollection_Array1<Graphic3d_Attribute> myAttribs;
  Graphic3d_BufferRange myInvalidatedRange;
  Standard_Boolean myIsInterleaved;
  Standard_Boolean myIsMutable;
};

#endif
